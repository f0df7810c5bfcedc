// Each kind of change: what it does, what it records for the removal before it
// does it, and what a rollback leaves.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "base/TextUtils.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/TarvoErrors.h"
#include "engine/TarvoTypes.h"
#include "engine/UninstallListEntry.h"
#include "engine/UninstallRecord.h"
#include "changes/Changes.h"
#include "support/PendingRenames.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

constexpr char kTestKey[] = "Software\\TarvoChangesTest";
constexpr char kSelfRegistrationKey[] = "Software\\TarvoTests\\SelfRegistration";
constexpr char kListKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TarvoChangesTest Product";

std::string Deletion(const std::string& type, const std::string& path) {
    return "<deletion deletionType=\"" + type + "\" deletionPath=\"" + path + "\"/>";
}

class ChangesTest : public testing::Test {
protected:
    void SetUp() override {
        installer_ = test::MakeTestEngine(ui_, product_.path());
        Cleanup();
    }
    void TearDown() override {
        installer_.reset();
        Cleanup();
    }
    static void Cleanup() {
        test::DeleteRegistryTree(HKEY_CURRENT_USER, kTestKey);
        test::DeleteRegistryTree(HKEY_LOCAL_MACHINE, kListKey);
    }
    std::string Recorded() const { return installer_->FUninstallXml.Text().substr(UninstallRecordOpening().size()); }

    test::TScriptedUserInterface ui_;
    test::TScratchDirectory product_;
    test::TScratchDirectory target_;
    std::unique_ptr<TPalmInstaller> installer_;
};

// The entry is in the record before the change is made, and a failed change is
// still undone: the journal holds its step.
TEST_F(ChangesTest, RecordsBeforeTheChangeAndUndoesAFailedOne) {
    const std::string directory = target_.path() + "Failing";
    std::string recordedBeforeDo;
    TChange change = changes::DirectoryMade(directory, directory);
    const auto make = change.Do;
    change.Do = [&] {
        recordedBeforeDo = Recorded();
        make();
        throw ETarvoError("the change failed half-way");
    };
    EXPECT_THROW(MakeChange(*installer_, change), ETarvoError);
    EXPECT_EQ(recordedBeforeDo, Deletion("Directory", directory));
    EXPECT_TRUE(DirectoryExists(directory));
    installer_->Journal.RollBack(installer_->Log);
    EXPECT_FALSE(DirectoryExists(directory));
}

