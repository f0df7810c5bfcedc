// Installing files: handheld queues and cards, desktop destinations (single and
// per user), files in use, conduits, self-registration, notifiers, shortcuts,
// the debug log and the uninstall record, against the stand-in Palm Desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "PalmStageFixture.h"
#include <shlobj.h>

#include "helpers/FileHolder.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/SharedUseCounts.h"
#include "base/TarvoErrors.h"
#include "support/PendingRenames.h"
#include "support/LinkReading.h"

namespace tarvo::test {
namespace {

using Lines = std::vector<std::string>;
// Shared with the built self-registering library: the tests read the calls it received from the
// value "Calls" and make it fail through the value "Fail".
const char* const kSelfRegistrationKey = "Software\\TarvoTests\\SelfRegistration";

// Puts the path in exactly as given. A path with a character that XML reserves has to be passed
// already escaped, as "R&amp;D" is further down.
std::string Deletion(const std::string& type, const std::string& path) {
    return "<deletion deletionType=\"" + type + "\" deletionPath=\"" + path + "\"/>";
}
std::string RemoveConduit(const std::string& path, const std::string& creatorId) {
    return "<removeConduit conduitPath=\"" + path + "\" creatorID=\"" + creatorId + "\"/>";
}
std::string UnRegisterDll(const std::string& path) { return "<unRegisterDll dllPath=\"" + path + "\"/>"; }
std::string UnNotify(const std::string& path) { return "<unNotify notifierPath=\"" + path + "\"/>"; }

// One line for each call, the function first and then the library's path, with a line feed at its
// end. Tests expect an empty text when no library was called.
std::string SelfRegistrationCalls() { return ReadRegistryString(HKEY_CURRENT_USER, kSelfRegistrationKey, "Calls"); }

// Returns void because ASSERT_EQ needs that. A failed assertion leaves only this helper, and the
// calling test goes on.
void MakeSelfRegistrationFail() {
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, kSelfRegistrationKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    const DWORD fail = 1;
    RegSetValueExA(key, "Fail", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&fail), sizeof fail);
    RegCloseKey(key);
}

// GetModuleHandleA does not raise the library's use count, so asking cannot itself keep the
// library loaded.
bool IsLoaded(const std::string& path) { return GetModuleHandleA(path.c_str()) != nullptr; }

class FileInstallation : public PalmStage {
protected:
    // The key lies in the registry of the real user, outside the scratch folders. A "Fail" value
    // left there would make the self-registration in later tests fail.
    void TearDown() override {
        DeleteRegistryTree(HKEY_CURRENT_USER, kSelfRegistrationKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\TarvoTests");  // only when nothing else is left in it
        PalmStage::TearDown();
    }

    // A product file in the engine's folder and its settings entry.
    TPalmInstallerFile& AddFile(const std::string& name, const std::string& destination,
                                const std::string& content = "content") {
        // Files are numbered in the order they are added, and InstallFiles takes that number. The
        // returned reference stays good when more files are added, because the list holds pointers
        // and the settings object itself does not move.
        product_.Write(name, content);
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = name;
        file->destination = destination;
        installer_->Settings.InstallerFiles.push_back(std::move(file));
        return *installer_->Settings.InstallerFiles.back();
    }
    TPalmInstallerFile& AddLibrary(const std::string& name, const std::string& builtLibrary,
                                   const std::string& destination) {
        // Ships the bytes of a built library under a name of the test's choosing, so one library
        // can serve as a conduit in one test and as tst.dll in another.
        return AddFile(name, destination, ReadFile(BinaryDirectory() + builtLibrary));
    }
    // The user's choices are set up from the files known at this moment, so files have to be added
    // before users whose choices matter.
    void AddUser(int32_t index, const std::string& name) {
        TInstallerUser user(index, name);
        user.InitFileChoices(installer_->Settings.InstallerFiles);
        installer_->Plan.InstallerUsers.push_back(user);
    }
    // Has to run before Bind(), which looks for the functions installed here.
    static void InstallStandIn(std::vector<standin::TStandInUser> users) {
        standin::TStandInSetup setup;
        setup.Users = std::move(users);
        standin::InstallStandIn(setup);
    }
};

// Takes one file through every kind of registration, in a fixed order: copy, conduit,
// self-registration, notifier. The record, the calls and the log each have to show that same
// order.
TEST_F(FileInstallation, DesktopConduitIsCopiedRegisteredEverywayAndRecorded) {
    InstallStandIn({{"Alice"}});
    Engine();
    auto& file = AddLibrary("tstconduit.dll", "selfregistering.dll", "$USERINSTALLDIR\\Conduits\\Tst");
    file.conduit = std::make_unique<TConduitSettings>();
    file.conduit->creatorID = "Tst1";
    // Only the bare name, as settings give it. The registration must send the full path of the
    // installed copy instead.
    file.conduit->fileName = "tstconduit.dll";
    file.conduit->priority = 2;
    file.registerDll = true;
    file.registerAsNotifier = true;
    Bind();

    // The first argument is the file's number and the second the installer user's. With no
    // per-user destination and no handheld file, the test needs no entry in the list of users.
    installer_->InstallFiles(0, 0);

    const std::string directory = target_.path() + "App\\Conduits\\Tst";
    const std::string path = directory + "\\tstconduit.dll";
    EXPECT_EQ(ReadFile(path), ReadFile(BinaryDirectory() + "selfregistering.dll"));
    EXPECT_FALSE(installer_->RebootRequired);
    // The conduit is entered by where it lies; its settings stay as they were read.
    EXPECT_EQ(installer_->ConduitPaths.at(0), path);
    EXPECT_EQ(file.conduit->fileName, "tstconduit.dll");
    // Every level the installation made, so that the removal can take each.
    const std::string app = target_.path() + "App";
    // App, Conduits and Tst are all new, so each gets an entry, the outer before the inner and all
    // of them before the file.
    EXPECT_EQ(installer_->FUninstallXml.Text(),
              Record(Deletion("Directory", app) + Deletion("Directory", app + "\\Conduits") +
                     Deletion("Directory", directory) + Deletion("File", path) + RemoveConduit(path, "Tst1") +
                     UnRegisterDll(path) + UnNotify(path)));
    // The notifier is looked up with NmFind before it is registered.
    EXPECT_EQ(standin::ReadJournalCalls(),
              (Lines{"CmInstallCreator(\"Tst1\", 1)", "CmSetCreatorName(\"Tst1\", \"" + path + "\")",
                     "CmSetCreatorPriority(\"Tst1\", 2)", "NmFind(\"" + path + "\")", "NmRegister(\"" + path + "\")"}));
    EXPECT_EQ(standin::RegisteredNotifiers(), Lines{path});
    EXPECT_TRUE(installer_->NotifierRegistered);
    EXPECT_EQ(SelfRegistrationCalls(), "DllRegisterServer " + path + "\n");
    // The library is loaded to call its registration function and must be let go afterwards, or
    // its file would stay in use.
    EXPECT_FALSE(IsLoaded(path));
    // The log names only the deepest folder, although three levels were made.
    EXPECT_EQ(LogLines(), (Lines{"Installing tstconduit.dll", "Creating directory " + directory,
                                 "Installing tstconduit.dll to " + directory, "Registering tstconduit.dll as conduit",
                                 "Beginning conduit setup API calls", "Registering tstconduit.dll with Windows",
                                 "Registering tstconduit.dll as notifier"}));
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(FileInstallation, ExistingDirectoryGetsNoEntryAndPathsAreEscapedInTheRecord) {
    Engine();
    // The ampersand is legal in a Windows folder name but not as plain text in XML.
    const std::string directory = target_.path() + "R&D";
    ASSERT_TRUE(CreateDirectoryA(directory.c_str(), nullptr));
    AddFile("a.txt", directory);
    installer_->InstallFiles(0, 0);
    EXPECT_EQ(ReadFile(directory + "\\a.txt"), "content");
    // Only the file is entered, as the folder was there before and is not the product's to remove.
    // The path is escaped in the record while the folder on disk keeps its real name.
    EXPECT_EQ(installer_->FUninstallXml.Text(), Record(Deletion("File", target_.path() + "R&amp;D\\a.txt")));
}

// A fileName with folders below the product's: the folders are made below the
// destination and recorded, so the removal takes them; a full name inside the
// product's folder gets its place the same way.
TEST_F(FileInstallation, FoldersOfTheFileNameAreMadeBelowTheDestinationAndRecorded) {
    Engine();
    const std::string directory = target_.path() + "Sky";
    AddFile("maps\\deep\\sky1.dat", directory);
    TPalmInstallerFile& full = AddFile("maps\\sky2.dat", directory);
    // The file is written under its relative name first, and the entry is then changed to the full
    // one. Its place "maps\sky2.dat" below the destination has to be worked out from the product's
    // folder.
    full.fileName = product_.path() + "maps\\sky2.dat";
    installer_->InstallFiles(0, 0);
    installer_->InstallFiles(1, 0);
    EXPECT_EQ(ReadFile(directory + "\\maps\\deep\\sky1.dat"), "content");
    EXPECT_EQ(ReadFile(directory + "\\maps\\sky2.dat"), "content");
    // The folder maps has one entry only, since it already existed when the second file came.
    EXPECT_EQ(installer_->FUninstallXml.Text(),
              Record(Deletion("Directory", directory) + Deletion("Directory", directory + "\\maps") +
                     Deletion("Directory", directory + "\\maps\\deep") +
                     Deletion("File", directory + "\\maps\\deep\\sky1.dat") +
                     Deletion("File", directory + "\\maps\\sky2.dat")));
}

// A destination that is no full path (a folder chosen since the settings were
// read) never sends the file to the working directory.
TEST_F(FileInstallation, ADestinationThatIsNoFullPathIsRefused) {
    Engine();
    AddFile("a.txt", "Relative\\Folder");
    // With an empty folder the macro alone no longer gives a full path, so the second file must be
    // refused for the same reason as the first.
    installer_->Plan.InstallDirectory = "";
    AddFile("b.txt", "$USERINSTALLDIR");
    for (size_t file : {0, 1}) {
        try {
            installer_->InstallFiles(file, 0);
            ADD_FAILURE() << "installed " << file;
        } catch (const EInstallationError& e) {
            EXPECT_NE(std::string(e.what()).find("the destination is not a full path"), std::string::npos) << e.what();
        }
    }
    // A relative name is looked up from the working directory, which is where a wrongly accepted
    // destination would have made its folder.
    EXPECT_FALSE(DirectoryExists("Relative"));
    EXPECT_EQ(installer_->FUninstallXml.Text(), Record(""));
}

TEST_F(FileInstallation, FileInUseIsReplacedAtTheNextStartAndStillRecorded) {
    // Declared before everything else, so it is destroyed last, after the engine's calls and the
    // rollback have changed the list of pending renames.
    TPendingRenamesKept pendingRenames;
    Engine();
    const std::string directory = target_.path() + "Shared";
    const std::string busy = target_.Write("Shared\\busy.dll", "old");
    AddFile("busy.dll", directory, "new");
    AddFile("free.txt", directory, "free");
    {
        // Keeps the old file open only while the two files are installed. The block ends before
        // the checks, so they can read the file freely.
        TFileHolder holder(busy);
        ASSERT_TRUE(holder.held);
        ASSERT_TRUE(IsFileInUse(busy));
        installer_->InstallFiles(0, 0);
        installer_->InstallFiles(1, 0);
    }
    EXPECT_TRUE(installer_->RebootRequired);
    // Still the old content although the holder is gone: the exchange waits for the next start and
    // does not happen when the file becomes free.
    EXPECT_EQ(ReadFile(busy), "old");
    EXPECT_EQ(ReadFile(directory + "\\free.txt"), "free");  // later files are still copied at once
    // The record names the final path, not the copy that waits beside it, so a later removal finds
    // the file.
    EXPECT_EQ(installer_->FUninstallXml.Text(),
              Record(Deletion("File", busy) + Deletion("File", directory + "\\free.txt")));
    const std::string scheduled = PendingRenames();
    // Stops if nothing was scheduled, because the check after the rollback would then pass without
    // proving anything.
    ASSERT_TRUE(ContainsText(scheduled, busy));

    // Undone, the file stays as it is at the next start too, and its waiting copy is gone.
    installer_->Journal.RollBack(installer_->Log);
    EXPECT_FALSE(ContainsText(PendingRenames(), busy));
    // free.txt has been taken back too, so the folder holds nothing but the file that was there at
    // first.
    EXPECT_EQ(DirectoryEntries(directory), (Lines{"busy.dll"}));
    EXPECT_EQ(ReadFile(busy), "old");
    EXPECT_FALSE(SharedDllCount(busy));
}

// A file that is there already gives way only to a higher version (kept ones are
// logged); either way it may belong to someone else too, so it is counted, with
// one use kept for its earlier owner. A new file outside the system's folders
// is the product's alone.
TEST_F(FileInstallation, ExistingFilesGiveWayOnlyToHigherVersionsAndAreCounted) {
    Engine();
    struct TCase {
        const char* name;
        std::string existing;  // empty: no file there
        std::string shipped;
        bool replaced;
    };
    // Returns the whole content of a built library, so that the version comes from real version
    // data.
    auto built = [](const char* library) { return ReadFile(BinaryDirectory() + library); };
    const TCase cases[] = {
        {"older.dll", built("version_1_2_0_5.dll"), built("version_1_2_1_0.dll"), true},
        {"newer.dll", built("version_1_10_0_0.dll"), built("version_1_2_1_0.dll"), false},
        {"same.dll", built("version_1_2_1_0.dll"), built("version_1_2_1_0.dll"), false},
        {"unversioned.dll", built("version_1_2_0_5.dll"), "no version", false},
        {"theirs.txt", "theirs", "ours", true},
        {"new.txt", "", "ours", true},
    };
    std::string record;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        const std::string target = target_.path() + c.name;
        if (!c.existing.empty()) WriteFile(target, c.existing);
        AddFile(c.name, target_.path(), c.shipped);
        installer_->InstallFiles(i, 0);
        // The file is recorded even when the existing one was kept. The count then decides whether
        // a removal may really delete it.
        record += Deletion("File", target);
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = target_.path() + c.name;
        EXPECT_EQ(ReadFile(target), c.replaced ? c.shipped : c.existing);
        // Two uses mean one for the earlier owner and one for this product. A new file here has no
        // count at all, which is different from a count of zero.
        EXPECT_EQ(SharedDllCount(target), c.existing.empty() ? std::nullopt : std::optional<DWORD>(2));
        const Lines log = LogLines();
        EXPECT_EQ(std::count(log.begin(), log.end(), "Keeping the existing " + target), c.replaced ? 0 : 1);
        // The counts lie in the machine's own registry, outside the scratch folder, so each is
        // removed by hand.
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, target.c_str());
    }
    EXPECT_EQ(installer_->FUninstallXml.Text(), Record(record));
    EXPECT_FALSE(installer_->RebootRequired);
}

// The system's folders are shared by every program: a new file there is counted
// too, an existing one keeps a use for its earlier owner.
TEST_F(FileInstallation, FilesOfTheSystemFoldersAreCounted) {
    Engine();
    const std::string fresh = JoinPath(GetSystemFolder(), "tarvo-test-fresh.dat");
    const std::string existing = JoinPath(GetWindowsFolder(), "tarvo-test-existing.dat");
    // Only this file exists beforehand. The other name is left free, so that the two counts can
    // differ.
    WriteFile(existing, "old");
    AddFile("tarvo-test-fresh.dat", "$SYSDIR");
    AddFile("tarvo-test-existing.dat", "$WINDIR");

    installer_->InstallFiles(0, 0);
    installer_->InstallFiles(1, 0);

    // One use for the new file, which is the product's own, and two for the existing one. Outside
    // the system's folders the new file would have had no count.
    EXPECT_EQ(SharedDllCount(fresh), 1u);
    EXPECT_EQ(SharedDllCount(existing), 2u);
    EXPECT_EQ(ReadFile(existing), "content");
    // These files lie in the real system folders, so the test clears them away itself. The checks
    // above are of the kind that goes on after a failure, so this loop is still reached.
    for (const auto& path : {fresh, existing}) {
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, path.c_str());
        DeleteFileA(path.c_str());
    }
}

