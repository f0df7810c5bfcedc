// The removal run as a whole: the order of its passes, its outcomes and boxes,
// the engine copy, and the failures that stop it.
#include <gtest/gtest.h>

#include "helpers/FileHolder.h"
#include "PalmSetup.h"
#include "RemovalFixture.h"
#include "base/FileBytes.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "support/PendingRenames.h"

namespace tarvo::test {
namespace {

constexpr unsigned kQuestion = MB_YESNO | MB_ICONQUESTION;
constexpr char kRestartQuestion[] =
    "Uninstall successful.  Your computer needs to be rebooted for the files to be removed.  Do you want to restart "
    "now?";

using Uninstall = Removal;

// A product as the engine records it: a conduit, a self-registered library and a
// notifier in a new directory with a new subdirectory, its list entry, and the
// HotSync directory last. Each kind must be undone before the next: the journal
// shows the notifier before the conduit before the library, although the
// document lists them the other way round; the library still loaded although its
// file entry comes first; the directories go deepest first, so the parent
// recorded before its subdirectory goes too.
TEST_F(Uninstall, UndoesEveryKindInItsOwnPass) {
    const std::string palm = InstallPalmDesktop({"Tst1"}, {scratch_.path() + "Product\\notify.dll"});
    const std::string product = scratch_.path() + "Product";
    const std::string conduits = product + "\\Conduits";
    const std::string conduit = scratch_.Write("Product\\Conduits\\tstconduit.dll", "conduit");
    const std::string library = product + "\\unregistering.dll";
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "unregistering.dll").c_str(), library.c_str(), FALSE));
    const std::string notifier = scratch_.Write("Product\\notify.dll", "notifier");
    CreateMachineKey(std::string(kProductKey) + "\\Details");
    const std::string conduitKey = standin::ConduitEntryKey("Tst1");
    ASSERT_NE(conduitKey, "");
    const std::string document =
        WriteDocument(DeletionEntry("Directory", product) + DeletionEntry("Directory", conduits) +
                      DeletionEntry("File", conduit) + RemoveConduitEntry(conduit, "Tst1") +
                      DeletionEntry("File", library) + UnRegisterDllEntry(library) + DeletionEntry("File", notifier) +
                      UnNotifyEntry(notifier) + DeletionEntry("RegistryKey", RootedKey(conduitKey)) +
                      DeletionEntry("RegistryKey", RootedKey(kProductKey)) + HotSyncPathEntry(palm));

    Run(document);

    EXPECT_EQ(JournalCalls(), (std::vector<std::string>{
                                  "NmFind(\"" + notifier + "\")", "NmUnregister(\"" + notifier + "\")",
                                  "CmRemoveConduitByCreatorID(\"Tst1\")", "DllUnregisterServer(\"" + library + "\")"}));
    EXPECT_EQ(standin::ConduitEntryKey("Tst1"), "");
    EXPECT_EQ(standin::RegisteredNotifiers(), std::vector<std::string>{});
    for (const auto& path : {conduit, library, notifier, conduits, product, document})
        EXPECT_FALSE(PathExists(path)) << path;
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kProductKey));
    EXPECT_EQ(EngineCount(), 1u);
    EXPECT_TRUE(PathExists(engineCopy_));
    const auto box = OnlyBox();
    EXPECT_EQ(box.text, "Please restart HotSync to complete the removal of this product");
    EXPECT_EQ(box.caption, "Tarvo removal");
    EXPECT_EQ(box.flags, unsigned(MB_OK | MB_ICONINFORMATION));
}

// Element names and deletion types in any letter case; attributes as written.
TEST_F(Uninstall, AcceptsElementNamesInAnyLetterCase) {
    const std::string palm = InstallPalmDesktop({"Tst1"}, {scratch_.path() + "notify.dll"});
    const std::string file = scratch_.Write("readme.txt", "text");
    const std::string directory = scratch_.path() + "Empty";
    ASSERT_TRUE(CreateDirectoryA(directory.c_str(), nullptr));
    CreateMachineKey(kProductKey);
    const std::string document =
        WriteDocument("<UNNOTIFY notifierPath=\"" + scratch_.path() + "notify.dll\"/>" +
                      "<RemoveConduit conduitPath=\"c.dll\" creatorID=\"Tst1\"/>" +
                      "<DELETION deletionType=\"FILE\" deletionPath=\"" + file + "\"/>" +
                      "<Deletion deletionType=\"registryKey\" deletionPath=\"\\" + kProductKey + "\"/>" +
                      "<deletion deletionType=\"DIRECTORY\" deletionPath=\"" + directory + "\"/>" + "<HOTSYNCPATH>" +
                      palm + "</HOTSYNCPATH>");

    Run(document);

    EXPECT_EQ(JournalCalls(), (std::vector<std::string>{"NmFind(\"" + scratch_.path() + "notify.dll\")",
                                                        "NmUnregister(\"" + scratch_.path() + "notify.dll\")",
                                                        "CmRemoveConduitByCreatorID(\"Tst1\")"}));
    EXPECT_FALSE(PathExists(file));
    EXPECT_FALSE(PathExists(directory));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kProductKey));
    EXPECT_EQ(OnlyBox().caption, "Tarvo removal");
}