TEST_F(ChangesTest, EachKindDoesRecordsAndUndoes) {
    const std::string directory = target_.path() + "New";
    const std::string queueFolder = target_.path() + "Install";
    const std::string queued = queueFolder + "\\game.prc";
    const std::string counted = target_.Write("shared.dll", "library");
    const std::string library = target_.path() + "registering.dll";
    ASSERT_TRUE(CopyFileA((test::BinaryDirectory() + "selfregistering.dll").c_str(), library.c_str(), FALSE));
    test::DeleteRegistryTree(HKEY_CURRENT_USER, kSelfRegistrationKey);
    const std::string valueKey = std::string(kTestKey) + "\\Deep";
    const std::string rootedKey = std::string("HKEY_CURRENT_USER\\") + kTestKey;
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kTestKey, "Kept", REG_SZ, "theirs", 7), ERROR_SUCCESS);
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kListKey, "EstimatedSize", REG_DWORD, "\x07\0\0\0", 4),
              ERROR_SUCCESS);
    const auto writeString = [](const char* key, const char* name, const char* text) {
        return [=] {
            RegSetKeyValueA(HKEY_CURRENT_USER, key, name, REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1));
        };
    };
    bool registered = false, entered = false, notified = false;
    const std::string shipped = product_.Write("shipped.txt", "ours");
    const std::string placedTarget = target_.path() + "placed.txt";
    const std::string theirs = target_.Write("Theirs\\found.txt", "theirs");
    const std::string replaced = target_.Write("Replaced\\replaced.txt", "theirs");
    const std::string engineCopy = target_.Write("Tarvo.exe", "older engine");
    const auto placedHere = std::make_shared<bool>(), placedThere = std::make_shared<bool>();
    const std::string linkFolder = target_.path() + "Links";
    const std::string newLink = linkFolder + "\\Game.lnk";
    const std::string oldLink = target_.Write("Game.lnk", "their link");
    const auto content = [](const std::string& path, const std::string& expected) {
        return FileExists(path) && test::ReadFile(path) == expected;
    };

    struct TCase {
        const char* kind;
        TChange change;
        std::string recorded;
        std::function<bool()> done;
        std::function<bool()> undone;  // none: the change leaves the journal no step
    };
    const TCase cases[] = {
        {"directory made", changes::DirectoryMade(directory, directory + "\\"), Deletion("Directory", directory + "\\"),
         [&] { return DirectoryExists(directory); }, [&] { return !DirectoryExists(directory); }},
        {"file queued in a new folder",
         changes::FileQueued(queued, true,
                             [&] {
                                 CreateDirectoryA(queueFolder.c_str(), nullptr);
                                 test::WriteFile(queued, "prc");
                             }),
         Deletion("Directory", queueFolder) + Deletion("File", queued), [&] { return FileExists(queued); },
         [&] { return !FileExists(queued) && !DirectoryExists(queueFolder); }},
        {"library registered", changes::LibraryRegistered(library, [&] { registered = true; }),
         "<unRegisterDll dllPath=\"" + library + "\"/>", [&] { return registered; },
         [&] {
             return test::ReadRegistryString(HKEY_CURRENT_USER, kSelfRegistrationKey, "Calls") ==
                    "DllUnregisterServer " + library + "\n";
         }},
        {"file recorded", changes::FileRecorded(placedTarget), Deletion("File", placedTarget),
         [&] { return !FileExists(placedTarget); }, nullptr},
        // Its entry is FileRecorded's, made before it.
        {"file placed", changes::FilePlaced(shipped, placedTarget, placedHere), "",
         [&] { return *placedHere && content(placedTarget, "ours"); }, [&] { return !FileExists(placedTarget); }},
        {"file placed where one is", changes::FilePlaced(shipped, theirs, placedThere), "",
         [&] { return !*placedThere && content(theirs, "theirs"); }, [&] { return content(theirs, "theirs"); }},
        // Its entry is the one FileRecorded made; nothing waits beside it afterwards.
        {"file replaced", changes::FileReplaced(shipped, replaced, false), "",
         [&] { return content(replaced, "ours") && test::DirectoryEntries(target_.path() + "Replaced").size() == 1; },
         [&] { return content(replaced, "theirs"); }},
        {"engine copied over an older one", changes::EngineCopied(shipped, engineCopy), "",
         [&] { return content(engineCopy, "ours") && !FileExists(engineCopy + ".new"); },
         [&] { return content(engineCopy, "older engine"); }},
        {"link written into a new folder over one found",
         changes::LinkWritten({linkFolder}, {newLink, oldLink},
                              [&] {
                                  CreateDirectoryA(linkFolder.c_str(), nullptr);
                                  test::WriteFile(newLink, "our link");
                                  test::WriteFile(oldLink, "our link");
                              }),
         Deletion("Directory", linkFolder) + Deletion("File", newLink) + Deletion("File", oldLink),
         [&] { return content(newLink, "our link") && content(oldLink, "our link"); },
         [&] { return !DirectoryExists(linkFolder) && content(oldLink, "their link"); }},
        {"notifier the Conduit Manager knew",
         changes::NotifierRegistered(nullptr, counted, true, [&] { notified = true; }),
         "<unNotify notifierPath=\"" + counted + "\"/>", [&] { return notified; }, nullptr},
        // A creator that was there already: the undo step takes nothing back.
        {"conduit entered", changes::ConduitEntered(counted, "Tst1", [&](HMODULE&) { entered = true; }),
         "<removeConduit conduitPath=\"" + counted + "\" creatorID=\"Tst1\"/>", [&] { return entered; },
         [&] { return entered; }},
        {"shared use raised", changes::SharedUseRaised(counted, true), "",
         [&] { return test::SharedDllCount(counted) == 2u; },
         [&] { return !test::SharedDllCount(counted).has_value(); }},
        // Named as counted only once it is: the held entry gave way to the plain one.
        {"found file counted", changes::FoundFileCounted(counted), Deletion("File", counted),
         [&] { return test::SharedDllCount(counted) == 2u; },
         [&] { return !test::SharedDllCount(counted).has_value(); }},
        {"registry value written over one found",
         changes::RegistryItemWritten(HKEY_CURRENT_USER, kTestKey, std::string("Kept"),
                                      writeString(kTestKey, "Kept", "ours")),
         "<deletion deletionType=\"ReplacedRegistryValue\" deletionPath=\"" + rootedKey +
             "\" valueName=\"Kept\" earlierType=\"1\" earlierData=\"74686569727300\"/>",
         [&] { return test::ReadRegistryString(HKEY_CURRENT_USER, kTestKey, "Kept") == "ours"; },
         [&] { return test::ReadRegistryString(HKEY_CURRENT_USER, kTestKey, "Kept") == "theirs"; }},
        {"registry value written into a new key",
         changes::RegistryItemWritten(HKEY_CURRENT_USER, valueKey, std::string("Tab\tName"),
                                      writeString(valueKey.c_str(), "Tab\tName", "ours")),
         Deletion("RegistryKey", rootedKey + "\\Deep") + "<deletion deletionType=\"RegistryValue\" deletionPath=\"" +
             rootedKey + "\\Deep\" valueName=\"Tab&#9;Name\"/>",
         [&] { return test::ReadRegistryString(HKEY_CURRENT_USER, valueKey, "Tab\tName") == "ours"; },
         [&] { return !test::RegistryKeyExists(HKEY_CURRENT_USER, valueKey); }},
        {"list entry written",
         changes::ListEntryWritten("TarvoChangesTest Product",
                                   [&] {
                                       RegSetKeyValueA(HKEY_LOCAL_MACHINE, kListKey, "EstimatedSize", REG_SZ, "x", 2);
                                       RegSetKeyValueA(HKEY_LOCAL_MACHINE, kListKey, "NoModify", REG_SZ, "x", 2);
                                   }),
         "", [&] { return test::ReadRegistryString(HKEY_LOCAL_MACHINE, kListKey, "NoModify") == "x"; },
         [&] {
             return test::ReadRegistryDword(HKEY_LOCAL_MACHINE, kListKey, "EstimatedSize") == 7u &&
                    test::ReadRegistryString(HKEY_LOCAL_MACHINE, kListKey, "NoModify").empty();
         }},
    };
    for (const auto& c : cases) {
        installer_ = test::MakeTestEngine(ui_, product_.path());
        MakeChange(*installer_, c.change);
        EXPECT_EQ(Recorded(), c.recorded) << c.kind;
        EXPECT_TRUE(c.done()) << c.kind;
        EXPECT_EQ(installer_->Journal.Empty(), !c.undone) << c.kind;
        installer_->Journal.RollBack(installer_->Log);
        if (c.undone) {
            EXPECT_TRUE(c.undone()) << c.kind;
        }
    }
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, test::kSharedDllsKey, counted.c_str());
    test::DeleteRegistryTree(HKEY_CURRENT_USER, kSelfRegistrationKey);
}

// A removal run from the engine copy left it to go at the next start: a new
// installation keeps it, and its rollback has it go again.
TEST_F(ChangesTest, TheEngineCopyKeptPastTheNextStartGoesAgainAfterAFailure) {
    const test::TPendingRenamesKept kept;
    const std::string engineCopy = EngineCopyPath();
    const bool there = FileExists(engineCopy);
    if (!there) test::WriteFile(engineCopy, "engine");
    ASSERT_TRUE(MoveFileExA(engineCopy.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT));
    ASSERT_TRUE(DeletionPending(engineCopy));

    MakeChange(*installer_, changes::EngineCopyKeptPastRestart());
    EXPECT_FALSE(DeletionPending(engineCopy));
    installer_->Journal.RollBack(installer_->Log);
    EXPECT_TRUE(DeletionPending(engineCopy));

    if (!there) DeleteFileA(engineCopy.c_str());
}

}  // namespace
}  // namespace tarvo