TEST_F(FileInstallation, PerUserDestinationServesEveryInstallerUser) {
    InstallStandIn({{"Alice"}, {"Bob", 4711, "BobData"}, {"Carol"}});
    Engine();
    auto& file = AddFile("prefs.dat", "$PALMUSERDIR\\Vendor");
    file.registerAsNotifier = true;
    Bind();
    AddUser(0, "Alice");
    AddUser(1, "Bob");
    AddUser(2, "Carol");
    const std::string carol = standin::UserDataDirectory("Carol") + "\\Vendor";
    // Carol's folder exists already, so she gets the file but neither a directory entry nor a
    // "Creating directory" line.
    ASSERT_TRUE(CreateDirectoryA(carol.c_str(), nullptr));

    // One call with user 0 writes the file for all three users.
    installer_->InstallFiles(0, 0);

    const std::string alice = standin::UserDataDirectory("Alice") + "\\Vendor";
    const std::string bob = standin::UserDataDirectory("Bob") + "\\Vendor";
    // Compares the helper's answer with a written-out path, so that the other expectations do not
    // rest on the helper alone.
    EXPECT_EQ(bob, "C:\\Program Files\\Palm\\BobData\\Vendor");
    for (const auto& directory : {alice, bob, carol}) EXPECT_EQ(ReadFile(directory + "\\prefs.dat"), "content");
    // Later steps work on the last user's copy.
    EXPECT_EQ(installer_->FUninstallXml.Text(),
              Record(Deletion("Directory", alice) + Deletion("File", alice + "\\prefs.dat") +
                     Deletion("Directory", bob) + Deletion("File", bob + "\\prefs.dat") +
                     Deletion("File", carol + "\\prefs.dat") + UnNotify(carol + "\\prefs.dat")));
    // The root folder is asked for once and the ID and folder for each user, so the calls grow by
    // two with each user.
    EXPECT_EQ(standin::ReadJournalCalls(),
              (Lines{"UmGetRootDirectory(*, 260)", "UmGetUserID(0, *)", "UmGetUserDirectory(100001, *, 260)",
                     "UmGetUserID(1, *)", "UmGetUserDirectory(4711, *, 260)", "UmGetUserID(2, *)",
                     "UmGetUserDirectory(100003, *, 260)", "NmFind(\"" + carol + "\\prefs.dat\")",
                     "NmRegister(\"" + carol + "\\prefs.dat\")"}));
    EXPECT_EQ(LogLines(), (Lines{"Installing prefs.dat", "User ID for user index 0 is \"100001\".",
                                 "User path is " + alice, "Creating directory " + alice,
                                 "Installing prefs.dat to " + alice, "User ID for user index 1 is \"4711\".",
                                 "User path is " + bob, "Creating directory " + bob, "Installing prefs.dat to " + bob,
                                 "User ID for user index 2 is \"100003\".", "User path is " + carol,
                                 "Installing prefs.dat to " + carol, "Registering prefs.dat as notifier"}));
}