TEST_F(Uninstall, ReadsAUtf8DocumentAsWell) {
    const std::string file = scratch_.Write("Product\\readme.txt", "text");
    const std::string document = WriteDocument(
        DeletionEntry("File", file) + DeletionEntry("Directory", scratch_.path() + "Product"), TDocumentEncoding::Utf8);

    Run(document);

    EXPECT_FALSE(PathExists(file));
    EXPECT_FALSE(PathExists(scratch_.path() + "Product"));
    EXPECT_FALSE(PathExists(document));
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
}

TEST_F(Uninstall, EndsWithSuccessWhenEverythingWentAtOnce) {
    const std::string file = scratch_.Write("readme.txt", "text");
    Run(WriteDocument(DeletionEntry("File", file) + DeletionEntry("File", scratch_.path() + "never-there.txt")));

    EXPECT_FALSE(PathExists(file));
    const auto box = OnlyBox();
    EXPECT_EQ(box.text, "Uninstall Successful.");
    EXPECT_EQ(box.caption, "Complete");
    EXPECT_EQ(box.flags, unsigned(MB_OK));
    EXPECT_EQ(ui_.restarts, 0);
}

// A file in use goes at the next start; the question comes before the HotSync
// advice, and only Yes restarts.
TEST_F(Uninstall, AsksForARestartWhenAFileIsInUse) {
    const TPendingRenamesKept pending;
    const std::string palm = InstallPalmDesktop({"Tst1"}, {});
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        ui_ = TScriptedUserInterface{};
        ui_.answers = {answer};
        const std::string held = scratch_.Write(answer == IDYES ? "busy-yes.dll" : "busy-no.dll", "busy");
        const std::string free = scratch_.Write("free.txt", "free");
        TFileHolder holder(held);
        ASSERT_TRUE(holder.held);

        Run(WriteDocument(RemoveConduitEntry("c.dll", "Tst1") + DeletionEntry("File", held) +
                          DeletionEntry("File", free) + HotSyncPathEntry(palm)));

        EXPECT_TRUE(PathExists(held));
        EXPECT_TRUE(TPendingRenamesKept::Holds(held));
        EXPECT_FALSE(PathExists(free));
        const auto box = OnlyBox();
        EXPECT_EQ(box.text, kRestartQuestion);
        EXPECT_EQ(box.caption, "Reboot Needed");
        EXPECT_EQ(box.flags, kQuestion);
        EXPECT_EQ(ui_.restarts, answer == IDYES ? 1 : 0);
    }
}

// The engine copy goes with its last product; its own going is no reason to ask
// for a restart. The program the removal was started as is never touched.
TEST_F(Uninstall, ReleasesTheEngineCopy) {
    struct TCase {
        std::optional<uint32_t> count;
        std::optional<uint32_t> countAfter;
        bool copyStays;
    };
    for (const TCase& c : {TCase{3, 2, true}, TCase{2, 1, true}, TCase{1, std::nullopt, false},
                           TCase{std::nullopt, std::nullopt, false}}) {
        SCOPED_TRACE(c.count ? std::to_string(*c.count) : "no count");
        ui_ = TScriptedUserInterface{};
        ASSERT_TRUE(CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), engineCopy_.c_str(), FALSE));
        SetEngineCount(c.count);

        Run(WriteDocument(""));

        EXPECT_EQ(EngineCount(), c.countAfter);
        EXPECT_EQ(PathExists(engineCopy_), c.copyStays);
        EXPECT_TRUE(PathExists(startedAs_));
        EXPECT_FALSE(TPendingRenamesKept::Holds(startedAs_));
        EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
    }
}

TEST_F(Uninstall, WithoutItsDocumentChangesNothing) {
    const std::string file = scratch_.Write("readme.txt", "text");
    for (const std::string& document : {scratch_.path() + "missing.un0", std::string()}) {
        SCOPED_TRACE(document.empty() ? "no document path" : document);
        ui_ = TScriptedUserInterface{};

        Run(document);

        const auto box = OnlyBox();
        EXPECT_EQ(box.text, "Unable to locate uninstaller data");
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.flags, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_EQ(EngineCount(), 2u);
        EXPECT_TRUE(PathExists(engineCopy_));
        EXPECT_TRUE(PathExists(file));
    }
}

