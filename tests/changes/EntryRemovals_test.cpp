// Each kind's entries as the record writes them, read back as a removal reads
// the document, and taken back by the removal's table: what the change made
// goes again, and what others had stays.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "base/FilePaths.h"
#include "base/TextUtils.h"
#include "changes/Changes.h"
#include "changes/EntryRemovals.h"
#include "engine/TarvoTypes.h"
#include "xml/XmlDocument.h"
#include "support/TestSupport.h"
#include "uninstall/RemovalSteps.h"

namespace tarvo {
namespace {

constexpr char kProduct[] = "TarvoChangesTest Product";
constexpr char kTestKey[] = "Software\\TarvoEntryRemovalsTest";
constexpr char kSelfRegistrationKey[] = "Software\\TarvoTests\\SelfRegistration";

void WriteString(const std::string& key, const char* name, const char* text) {
    RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), name, REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1));
}

class EntryRemovalsTest : public testing::Test {
protected:
    void SetUp() override { test::DeleteRegistryTree(HKEY_CURRENT_USER, kTestKey); }
    void TearDown() override { test::DeleteRegistryTree(HKEY_CURRENT_USER, kTestKey); }

    // The record's entries as the removal reads them from the document.
    static std::vector<TRecordEntry> ReadBack(const TPalmInstaller& installer) {
        return RecordEntries(TXmlDocument::LoadFromText(ToWide(installer.FUninstallXml.WholeText())).Root());
    }

    test::TScriptedUserInterface ui_;
    test::TScratchDirectory product_;
    test::TScratchDirectory target_;
};

TEST_F(EntryRemovalsTest, EachKindsEntriesReadBackRemoveWhatItMade) {
    const std::string shipped = product_.Write("shipped.txt", "ours");
    const std::string directory = target_.path() + "Made\\Deeper";
    const std::string placed = target_.path() + "placed.txt";
    const std::string linkFolder = target_.path() + "Links";
    const std::string link = linkFolder + "\\Game.lnk";
    const std::string queueFolder = target_.path() + "Install";
    const std::string queued = queueFolder + "\\game.prc";
    const std::string found = target_.Write("found.dll", "theirs");
    const std::string library = target_.path() + "registering.dll";
    ASSERT_TRUE(CopyFileA((test::BinaryDirectory() + "selfregistering.dll").c_str(), library.c_str(), FALSE));
    test::DeleteRegistryTree(HKEY_CURRENT_USER, kSelfRegistrationKey);
    const std::string deepKey = std::string(kTestKey) + "\\New\\Deeper";
    WriteString(kTestKey, "Kept", "theirs");
    const auto content = [](const std::string& path, const std::string& expected) {
        return FileExists(path) && test::ReadFile(path) == expected;
    };
    const auto value = [](const std::string& key, const char* name) {
        return test::ReadRegistryString(HKEY_CURRENT_USER, key, name);
    };

    struct TCase {
        const char* kind;
        std::function<void(TPalmInstaller&)> make;
        std::function<bool()> made;
        std::function<bool(const TRemovalOutcome&)> removed;
    };
    const TCase cases[] = {
        {"directory made level by level",
         [&](TPalmInstaller& installer) {
             MakeChange(installer, changes::DirectoryMade(target_.path() + "Made", target_.path() + "Made"));
             MakeChange(installer, changes::DirectoryMade(directory, directory + "\\"));
         },
         [&] { return DirectoryExists(directory); },
         [&](const TRemovalOutcome&) { return !DirectoryExists(target_.path() + "Made"); }},
        {"file recorded, then placed",
         [&](TPalmInstaller& installer) {
             MakeChange(installer, changes::FileRecorded(placed));
             MakeChange(installer, changes::FilePlaced(shipped, placed, std::make_shared<bool>()));
         },
         [&] { return content(placed, "ours"); },
         [&](const TRemovalOutcome& outcome) { return !FileExists(placed) && !outcome.restartNeeded; }},
        {"link written into a new folder",
         [&](TPalmInstaller& installer) {
             MakeChange(installer, changes::LinkWritten({linkFolder}, {link}, [&] {
                            CreateDirectoryA(linkFolder.c_str(), nullptr);
                            test::WriteFile(link, "our link");
                        }));
         },
         [&] { return content(link, "our link"); },
         [&](const TRemovalOutcome&) { return !DirectoryExists(linkFolder); }},
        {"file queued in a new folder",
         [&](TPalmInstaller& installer) {
             MakeChange(installer, changes::FileQueued(queued, true, [&] {
                            CreateDirectoryA(queueFolder.c_str(), nullptr);
                            test::WriteFile(queued, "prc");
                        }));
         },
         [&] { return FileExists(queued); }, [&](const TRemovalOutcome&) { return !DirectoryExists(queueFolder); }},
        // Counted as found, the file keeps the use of its earlier owner.
        {"found file counted",
         [&](TPalmInstaller& installer) { MakeChange(installer, changes::FoundFileCounted(found)); },
         [&] { return test::SharedDllCount(found) == 2u; },
         [&](const TRemovalOutcome&) { return content(found, "theirs") && test::SharedDllCount(found) == 1u; }},
        {"library registered",
         [&](TPalmInstaller& installer) { MakeChange(installer, changes::LibraryRegistered(library, [] {})); },
         [&] { return FileExists(library); },
         [&](const TRemovalOutcome&) {
             return value(kSelfRegistrationKey, "Calls") == "DllUnregisterServer " + library + "\n";
         }},
        {"registry value written into new keys",
         [&](TPalmInstaller& installer) {
             MakeChange(installer, changes::RegistryItemWritten(HKEY_CURRENT_USER, deepKey, std::string("Tab\tName"),
                                                                [&] { WriteString(deepKey, "Tab\tName", "ours"); }));
         },
         [&] { return value(deepKey, "Tab\tName") == "ours"; },
         [&](const TRemovalOutcome&) {
             return !test::RegistryKeyExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\New") &&
                    value(kTestKey, "Kept") == "theirs";
         }},
        {"registry value written over one found",
         [&](TPalmInstaller& installer) {
             MakeChange(installer,
                        changes::RegistryItemWritten(
                            HKEY_CURRENT_USER, kTestKey, std::string("Kept"),
                            [&] { WriteString(kTestKey, "Kept", "ours"); }, TRegistryValue::String("Kept", "ours")));
         },
         [&] { return value(kTestKey, "Kept") == "ours"; },
         [&](const TRemovalOutcome&) { return value(kTestKey, "Kept") == "theirs"; }},
        // Left to the caller, which deletes it last.
        {"list entry recorded",
         [&](TPalmInstaller& installer) {
             MakeChange(installer, changes::Recorded("the list entry", {changes::ListEntryRecord(kProduct)}));
         },
         [] { return true; }, [](const TRemovalOutcome& outcome) { return outcome.listEntryRecorded; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto installer = test::MakeTestEngine(ui_, product_.path());
        c.make(*installer);
        installer->Journal.Commit();
        ASSERT_TRUE(c.made());

        const std::string product = kProduct;
        TRecordedFiles files;
        TRemovalContext context{*installer, product, files, {}, {}};
        RemoveRecordedEntries(ReadBack(*installer), context);

        EXPECT_TRUE(c.removed(context.Outcome));
    }
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, test::kSharedDllsKey, found.c_str());
    test::DeleteRegistryTree(HKEY_CURRENT_USER, kSelfRegistrationKey);
}

}  // namespace
}  // namespace tarvo