TEST_F(FileInstallation, PerUserDestinationNeedsTheUserDataFunctions) {
    // Without Bind() the installer has no functions to ask for a user's folder, and the per-user
    // destination must stop before it makes anything.
    Engine();  // no Palm Desktop bound: no user data
    AddFile("prefs.dat", "$PALMUSERDIR\\Vendor");
    AddUser(0, "Alice");
    try {
        installer_->InstallFiles(0, 0);
        ADD_FAILURE() << "no error";
    } catch (const EInstallationError& e) {
        EXPECT_STREQ(e.what(),
                     "Unable to call UserData functions.\nThis installer requires Palm Desktop 3.1 or higher");
    }
    EXPECT_EQ(installer_->FUninstallXml.Text(), Record(""));
}

// This macro is recognised in capitals only, unlike $palm_device and $userinstalldir, which other
// tests here use in small letters.
TEST_F(FileInstallation, PerUserMacroInSmallLettersIsAnOrdinaryPath) {
    Engine();  // without user data this would fail if it were taken as per-user
    AddFile("prefs.dat", target_.path() + "$palmuserdir\\Vendor");
    AddUser(0, "Alice");
    installer_->InstallFiles(0, 0);
    const std::string directory = target_.path() + "$palmuserdir\\Vendor";
    EXPECT_EQ(ReadFile(directory + "\\prefs.dat"), "content");
    // The macro's text becomes the name of a real folder, which is new and so gets an entry like
    // any other.
    EXPECT_EQ(installer_->FUninstallXml.Text(),
              Record(Deletion("Directory", target_.path() + "$palmuserdir") + Deletion("Directory", directory) +
                     Deletion("File", directory + "\\prefs.dat")));
}