// Only the engine's own documents are carried out: one outside the system
// directory, one the XML reader cannot read and one with another root each stop
// the run with their message; nothing is removed, the product's entry stays.
TEST_F(Uninstall, RefusesDocumentsItCannotTrust) {
    const std::string file = scratch_.Write("readme.txt", "text");
    CreateMachineKey(kProductKey);
    const std::string entries = DeletionEntry("File", file) + DeletionEntry("RegistryKey", RootedKey(kProductKey));
    const std::string document = "<?xml version=\"1.0\"?><TarvoRemoval>" + entries + "</TarvoRemoval>";
    const std::string damaged = "This uninstall document is damaged and cannot be read: ";
    struct TCase {
        std::string path;
        std::string message;
    } const cases[] = {
        {scratch_.Write("Product.un0", document), "This uninstall document is not in the system directory: "},
        {scratch_.Write("System32\\Product.un0", document), "This uninstall document is not in the system directory: "},
        {WriteSystemFile("notes.xml", "<notes>" + entries + "</notes>"),
         "This file is not a Tarvo uninstall document: "},
        {WriteSystemFile("cut.un0", document.substr(0, document.size() - 20)), damaged},
        {WriteSystemFile("empty.un0", ""), damaged},
        // UTF-16 text that claims to be something else.
        {WriteSystemFile("wrong.un0", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + std::string("<\0T\0/\0>\0", 8)),
         damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Run(c.path);
            ADD_FAILURE() << "the run went on";
        } catch (const ETarvoError& e) {
            EXPECT_EQ(e.Message(), c.message + c.path);
        }
        EXPECT_TRUE(PathExists(c.path));
        EXPECT_TRUE(PathExists(file));
        EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kProductKey));
        EXPECT_EQ(EngineCount(), 2u);
        EXPECT_TRUE(ui_.boxes.empty());
    }
}

// Files that others may use go with their last user: a count is lowered, and
// a file of the system's folders without a count is no file of this product.
// A library that stays also stays registered.
TEST_F(Uninstall, LeavesSharedFilesToTheirOtherUsers) {
    InstallPalmDesktop({}, {});  // its journal records the libraries' calls
    const std::string shared = scratch_.path() + "shared.dll";
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "unregistering.dll").c_str(), shared.c_str(), FALSE));
    const std::string last = scratch_.Write("last.txt", "last");
    const std::string system = WriteSystemFile("tarvo-system-file.dll", "the system's");
    const std::string systemCounted = WriteSystemFile("tarvo-counted.dll", "counted");
    for (const auto& [path, count] : {std::pair{shared, 2}, std::pair{last, 1}, std::pair{systemCounted, 1}}) {
        TRegistryKey key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, nullptr, 0, KEY_WRITE, nullptr, key.receive(),
                                  nullptr),
                  ERROR_SUCCESS);
        const DWORD value = count;
        RegSetValueExA(key.get(), path.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }

    char shortSystem[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameA(system.c_str(), shortSystem, MAX_PATH), 0u);

    Run(WriteDocument(UnRegisterDllEntry(shared) + UnRegisterDllEntry(system) + DeletionEntry("File", shared) +
                      DeletionEntry("File", last) + DeletionEntry("File", system) + DeletionEntry("File", shortSystem) +
                      DeletionEntry("File", "\\\\?\\" + system) + DeletionEntry("File", systemCounted)));

    EXPECT_EQ(standin::ReadJournal(), std::vector<std::string>{});
    EXPECT_TRUE(PathExists(shared));
    EXPECT_EQ(SharedDllCount(shared), 1u);
    EXPECT_FALSE(PathExists(last));
    EXPECT_EQ(SharedDllCount(last), std::nullopt);
    EXPECT_EQ(ReadFile(system), "the system's");
    EXPECT_FALSE(PathExists(systemCounted));
    EXPECT_EQ(SharedDllCount(systemCounted), std::nullopt);
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, shared.c_str());
}