TEST_F(FileInstallation, HandheldFilesGoToTheInstallQueueOrThePickedCard) {
    // Alice's second slot is never offered, so her popup offers SD Card, Backup.
    standin::TStandInUser alice{"Alice"};
    // The slots are numbered 1001, 1002 and 1003 in this order. Leaving out the second makes the
    // offered list shorter than the list of slots, so a choice cannot be used as a slot position
    // directly.
    alice.Cards = {{"SD Card"}, {"Internal", 0, standin::kMediaTypeNotOffered}, {"Backup"}};
    InstallStandIn({alice, {"Bob"}});
    Engine();
    // One macro in small letters and one in capitals, as both must lead to the handheld.
    AddFile("a.prc", "$palm_device", "app");
    AddFile("b.pdb", "$PALM_DEVICE", "data");
    Bind();
    AddUser(0, "Alice");
    AddUser(1, "Bob");
    // One choice for each file: -1 sends a.prc to the handheld, and 1 sends b.pdb to the second
    // card offered. That is Backup, in slot 1003 and not 1002.
    installer_->Plan.InstallerUsers[0].CardChoices = {-1, 1};
    // Queued before, by someone else: not this installation's to take back.
    const std::string bobs = standin::InstallQueueDirectory("Bob") + "\\a.prc";
    // The queue folder is made by hand because Bob's file has to be there before the installer
    // queues anything for him.
    ASSERT_EQ(SHCreateDirectoryExA(nullptr, standin::InstallQueueDirectory("Bob").c_str(), nullptr), ERROR_SUCCESS);
    WriteFile(bobs, "Bob's");

    installer_->InstallFiles(0, 0);
    installer_->InstallFiles(1, 0);
    // The second argument now picks Bob, so the same file is queued once more for another user.
    installer_->InstallFiles(0, 1);
    // The choice is read at each installation: 0 is SD Card, so the same file now goes to slot
    // 1001.
    installer_->Plan.InstallerUsers[0].CardChoices[1] = 0;
    installer_->InstallFiles(1, 0);

    const std::string a = product_.path() + "a.prc";
    const std::string b = product_.path() + "b.pdb";
    EXPECT_EQ(ReadFile(standin::InstallQueueDirectory("Alice") + "\\a.prc"), "app");
    EXPECT_EQ(ReadFile(bobs), "app");
    EXPECT_EQ(ReadFile(standin::CardQueueDirectory("Alice", 1003) + "\\b.pdb"), "data");  // Backup
    EXPECT_EQ(ReadFile(standin::CardQueueDirectory("Alice", 1001) + "\\b.pdb"), "data");  // SD Card
    // Slot 1002 is the one never offered. A choice of 1 taken as a slot position would have put
    // the file here.
    EXPECT_FALSE(FileExists(standin::CardQueueDirectory("Alice", 1002) + "\\b.pdb"));
    EXPECT_FALSE(FileExists(standin::InstallQueueDirectory("Alice") + "\\b.pdb"));

    Lines queued;
    // The journal also holds other calls, so only those that queue a file are kept for the
    // comparison.
    for (const auto& line : standin::ReadJournal())
        if (line.rfind("Plt", 0) == 0 || line.rfind("Plm", 0) == 0) queued.push_back(line);
    EXPECT_EQ(
        queued,
        (Lines{"PltInstallFile(\"Alice\", \"" + a + "\") = 0", "PlmSlotInstallFile(100001, 1003, \"" + b + "\") = 0",
               "PltInstallFile(\"Bob\", \"" + a + "\") = 0", "PlmSlotInstallFile(100001, 1001, \"" + b + "\") = 0"}));
    // Where each new queue entry waits for HotSync (and the queue folder the call
    // made), so that a removal before it takes the entry back.
    EXPECT_EQ(installer_->FUninstallXml.Text(),
              Record(Deletion("Directory", standin::InstallQueueDirectory("Alice")) +
                     Deletion("File", standin::InstallQueueDirectory("Alice") + "\\a.prc") +
                     Deletion("Directory", standin::CardQueueDirectory("Alice", 1003)) +
                     Deletion("File", standin::CardQueueDirectory("Alice", 1003) + "\\b.pdb") +
                     Deletion("Directory", standin::CardQueueDirectory("Alice", 1001)) +
                     Deletion("File", standin::CardQueueDirectory("Alice", 1001) + "\\b.pdb")));
    EXPECT_EQ(LogLines(),
              (Lines{"Installing a.prc", "Installing a.prc to palm", "Installing b.pdb", "Installing b.pdb to card",
                     "Installing a.prc", "Installing a.prc to palm", "Installing b.pdb", "Installing b.pdb to card"}));

    // Two cards are offered, so 0 and 1 are the only card choices that exist and 2 is one past the
    // end.
    installer_->Plan.InstallerUsers[0].CardChoices[1] = 2;  // a card that is not there
    EXPECT_THROW(installer_->InstallFiles(1, 0), EInstallationError);
}

TEST_F(FileInstallation, RefusedConduitGetsNoRemovalEntryAndStopsTheFile) {
    InstallStandIn({{"Alice"}});
    Engine();
    // The scratch folder exists, so the record begins with the file and has no directory entry.
    auto& file = AddLibrary("tstconduit.dll", "selfregistering.dll", target_.path());
    file.conduit = std::make_unique<TConduitSettings>();
    file.conduit->creatorID = "Tst1";
    file.registerDll = true;
    Bind();
    // The priority is sent after the creator is entered, so the refusal comes in the middle of the
    // registration.
    standin::SetFailingFunctions({"CmSetCreatorPriority"});

    try {
        installer_->InstallFiles(0, 0);
        ADD_FAILURE() << "no error";
    } catch (const EConduitRegistryError& e) {
        EXPECT_STREQ(e.what(), "Problem Setting Conduit Priority");
    }
    // The copied file stays recorded, since it is on disk. The conduit's entry is written only
    // after its registration has succeeded.
    EXPECT_EQ(installer_->FUninstallXml.Text(), Record(Deletion("File", target_.path() + "tstconduit.dll")));
    // Self-registration comes after the conduit and is not reached.
    EXPECT_EQ(SelfRegistrationCalls(), "");
}

// The rows are a library that reports failure, one that loads but offers no registration, and a
// file that cannot be loaded. The first and the last give the same message.
TEST_F(FileInstallation, FailedSelfRegistrationGetsNoUnregisterEntry) {
    struct {
        const char* library;  // built library, or "" for a file that is no library
        bool failing;
        const char* message;
    } const cases[] = {
        {"selfregistering.dll", true, "Unable to load dll for registration"},
        {"notselfregistering.dll", false, "Unable to register dll server for tst.dll"},
        {"", false, "Unable to load dll for registration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Gives each round a new installer with an empty record, so the file is number 0 again.
        Engine();
        // Each round has its own folder, so no round meets the tst.dll that an earlier one left.
        const std::string directory = target_.path() + (c.library[0] ? c.library : "none");
        ASSERT_TRUE(CreateDirectoryA(directory.c_str(), nullptr));
        auto& file =
            c.library[0] ? AddLibrary("tst.dll", c.library, directory) : AddFile("tst.dll", directory, "not a library");
        file.registerDll = true;
        if (c.failing) MakeSelfRegistrationFail();

        try {
            installer_->InstallFiles(0, 0);
            ADD_FAILURE() << "no error";
        } catch (const EInstallationError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        const std::string path = directory + "\\tst.dll";
        EXPECT_EQ(installer_->FUninstallXml.Text(), Record(Deletion("File", path)));
        // The library has to be let go on the failing paths as well.
        EXPECT_FALSE(IsLoaded(path));
        if (c.failing) {
            // The call is noted although it failed, which shows that the library was loaded and
            // called.
            EXPECT_EQ(SelfRegistrationCalls(), "DllRegisterServer " + path + "\n");
        }
        // Takes away the "Fail" value, so that the next round does not fail because of this one.
        DeleteRegistryTree(HKEY_CURRENT_USER, kSelfRegistrationKey);
    }
}

// Removes the link files and folders a test made outside its scratch folders.
class MadeOutside {
public:
    // Runs also when an assertion leaves the test early. Files go first, then whole folders.
    ~MadeOutside() {
        for (const auto& path : files) DeleteFileA(path.c_str());
        for (const auto& path : trees) RemoveTree(path);
    }
    std::vector<std::string> files;
    std::vector<std::string> trees;
};

TEST_F(FileInstallation, ShortcutsAreMadeAndRecordedWithTheirNewFolder) {
    Engine();
    // The process ID keeps test runs at the same time from sharing a folder in the real Programs
    // menu.
    const std::string top = "Tarvo Test " + std::to_string(GetCurrentProcessId());
    installer_->Plan.ShortcutFolder = top + "\\Vendor App";
    const std::string folder = JoinPath(GetProgramsFolder(), installer_->Plan.ShortcutFolder);
    MadeOutside made;
    // The top folder is listed and not the inner one, because both levels are new and have to go.
    made.trees = {JoinPath(GetProgramsFolder(), top)};
    made.files = {JoinPath(GetDesktopFolder(), "Tst One.lnk"), JoinPath(GetQuickLaunchFolder(), "Tst One.lnk")};
    ASSERT_FALSE(DirectoryExists(made.trees[0]));
    // A fresh prefix has no Quick Launch folder, and links are not saved into missing folders.
    if (!DirectoryExists(GetQuickLaunchFolder())) {
        // Worked out before the folder is made, while it can still be told which level is the
        // highest one missing.
        made.trees.push_back(TopmostMissingDirectory(GetQuickLaunchFolder()));
        ASSERT_EQ(SHCreateDirectoryExA(nullptr, GetQuickLaunchFolder().c_str(), nullptr), ERROR_SUCCESS);
    }
    for (const char* name : {"one.exe", "two.exe"}) {
        auto& file = AddFile(name, "$USERINSTALLDIR");
        file.shortCut = std::make_unique<TShortcutSettings>();
        // The name is turned into a std::string, because comparing two char pointers would compare
        // addresses and not the letters.
        file.shortCut->description = name == std::string("one.exe") ? "Tst One" : "Tst Two";
        file.shortCut->startupDirectory = "$userinstalldir\\Data";
        file.shortCut->iconPath = "$SYSDIR\\shell32.dll";
    }
    // Only the first file asks for the additional links, so the second shows that they are not
    // made unasked.
    auto& one = *installer_->Settings.InstallerFiles[0]->shortCut;
    one.copyToDesktop = true;
    one.copyToQuickLaunch = true;

    installer_->InstallFiles(0, 0);
    installer_->InstallFiles(1, 0);

    // $USERINSTALLDIR brings its delimiter; the directory is recorded as expanded.
    const std::string directory = target_.path() + "App\\";
    // Reads the saved link back, which checks that the macros were expanded in the link itself.
    const TLinkProperties link = ReadLink(folder + "\\Tst One.lnk");
    ASSERT_TRUE(link.loaded);
    EXPECT_EQ(link.path, directory + "one.exe");
    EXPECT_EQ(link.workingDirectory, directory + "Data");
    EXPECT_EQ(link.iconPath, JoinPath(GetSystemFolder(), "shell32.dll"));
    // The settings stay as they were read.
    EXPECT_TRUE(one.target.empty());
    EXPECT_TRUE(one.linkFolder.empty());
    EXPECT_EQ(one.startupDirectory, "$userinstalldir\\Data");
    // The two menu folders are entered between the first file and its link, as they are made only
    // when the first link needs them. The second file finds them there and adds nothing but itself
    // and its link.
    EXPECT_EQ(installer_->FUninstallXml.Text(),
              Record(Deletion("Directory", directory) + Deletion("File", directory + "one.exe") +
                     Deletion("Directory", made.trees[0]) + Deletion("Directory", folder) +
                     Deletion("File", folder + "\\Tst One.lnk") + Deletion("File", made.files[0]) +
                     Deletion("File", made.files[1]) + Deletion("File", directory + "two.exe") +
                     Deletion("File", folder + "\\Tst Two.lnk")));
    for (const auto& link : {folder + "\\Tst One.lnk", folder + "\\Tst Two.lnk", made.files[0], made.files[1]})
        EXPECT_TRUE(FileExists(link)) << link;
    EXPECT_FALSE(FileExists(JoinPath(GetDesktopFolder(), "Tst Two.lnk")));
    const Lines log = LogLines();
    ASSERT_GE(log.size(), 4u);
    // The three lines before it are for the file, its new folder and its copying.
    EXPECT_EQ(log[3], "Creating shortcut for one.exe");
}

TEST_F(FileInstallation, AFailedInstallationIsUndoneToTheMachineAsItWas) {
    InstallStandIn({{"Alice"}});
    Engine();
    Bind();
    const std::string app = target_.path() + "App";
    // The folder and the notes exist beforehand, so the rollback must keep the folder and bring
    // the old content back.
    ASSERT_TRUE(CreateDirectoryA(app.c_str(), nullptr));
    const std::string notes = app + "\\notes.txt";
    WriteFile(notes, "the user's notes");
    const std::string top = "Tarvo Test " + std::to_string(GetCurrentProcessId());
    installer_->Plan.ShortcutFolder = top + "\\Rollback";
    MadeOutside made;
    made.trees = {JoinPath(GetProgramsFolder(), top)};

    // Neither text has a version, so the shipped one replaces the user's and the rollback has
    // something to restore.
    AddFile("notes.txt", "$USERINSTALLDIR", "the product's notes");
    AddFile("new.txt", "$USERINSTALLDIR\\Deep\\Deeper");
    auto& conduit = AddLibrary("tstconduit.dll", "selfregistering.dll", "$USERINSTALLDIR");
    conduit.conduit = std::make_unique<TConduitSettings>();
    conduit.conduit->creatorID = "Rlb1";
    conduit.conduit->fileName = "tstconduit.dll";
    conduit.registerDll = true;
    conduit.registerAsNotifier = true;
    conduit.shortCut = std::make_unique<TShortcutSettings>();
    conduit.shortCut->description = "Tst Rollback";
    AddFile("app.prc", "$PALM_DEVICE");
    AddUser(0, "Alice");
    // Installs the first three files only. The fourth is left for the call that is made to fail.
    for (size_t i = 0; i < 3; ++i) installer_->InstallFiles(i, 0);
    // These checks show that the changes were really made, without which the checks after the
    // rollback would prove nothing.
    ASSERT_EQ(ReadFile(notes), "the product's notes");
    ASSERT_FALSE(standin::ConduitEntryKey("Rlb1").empty());
    ASSERT_TRUE(DirectoryExists(made.trees[0]));

    // Fails the handheld queue, the last step, when files, folders, a conduit, a notifier and a
    // shortcut are already in place.
    standin::SetFailingFunctions({"PltInstallFile"});
    try {
        installer_->InstallFiles(3, 0);
        ADD_FAILURE() << "a refused queue call passed";
    } catch (const EInstallationError& e) {
        EXPECT_STREQ(e.what(),
                     "Unable to install app.prc to the handheld of Alice: Palm Desktop answered error -1001.");
    }
    installer_->Journal.RollBack(installer_->Log);

    EXPECT_EQ(ReadFile(notes), "the user's notes");
    EXPECT_FALSE(SharedUseCount(notes));
    // The folders Deep and Deeper, both new, are gone along with their file.
    EXPECT_EQ(DirectoryEntries(app), (Lines{"notes.txt"}));
    EXPECT_TRUE(standin::ConduitEntryKey("Rlb1").empty());
    EXPECT_TRUE(standin::RegisteredNotifiers().empty());
    // The library was called to unregister itself, which has to happen while its file is still
    // there.
    EXPECT_NE(SelfRegistrationCalls().find("DllUnregisterServer " + app + "\\tstconduit.dll"), std::string::npos);
    EXPECT_FALSE(DirectoryExists(made.trees[0]));
    const auto log = LogLines();
    EXPECT_TRUE(std::find(log.begin(), log.end(), "Rolled back: restore " + notes) != log.end());
}

// A packed product's unpacked files go when the run ends: one that nothing
// else names is moved into place, and a rollback still takes it away. Sources
// named twice, messages and files from outside the folder are copied.
TEST_F(FileInstallation, SourcesOfADiscardedFolderThatNothingElseNamesAreMoved) {
    test::TScratchDirectory outside;
    for (const bool discarded : {true, false}) {
        SCOPED_TRACE(discarded ? "discarded folder" : "kept folder");
        // A new installer for each round, since the setting below must be in place before the
        // first file is installed.
        Engine();
        installer_->Run.ProductFolderDiscarded = discarded;
        const std::string app = installer_->Plan.InstallDirectory;
        const std::string other = target_.path() + "Other";
        AddFile("alone.txt", "$USERINSTALLDIR");
        AddFile("twice.txt", "$USERINSTALLDIR");
        // Windows takes both spellings as the same name, so this entry names the same source as
        // the one before. Moving the source for the first would leave nothing for the second.
        AddFile("TWICE.txt", other);
        AddFile("readme.txt", "$USERINSTALLDIR");
        // The message after the installation reads this file from the product's folder, so the
        // file has to stay there.
        installer_->Settings.postInstallationMessage.fileName = "readme.txt";
        // The entry is turned to a source outside the product's folder, which is not discarded
        // with it.
        AddFile("far.txt", other).fileName = outside.Write("far.txt", "far");
        for (size_t i = 0; i < 5; ++i) installer_->InstallFiles(i, 0);

        for (const std::string& installed :
             {app + "\\alone.txt", app + "\\twice.txt", other + "\\TWICE.txt", app + "\\readme.txt"})
            EXPECT_EQ(ReadFile(installed), "content") << installed;
        EXPECT_EQ(ReadFile(other + "\\far.txt"), "far");
        // The only source that differs between the two rounds: gone when the folder is discarded,
        // still there when it is kept.
        EXPECT_EQ(FileExists(product_.path() + "alone.txt"), !discarded);
        for (const std::string& kept : {product_.path() + "twice.txt", product_.path() + "TWICE.txt",
                                        product_.path() + "readme.txt", outside.path() + "far.txt"})
            EXPECT_TRUE(FileExists(kept)) << kept;

        // A moved file has to be undone like a copied one, otherwise its folder could not be
        // removed.
        installer_->Journal.RollBack(installer_->Log);
        EXPECT_FALSE(DirectoryExists(app));
        EXPECT_FALSE(DirectoryExists(other));
        DeleteFileA((product_.path() + "alone.txt").c_str());
    }
}

// A program run from the product's folder after the installation finds its
// neighbours there: nothing is moved away from it.
TEST_F(FileInstallation, NothingIsMovedFromBesideAProgramRunFromTheProduct) {
    Engine();
    installer_->Run.ProductFolderDiscarded = true;
    AddFile("alone.txt", "$USERINSTALLDIR");
    TPalmInstallerFile& helper = AddFile("helper.exe", "$USERINSTALLDIR");
    helper.executeAfterInstallation = true;
    // The helper is not installed but is still to be run, so it starts from the product's folder
    // and may need the files beside it.
    helper.postInstall.doNotInstall = true;
    installer_->InstallFiles(0, 0);

    EXPECT_EQ(ReadFile(installer_->Plan.InstallDirectory + "\\alone.txt"), "content");
    // Without the helper this source would have been moved, as nothing else names it.
    EXPECT_TRUE(FileExists(product_.path() + "alone.txt"));
    installer_->Journal.RollBack(installer_->Log);
}

TEST_F(FileInstallation, AFailedCopyStopsWithItsReason) {
    struct {
        const char* name;
        const char* destination;
        bool sourceGone;
        const char* message;
    } const cases[] = {
        {"missing drive", "Q:\\Nowhere", false, "Unable to create the directory Q:\\Nowhere"},
        {"source gone", "$USERINSTALLDIR", true, "Unable to install gone.txt to "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine();
        AddFile(c.sourceGone ? "gone.txt" : "file.txt", c.destination);
        // Deleted after its entry was made, so the settings still name a source that is no longer
        // there.
        if (c.sourceGone) DeleteFileA((product_.path() + "gone.txt").c_str());
        try {
            installer_->InstallFiles(0, 0);
            ADD_FAILURE() << "no error";
        } catch (const EInstallationError& e) {
            // Only the beginning is compared, as the rest holds a path or a reason from the
            // system.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
            // The reason follows on a line of its own, after a colon.
            EXPECT_NE(std::string(e.what()).find(":\n"), std::string::npos) << "no reason: " << e.what();
        }
        installer_->Journal.RollBack(installer_->Log);
        // In the second case the destination folder may have been made before the copy failed, and
        // the rollback must take it away.
        EXPECT_FALSE(DirectoryExists(target_.path() + "App"));
    }
}

}  // namespace
}  // namespace tarvo::test