// A Conduit Manager that is there but does not load stops the run: what is not
// yet undone, the engine copy and the document stay.
TEST_F(Uninstall, StopsWhenTheConduitManagerDoesNotLoad) {
    const std::string palm = ExtractFilePath(scratch_.Write("Palm\\CondMgr.dll", "not a library"));
    for (const auto& entry : {UnNotifyEntry(palm + "notify.dll"), RemoveConduitEntry("c.dll", "Tst1")}) {
        SCOPED_TRACE(entry);
        const std::string file = scratch_.Write("readme.txt", "text");
        const std::string document = WriteDocument(DeletionEntry("File", file) + entry + HotSyncPathEntry(palm));

        try {
            Run(document);
            ADD_FAILURE() << "the run went on";
        } catch (const EConduitRegistryError& e) {
            EXPECT_STREQ(e.what(), "Problem calling Conduit Manager library");
        }

        EXPECT_TRUE(PathExists(file));
        EXPECT_TRUE(PathExists(document));
        EXPECT_EQ(EngineCount(), 2u);
        EXPECT_TRUE(PathExists(engineCopy_));
        EXPECT_TRUE(ui_.boxes.empty());
    }
}

// Without a known HotSync directory holding CondMgr.dll there is nothing to call:
// notifier and conduit entries are passed over and the removal goes on. (A
// product with a notifier but no conduit records no HotSync directory.)
TEST_F(Uninstall, PassesOverPalmEntriesWithoutAConduitManager) {
    const std::string emptyPalm = scratch_.path() + "EmptyPalm\\";
    ASSERT_TRUE(CreateDirectoryA(emptyPalm.c_str(), nullptr));
    for (const auto& hotSyncPath :
         {std::string(), HotSyncPathEntry(scratch_.path() + "NoPalm\\"), HotSyncPathEntry(emptyPalm)}) {
        for (const auto& entry : {UnNotifyEntry(scratch_.path() + "notify.dll"), RemoveConduitEntry("c.dll", "Tst1")}) {
            SCOPED_TRACE(hotSyncPath + entry);
            ui_ = TScriptedUserInterface{};
            SetEngineCount(2);
            const std::string file = scratch_.Write("readme.txt", "text");

            Run(WriteDocument(entry + DeletionEntry("File", file) + hotSyncPath));

            EXPECT_FALSE(PathExists(file));
            EXPECT_EQ(EngineCount(), 1u);
            EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
        }
    }
}

// A removal killed after it gave up its uses of a shared library and of the
// engine copy (the counts are lowered, its note of them written) and started
// again: the other product's uses stay, its library stays registered, and the
// note goes with the document.
TEST_F(Uninstall, StartedAgainGivesUpNoUseTwice) {
    InstallPalmDesktop({}, {});  // its journal records the libraries' calls
    const std::string shared = scratch_.path() + "shared.dll";
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "unregistering.dll").c_str(), shared.c_str(), FALSE));
    const std::string own = scratch_.Write("own.txt", "the product's own");
    {
        TRegistryKey key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, nullptr, 0, KEY_WRITE, nullptr, key.receive(),
                                  nullptr),
                  ERROR_SUCCESS);
        const DWORD other = 1;
        RegSetValueExA(key.get(), shared.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&other), sizeof other);
    }
    SetEngineCount(1);
    const std::string document =
        WriteDocument(UnRegisterDllEntry(shared) + DeletionEntry("File", shared) + DeletionEntry("File", own));
    ASSERT_TRUE(WriteFileBytes(document + ".progress", shared + "\r\n" + engineCopy_ + "\r\n"));

    Run(document);

    EXPECT_EQ(standin::ReadJournal(), std::vector<std::string>{});
    EXPECT_TRUE(PathExists(shared));
    EXPECT_EQ(SharedDllCount(shared), 1u);
    EXPECT_FALSE(PathExists(own));
    EXPECT_EQ(EngineCount(), 1u);
    EXPECT_TRUE(PathExists(engineCopy_));
    EXPECT_FALSE(PathExists(document));
    EXPECT_FALSE(PathExists(document + ".progress"));
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, shared.c_str());
}

// A use noted with the count it had is given up when started again only if the
// count is still that: stopped between the note and the release, the removal
// gives the use up then, and never a second one.
TEST_F(Uninstall, StartedAgainGivesUpANotedUseThatWasNotGivenUp) {
    const std::string shared = scratch_.Write("shared.txt", "shared");
    struct TCase {
        DWORD noted, now, after;
    } const cases[] = {{3, 3, 2}, {3, 2, 2}};
    for (const auto& c : cases) {
        RegSetKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, shared.c_str(), REG_DWORD, &c.now, sizeof c.now);
        SetEngineCount(2);
        const std::string document = WriteDocument(DeletionEntry("File", shared));
        ASSERT_TRUE(WriteFileBytes(document + ".progress", shared + "\t" + std::to_string(c.noted) + "\r\n"));
        Run(document);
        EXPECT_EQ(SharedDllCount(shared), c.after) << "noted " << c.noted << ", now " << c.now;
        EXPECT_TRUE(PathExists(shared));
    }
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, shared.c_str());
}

}  // namespace
}  // namespace tarvo::test
