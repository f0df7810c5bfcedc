// The stand-in Palm Desktop itself: its set-up, its state and its journal,
// through direct calls of the libraries it installs.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "PalmSetup.h"
#include "StandInState.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "palm/ConduitManagerKey.h"
#include "palm/PalmDesktopApi.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

using namespace tarvo::palm;
using namespace tarvo::standin;
using Lines = std::vector<std::string>;

// LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR lets the loader look for a library's dependencies in that
// library's own directory; it needs an absolute path. Together the two flags replace the standard
// search order, so the directory of the test program is not searched.
constexpr DWORD kEngineLoadFlags = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
// Bob's ID is given and Alice's is left to the set-up, so the tests see both ways of getting an
// ID.
constexpr uint32_t kBobId = 4711;

// Alice: an SD card, a slot not offered for installation, a second card. Bob: no slot.
TStandInSetup TwoUsers() {
    TStandInSetup setup;
    // The ID 0 asks InstallStandIn to assign one: Alice gets kFirstUserId, which the journals show
    // as 100001.
    TStandInUser alice{"Alice", 0, "", {}, false};
    // The slot references are 0 too and get numbered in this order: 1001, 1002, 1003. The slot
    // that is not offered takes a number as well, but is passed over when offered slots are
    // counted.
    alice.Cards = {
        {"SD Card", 0, kMediaTypeSd}, {"Internal", 0, standin::kMediaTypeNotOffered}, {"Backup", 0, kMediaTypeSd}};
    // Bob's directory differs from his name, so a test notices when one is returned in place of
    // the other.
    setup.Users = {alice, {"Bob", kBobId, "BobData", {}, false}};
    return setup;
}

TLibraryHandle LoadFromHotSync(const std::string& name) {
    // StandInHotSyncDirectory ends in a backslash, so the file name is appended directly. A failed
    // load gives an empty handle, which callers assert on before binding functions.
    return TLibraryHandle(LoadLibraryExA((StandInHotSyncDirectory() + name).c_str(), nullptr, kEngineLoadFlags));
}

template <typename Function>
Function Bind(const TLibraryHandle& library, const char* name) {
    const auto function = GetEntryPoint<Function>(library.get(), name);
    // Throwing here makes a missing export a reported test failure; calling through a null pointer
    // would crash the whole test program. The returned pointer is valid only while the library
    // stays loaded.
    if (!function) throw std::runtime_error(std::string("missing export ") + name);
    return function;
}

std::string ConduitValue(const std::string& creatorId, const char* name) {
    // The entry's key is looked up by creator on each call, so callers need not know its number. A
    // missing value reads as empty and cannot be told from one stored empty.
    return ReadStringValue(ConduitEntryKey(creatorId), name);
}

// The lower-cased names of the libraries a module imports.
std::set<std::string> ImportedLibraries(const std::string& path) {
    // With this flag the image is mapped with its sections at their virtual addresses, but its
    // imports are not loaded and its DllMain is not called. A missing dependency therefore cannot
    // make the load fail, and relative addresses can simply be added to the base.
    const TLibraryHandle image(LoadLibraryExA(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
    std::set<std::string> names;
    // A file that cannot be mapped gives the same empty set as a module without imports, so
    // callers should check for a name that is present, not for one that is absent.
    if (!image) return names;
    const auto base = reinterpret_cast<const BYTE*>(image.get());
    const auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // IMAGE_NT_HEADERS has the layout of this program's own bitness, so the module examined must
    // have the same one.
    const auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const auto& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // The descriptors end with a zeroed entry, which stops the loop at Name 0. The check of
    // VirtualAddress covers a module with no import directory, where the pointer would otherwise
    // land on the DOS header.
    for (auto entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         directory.VirtualAddress != 0 && entry->Name != 0; ++entry)
        names.insert(LowerCase(reinterpret_cast<const char*>(base + entry->Name)));
    return names;
}

// Gives each test a fresh installation of the two users and removes it afterwards. Library handles
// belong in locals of the test body: these are destroyed before TearDown, and Windows does not
// delete the file of a library that is still loaded.
class StandInTest : public testing::Test {
protected:
    // The returned copy is kept because it holds the assigned IDs, directories and slot
    // references; the set-up passed in still has zeros there.
    void SetUp() override { setup_ = InstallStandIn(TwoUsers()); }
    // Anything RemoveStandIn reports fails the test, even if its body passed.
    void TearDown() override { EXPECT_EQ(RemoveStandIn(), Lines{}); }

    uint32_t AliceId() const { return setup_.Users[0].Id; }

    TStandInSetup setup_;
};

TEST_F(StandInTest, SetUpPlacesTheFilesUsersAndDefaults) {
    const std::string hotSync = "C:\\Program Files\\Palm\\";
    EXPECT_EQ(StandInHotSyncDirectory(), hotSync);
    for (const char* name : {"CondMgr.dll", "InstAide.dll", "PalmCore.dll", "UserData.dll", "hsAPI.dll", "hotsync.exe"})
        EXPECT_TRUE(FileExists(hotSync + name)) << name;
    // CondMgr.dll is installed twice by default, beside hotsync.exe and in the system directory,
    // whereas UserData.dll lies only beside it.
    EXPECT_TRUE(FileExists(JoinPath(GetSystemFolder(), "CondMgr.dll")));
    EXPECT_FALSE(FileExists(JoinPath(GetSystemFolder(), "UserData.dll")));
    EXPECT_EQ(StandInJournalPath(), hotSync + "journal.txt");
    EXPECT_TRUE(FileExists(StandInJournalPath()));

    ASSERT_EQ(setup_.Users.size(), 2u);
    EXPECT_EQ(setup_.Users[0].Id, kFirstUserId);
    EXPECT_EQ(setup_.Users[0].Directory, "Alice");
    // The third card gets the third number although the second is not offered: numbering goes by
    // position.
    EXPECT_EQ(setup_.Users[0].Cards[2].SlotRef, kFirstSlotRef + 2);
    EXPECT_EQ(setup_.Users[1].Id, kBobId);
    EXPECT_EQ(UserDataDirectory("Bob"), hotSync + "BobData");
    EXPECT_TRUE(DirectoryExists(UserDataDirectory("Alice")));
    EXPECT_TRUE(DirectoryExists(UserDataDirectory("Bob")));
    // The overload taking a name throws for an unknown user, so a misspelt name in a test cannot
    // yield a plausible path.
    EXPECT_THROW(UserDataDirectory("Carol"), std::runtime_error);
}

TEST_F(StandInTest, BothConduitManagerCopiesAnswerTheHotSyncProgram) {
    // The engine first finds CondMgr.dll through the system's search, then the one
    // in the HotSync directory; both must name the same HotSync program.
    const auto expectHotSyncProgram = [](const TLibraryHandle& library) {
        // A failed assertion leaves only the lambda; the test goes on with the other copy.
        ASSERT_TRUE(library);
        char path[kPathBufferSize] = {};
        int32_t size = kPathBufferSize;
        EXPECT_EQ(Bind<TCmGetHotSyncExecPath>(library, "CmGetHotSyncExecPath")(path, &size), 0);
        EXPECT_STREQ(path, R"(C:\Program Files\Palm\hotsync.exe)");
        // The size is passed in as the buffer's capacity and comes back as the length used: 33
        // characters and the terminating zero.
        EXPECT_EQ(size, 34);
    };
    // The bare name has to be loaded while no other CondMgr.dll is: the loader answers a bare name
    // with a module already loaded under it. The temporary handle ends with this statement, before
    // the second copy is loaded.
    expectHotSyncProgram(TLibraryHandle(LoadLibraryA("CondMgr.dll")));
    expectHotSyncProgram(LoadFromHotSync("CondMgr.dll"));
    // The journal shows the size as it was on entry, 260 and not 34, and an asterisk for the
    // output buffer. Both copies write to the same journal.
    EXPECT_EQ(ReadJournal(), (Lines{"CmGetHotSyncExecPath(*, 260) = 0", "CmGetHotSyncExecPath(*, 260) = 0"}));
}

TEST_F(StandInTest, InstallAideNeedsItsOwnDirectoryInTheLibrarySearch) {
    // InstAide.dll depends on PalmCore.dll, which lies only beside it. (A load that
    // fails for a missing dependency would keep the file locked under Wine, so
    // the dependency is read from the import table instead.)
    EXPECT_EQ(ImportedLibraries(StandInHotSyncDirectory() + "InstAide.dll").count("palmcore.dll"), 1u);
    // Together with the next check this rules out that PalmCore.dll is found through the system
    // directory or the test program's directory, so the load below depends on the search flags.
    EXPECT_FALSE(FileExists(JoinPath(GetSystemFolder(), "PalmCore.dll")));
    EXPECT_FALSE(FileExists(BinaryDirectory() + "PalmCore.dll"));
    const TLibraryHandle installAide = LoadFromHotSync("InstAide.dll");
    ASSERT_TRUE(installAide);

    char key[256] = {};
    // LoadStringA returns the number of characters copied and 0 if the resource is missing, so the
    // comparison below never runs on an unfilled key.
    ASSERT_GT(LoadStringA(installAide.get(), kConduitManagerKeyResource, key, sizeof key), 0);
    EXPECT_STREQ(key, kConduitManagerKey);
    // Normalizing puts a backslash at both ends, in contrast to the keys from ConduitEntryKey,
    // which start without one.
    EXPECT_EQ(NormalizeRegistryKey(key), "\\Software\\TarvoStandIn\\Pilot Desktop\\Conduits\\");
}

TEST_F(StandInTest, ConduitManagerEntersACreatorOnceAndJournalsEveryCall) {
    const TLibraryHandle condMgr = LoadFromHotSync("CondMgr.dll");
    ASSERT_TRUE(condMgr);
    const auto install = Bind<TCmInstallCreator>(condMgr, "CmInstallCreator");
    const auto setName = Bind<TCmSetCreatorName>(condMgr, "CmSetCreatorName");
    const auto setValue = Bind<TCmSetCreatorValueString>(condMgr, "CmSetCreatorValueString");
    // Six setters share one signature, so the export is bound by name for each call. The creator
    // is fixed to Tst1.
    const auto setText = [&](const char* function, const char* text) {
        return Bind<TCmSetCreatorText>(condMgr, function)("Tst1", text);
    };

    EXPECT_EQ(install("Tst1", 1), 0);
    // Entering a creator again is refused with -1005 and makes no second entry: the checks below
    // still find Tst1 in Application0.
    EXPECT_EQ(install("Tst1", 1), kCreatorAlreadyInstalled);
    EXPECT_EQ(setName("Tst1", R"(C:\Program Files\Palm\tst.dll)"), 0);
    EXPECT_EQ(setValue("Tst1", "ClassPath13", R"(C:\Apps\tst.jar)"), 0);
    EXPECT_EQ(setValue("Tst1", "ClassName", "com.example.Tst"), 0);
    EXPECT_EQ(setValue("Tst1", "COMClient", "Tst.Client"), 0);
    EXPECT_EQ(Bind<TCmSetCreatorPriority>(condMgr, "CmSetCreatorPriority")("Tst1", 2), 0);
    EXPECT_EQ(setText("CmSetCreatorFile", "tst.dat"), 0);
    EXPECT_EQ(setText("CmSetCreatorDirectory", "Tst"), 0);
    EXPECT_EQ(setText("CmSetCreatorRemote", "TstDB"), 0);
    EXPECT_EQ(setText("CmSetCreatorUser", "Alice"), 0);
    EXPECT_EQ(setText("CmSetCreatorInfo", "Info text"), 0);
    EXPECT_EQ(setText("CmSetCreatorTitle", "Tst Conduit"), 0);
    // A setter does not create an entry for an unknown creator; it answers -1006, and the call is
    // still journaled.
    EXPECT_EQ(setName("None", "none.dll"), kErrUnknownCreator);

    EXPECT_EQ(ConduitEntryKey("Tst1"), std::string(kConduitManagerKey) + "\\Application0");
    EXPECT_EQ(ConduitValue("Tst1", "creator"), "Tst1");
    // The type is the second argument of CmInstallCreator, stored as a number.
    EXPECT_EQ(ReadDwordValue(ConduitEntryKey("Tst1"), "type"), 1u);
    EXPECT_EQ(ConduitValue("Tst1", "conduit"), R"(C:\Program Files\Palm\tst.dll)");
    EXPECT_EQ(ConduitValue("Tst1", "ClassPath13"), R"(C:\Apps\tst.jar)");
    EXPECT_EQ(ConduitValue("Tst1", "ClassName"), "com.example.Tst");
    EXPECT_EQ(ConduitValue("Tst1", "COMClient"), "Tst.Client");
    EXPECT_EQ(ReadDwordValue(ConduitEntryKey("Tst1"), "priority"), 2u);
    // Each of these value names is the ending of its setter's name in lower case: CmSetCreatorFile
    // writes "file".
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{{"file", "tst.dat"},
                                                                                     {"directory", "Tst"},
                                                                                     {"remote", "TstDB"},
                                                                                     {"user", "Alice"},
                                                                                     {"info", "Info text"},
                                                                                     {"title", "Tst Conduit"}})
        EXPECT_EQ(ConduitValue("Tst1", name), text) << name;
    // The engine's own look-up finds the entry from the key that resource 30060 names.
    EXPECT_EQ(FindConduitKey(kConduitManagerKey, "TST.DLL", kNativeConduit), "\\" + ConduitEntryKey("Tst1"));

    EXPECT_EQ(ReadJournal(), (Lines{
                                 R"(CmInstallCreator("Tst1", 1) = 0)",
                                 R"(CmInstallCreator("Tst1", 1) = -1005)",
                                 R"(CmSetCreatorName("Tst1", "C:\Program Files\Palm\tst.dll") = 0)",
                                 R"(CmSetCreatorValueString("Tst1", "ClassPath13", "C:\Apps\tst.jar") = 0)",
                                 R"(CmSetCreatorValueString("Tst1", "ClassName", "com.example.Tst") = 0)",
                                 R"(CmSetCreatorValueString("Tst1", "COMClient", "Tst.Client") = 0)",
                                 R"(CmSetCreatorPriority("Tst1", 2) = 0)",
                                 R"(CmSetCreatorFile("Tst1", "tst.dat") = 0)",
                                 R"(CmSetCreatorDirectory("Tst1", "Tst") = 0)",
                                 R"(CmSetCreatorRemote("Tst1", "TstDB") = 0)",
                                 R"(CmSetCreatorUser("Tst1", "Alice") = 0)",
                                 R"(CmSetCreatorInfo("Tst1", "Info text") = 0)",
                                 R"(CmSetCreatorTitle("Tst1", "Tst Conduit") = 0)",
                                 R"(CmSetCreatorName("None", "none.dll") = -1006)",
                             }));
    // ReadJournalCalls gives the lines without their results. Index 1 is the refused second
    // installation, so refused calls are kept in that list too.
    EXPECT_EQ(ReadJournalCalls()[1], R"(CmInstallCreator("Tst1", 1))");
}

TEST_F(StandInTest, RemovedCreatorCanBeEnteredAgain) {
    const TLibraryHandle condMgr = LoadFromHotSync("CondMgr.dll");
    ASSERT_TRUE(condMgr);
    const auto install = Bind<TCmInstallCreator>(condMgr, "CmInstallCreator");
    const auto remove = Bind<TCmRemoveConduitByCreatorID>(condMgr, "CmRemoveConduitByCreatorID");
    EXPECT_EQ(install("Aaa1", 1), 0);
    EXPECT_EQ(install("Bbb2", 1), 0);
    EXPECT_EQ(remove("Aaa1"), 0);
    // An empty key is how ConduitEntryKey says that the creator has no entry.
    EXPECT_EQ(ConduitEntryKey("Aaa1"), "");
    EXPECT_EQ(remove("Aaa1"), kErrUnknownCreator);
    EXPECT_EQ(install("Aaa1", 1), 0);
    // Aaa1 had number 0 and Bbb2 number 1. The removal freed 0, and a new entry takes the free
    // number instead of continuing with 2.
    EXPECT_EQ(ConduitEntryKey("Aaa1"), std::string(kConduitManagerKey) + "\\Application0");
    // Creator IDs are exact: another letter case is another creator.
    EXPECT_EQ(install("bbb2", 1), 0);
    // Numbers 0 and 1 are taken again by now, so bbb2 gets 2. Had it been matched to Bbb2, the
    // installation would have been refused.
    EXPECT_EQ(ConduitEntryKey("bbb2"), std::string(kConduitManagerKey) + "\\Application2");
    EXPECT_EQ(Bind<TCmGetLibVersion>(condMgr, "CmGetLibVersion")(), kLibraryVersion);
}

// A failed look-up has two codes: kNotifierNotFoundAlt while no notifier is registered, and
// kNotifierNotFound when some are but not the one asked for. A caller has to take both as "not
// registered".
TEST_F(StandInTest, NotifierLookupTellsNoNotifiersFromAnUnknownOne) {
    const TLibraryHandle condMgr = LoadFromHotSync("CondMgr.dll");
    ASSERT_TRUE(condMgr);
    const auto reg = Bind<TNmRegister>(condMgr, "NmRegister");
    const auto find = Bind<TNmFind>(condMgr, "NmFind");
    const auto unregister = Bind<TNmUnregister>(condMgr, "NmUnregister");
    const char* notifier = R"(C:\Program Files\Palm\notify.dll)";
    const char* other = R"(C:\Program Files\Palm\other.dll)";

    EXPECT_EQ(find(notifier), kNotifierNotFoundAlt);
    EXPECT_EQ(reg(notifier), 0);
    EXPECT_EQ(RegisteredNotifiers(), Lines{notifier});
    // Notifier paths are compared without regard to letter case, unlike creator IDs. The journal
    // keeps the caller's spelling.
    EXPECT_EQ(find(R"(c:\program files\palm\NOTIFY.DLL)"), 0);
    EXPECT_EQ(find(other), kNotifierNotFound);
    EXPECT_EQ(unregister(other), kNotifierNotFound);
    EXPECT_EQ(unregister(notifier), 0);
    // Removing the last notifier brings back the code of the empty list, as if none had ever been
    // registered.
    EXPECT_EQ(find(notifier), kNotifierNotFoundAlt);
    EXPECT_EQ(RegisteredNotifiers(), Lines{});
    EXPECT_EQ(ReadJournalCalls(), (Lines{
                                      R"(NmFind("C:\Program Files\Palm\notify.dll"))",
                                      R"(NmRegister("C:\Program Files\Palm\notify.dll"))",
                                      R"(NmFind("c:\program files\palm\NOTIFY.DLL"))",
                                      R"(NmFind("C:\Program Files\Palm\other.dll"))",
                                      R"(NmUnregister("C:\Program Files\Palm\other.dll"))",
                                      R"(NmUnregister("C:\Program Files\Palm\notify.dll"))",
                                      R"(NmFind("C:\Program Files\Palm\notify.dll"))",
                                  }));
}

// Shows how a caller learns a buffer size: the first call with too small a size fails but stores
// the size needed, and the second call with that size succeeds.
TEST_F(StandInTest, UsersAnswerThroughTheTwoCallSizeProtocol) {
    const TLibraryHandle installAide = LoadFromHotSync("InstAide.dll");
    const TLibraryHandle userData = LoadFromHotSync("UserData.dll");
    ASSERT_TRUE(installAide && userData);
    const auto getUser = Bind<TPltGetUser>(installAide, "PltGetUser");

    EXPECT_EQ(Bind<TPltGetUserCount>(installAide, "PltGetUserCount")(), 2);
    // The buffer starts with "x" so that the check after the failed call proves that the call
    // itself cleared it.
    char name[kNameBufferSize] = "x";
    int32_t size = 1;
    EXPECT_EQ(getUser(1, name, &size), kErrBufferTooSmall);
    EXPECT_EQ(size, 4);  // "Bob" and its terminating zero
    EXPECT_STREQ(name, "");
    // The size is now 4 from the failed call and is passed on unchanged, which the journal shows
    // as the second PltGetUser line.
    EXPECT_EQ(getUser(1, name, &size), 0);
    EXPECT_STREQ(name, "Bob");
    // User indexes start at 0, so with two users 2 is the first one out of range.
    EXPECT_EQ(getUser(2, name, &size), kErrUnknownUser);

    uint32_t id = 0;
    EXPECT_EQ(Bind<TUmGetUserID>(userData, "UmGetUserID")(1, &id), 0);
    EXPECT_EQ(id, kBobId);
    char directory[kPathBufferSize] = {};
    // The directory functions take a 16-bit size, whereas PltGetUser takes a 32-bit one; the
    // variable must have the matching type because its address is passed.
    int16_t directorySize = kPathBufferSize;
    EXPECT_EQ(Bind<TUmGetRootDirectory>(userData, "UmGetRootDirectory")(directory, &directorySize), 0);
    EXPECT_STREQ(directory, R"(C:\Program Files\Palm)");
    // The size is an in-out argument, so it is set again to offer the full buffer; the journal
    // expects 260 for this call too.
    directorySize = kPathBufferSize;
    // This function takes the user's ID, not the index, and its answer is relative to the root
    // directory.
    EXPECT_EQ(Bind<TUmGetUserDirectory>(userData, "UmGetUserDirectory")(kBobId, directory, &directorySize), 0);
    EXPECT_STREQ(directory, "BobData");

    EXPECT_EQ(ReadJournal(), (Lines{
                                 "PltGetUserCount() = 2",
                                 "PltGetUser(1, *, 1) = -1008",
                                 "PltGetUser(1, *, 4) = 0",
                                 "PltGetUser(2, *, 4) = -1007",
                                 "UmGetUserID(1, *) = 0",
                                 "UmGetRootDirectory(*, 260) = 0",
                                 "UmGetUserDirectory(4711, *, 260) = 0",
                             }));
}

TEST_F(StandInTest, CardSlotsHaveReferencesMediaTypesAndNames) {
    const TLibraryHandle userData = LoadFromHotSync("UserData.dll");
    ASSERT_TRUE(userData);
    // The first call learns the size and the second fetches the name; the results are ignored. For
    // an unknown slot both calls fail, the size stays 1 and the name stays empty.
    const auto displayName = [&](uint32_t slot) {
        char name[kNameBufferSize] = {};
        int32_t size = 1;
        const auto function = Bind<TUmSlotGetDisplayName>(userData, "UmSlotGetDisplayName");
        function(AliceId(), slot, name, &size);
        function(AliceId(), slot, name, &size);
        return std::string(name);
    };
    const auto mediaType = [&](uint32_t slot) {
        uint32_t type = 0;
        Bind<TUmSlotGetMediaType>(userData, "UmSlotGetMediaType")(AliceId(), slot, &type);
        return type;
    };

    // The start value 99 shows that the function really writes 0 for Bob, who has no slots.
    uint16_t count = 99;
    const auto slotCount = Bind<TUmSlotGetSlotCount>(userData, "UmSlotGetSlotCount");
    EXPECT_EQ(slotCount(kBobId, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(slotCount(AliceId(), &count), 0);
    // This must stop the test on a mismatch, because the array below has room for exactly three
    // references.
    ASSERT_EQ(count, 3);
    uint32_t refs[3] = {};
    // The count goes in as the capacity of the array and comes back as the number of references
    // written.
    EXPECT_EQ(Bind<TUmSlotGetInfo>(userData, "UmSlotGetInfo")(AliceId(), refs, &count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::vector<uint32_t>(refs, refs + 3), (std::vector<uint32_t>{1001, 1002, 1003}));

    EXPECT_EQ(mediaType(1001), kMediaTypeSd);
    // Given by its reference, a slot that is not offered can still be queried.
    EXPECT_EQ(mediaType(1002), standin::kMediaTypeNotOffered);
    EXPECT_EQ(displayName(1003), "Backup");
    // Small counting numbers name the offered slots in order; a reference wins.
    EXPECT_EQ(displayName(0), "SD Card");
    // Slot 1002 is not offered and is skipped, so the offered slots are 1001 and 1003, and count 1
    // names the second of these.
    EXPECT_EQ(displayName(1), "Backup");
    // Two slots are offered, so counts 0 and 1 are valid and 2 is neither a count nor a reference.
    // The journal line below shows the size still at 1 in the second call.
    EXPECT_EQ(displayName(2), "");
    EXPECT_EQ(ReadJournal().back(), "UmSlotGetDisplayName(100001, 2, *, 1) = -1009");
}

TEST(StandInCards, SlotInfoCanBeRefusedForOneUser) {
    TStandInSetup setup;
    // The last member makes the slot query fail for Carol alone; Dave has an equal card and serves
    // as the control.
    setup.Users = {{"Carol", 0, "", {{"SD", 0, kMediaTypeSd}}, true},
                   {"Dave", 0, "", {{"SD", 0, kMediaTypeSd}}, false}};
    setup = InstallStandIn(setup);
    {
        // The inner block releases the library before RemoveStandIn has to delete its file.
        const TLibraryHandle userData = LoadFromHotSync("UserData.dll");
        ASSERT_TRUE(userData);
        const auto slotInfo = Bind<TUmSlotGetInfo>(userData, "UmSlotGetInfo");
        uint32_t ref = 0;
        uint16_t count = 1;
        EXPECT_NE(slotInfo(setup.Users[0].Id, &ref, &count), 0);
        EXPECT_EQ(slotInfo(setup.Users[1].Id, &ref, &count), 0);
        // Slot numbering starts anew for each user: Dave's card gets the first reference although
        // Carol's card comes before it. A reference therefore identifies a slot only together with
        // the user's ID.
        EXPECT_EQ(ref, kFirstSlotRef);
    }
    EXPECT_EQ(RemoveStandIn(), Lines{});
}

TEST_F(StandInTest, InstallQueuesReceiveCopiesOfTheFiles) {
    const TLibraryHandle installAide = LoadFromHotSync("InstAide.dll");
    ASSERT_TRUE(installAide);
    const auto toHandheld = Bind<TPltInstallFile>(installAide, "PltInstallFile");
    // This function identifies the user by ID and takes a slot value, while PltInstallFile takes
    // the user's name.
    const auto toCard = Bind<TPlmSlotInstallFile>(installAide, "PlmSlotInstallFile");
    TScratchDirectory scratch;
    const std::string game = scratch.Write("game.prc", "game data");
    const std::string book = scratch.Write("book.pdb", "book data");

    EXPECT_EQ(toHandheld("Alice", game.c_str()), 0);
    EXPECT_EQ(ReadFile(JoinPath(InstallQueueDirectory("Alice"), "game.prc")), "game data");
    EXPECT_EQ(toCard(AliceId(), 1003, game.c_str()), 0);
    EXPECT_EQ(ReadFile(JoinPath(CardQueueDirectory("Alice", 1003), "game.prc")), "game data");
    EXPECT_EQ(toCard(AliceId(), 0, book.c_str()), 0);  // the first offered card
    // Count 0 was resolved to reference 1001, and the queue is found under that reference. The
    // journal keeps the 0 that was passed.
    EXPECT_EQ(ReadFile(JoinPath(CardQueueDirectory("Alice", 1001), "book.pdb")), "book data");

    EXPECT_EQ(toCard(AliceId(), 1002, game.c_str()), kErrUnknownSlot);  // not offered
    // The slot is checked before anything is created, so a refused file leaves no queue directory
    // behind.
    EXPECT_FALSE(DirectoryExists(CardQueueDirectory("Alice", 1002)));
    EXPECT_EQ(toCard(kBobId, 0, game.c_str()), kErrUnknownSlot);
    // User names are matched with exact letter case, so "alice" is not Alice.
    EXPECT_EQ(toHandheld("alice", game.c_str()), kErrUnknownUser);
    // The set-up does not create install queues in advance; Bob has none, as no file was queued
    // for him.
    EXPECT_FALSE(DirectoryExists(InstallQueueDirectory("Bob")));

    EXPECT_EQ(ReadJournal(), (Lines{
                                 "PltInstallFile(\"Alice\", \"" + game + "\") = 0",
                                 "PlmSlotInstallFile(100001, 1003, \"" + game + "\") = 0",
                                 "PlmSlotInstallFile(100001, 0, \"" + book + "\") = 0",
                                 "PlmSlotInstallFile(100001, 1002, \"" + game + "\") = -1009",
                                 "PlmSlotInstallFile(4711, 0, \"" + game + "\") = -1009",
                                 "PltInstallFile(\"alice\", \"" + game + "\") = -1007",
                             }));
}

TEST_F(StandInTest, HotSyncStatusIsRecorded) {
    const TLibraryHandle hsApi = LoadFromHotSync("hsAPI.dll");
    ASSERT_TRUE(hsApi);
    EXPECT_EQ(Bind<THsSetAppStatus>(hsApi, "HsSetAppStatus")(kHotSyncStatusRestart, 0), 0);
    // The status is kept in the registry, so the test can read what the library stored without
    // calling it again.
    EXPECT_EQ(ReadDwordValue(kStateKey, kAppStatusValue), 2u);
    EXPECT_EQ(ReadJournal(), Lines{"HsSetAppStatus(2, 0) = 0"});
}

TEST_F(StandInTest, AFailingFunctionRefusesAndChangesNothing) {
    // The list of refusing functions is part of the stored state, so the library is the ordinary
    // one and its other functions, such as CmInstallCreator, still work.
    SetFailingFunctions({"CmSetCreatorTitle"});
    const TLibraryHandle condMgr = LoadFromHotSync("CondMgr.dll");
    ASSERT_TRUE(condMgr);
    EXPECT_EQ(Bind<TCmInstallCreator>(condMgr, "CmInstallCreator")("Tst1", 1), 0);
    EXPECT_EQ(Bind<TCmSetCreatorText>(condMgr, "CmSetCreatorTitle")("Tst1", "Title"), kErrFailed);
    EXPECT_EQ(ConduitValue("Tst1", "title"), "");
    // A refusal is journaled like any other call, with kErrFailed as its result.
    EXPECT_EQ(ReadJournal().back(), R"(CmSetCreatorTitle("Tst1", "Title") = -1001)");
}

// One case of the variant test. The kept export makes sure that the library is otherwise usable
// and has not simply lost its exports.
struct TVariantCase {
    const char* variant;
    const char* library;
    const char* missing;  // an export the variant lacks
    const char* kept;     // one it keeps
};

class StandInVariantTest : public testing::TestWithParam<TVariantCase> {};

TEST_P(StandInVariantTest, VariantLacksItsExport) {
    TStandInSetup setup = TwoUsers();
    // The variant must be chosen before InstallStandIn, which puts the libraries in place.
    setup.Variant = GetParam().variant;
    InstallStandIn(setup);
    {
        const TLibraryHandle library = LoadFromHotSync(GetParam().library);
        ASSERT_TRUE(library);
        // GetProcAddress is used directly because Bind would throw on the very absence that is
        // expected here.
        EXPECT_EQ(GetProcAddress(library.get(), GetParam().missing), nullptr);
        EXPECT_NE(GetProcAddress(library.get(), GetParam().kept), nullptr);
        // The copy in the system directory is the variant too.
        if (std::string(GetParam().library) == "CondMgr.dll") {
            // The full path matters: the copy from the HotSync directory is still loaded, and the
            // bare name would return that one again.
            const TLibraryHandle system(LoadLibraryA(JoinPath(GetSystemFolder(), "CondMgr.dll").c_str()));
            EXPECT_EQ(GetProcAddress(system.get(), GetParam().missing), nullptr);
        }
    }
    EXPECT_EQ(RemoveStandIn(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Variants, StandInVariantTest,
                         testing::Values(TVariantCase{"no-notifiers", "CondMgr.dll", "NmRegister", "NmFind"},
                                         TVariantCase{"no-cards", "UserData.dll", "UmSlotGetSlotCount",
                                                      "UmGetRootDirectory"}));

// This variant differs in behaviour, not in its exports: CmInstallCreator can be bound but
// refuses, leaves no entry and still writes its journal line.
TEST(StandInVariants, CreatorFailsVariantRefusesEveryNewCreator) {
    TStandInSetup setup = TwoUsers();
    setup.Variant = "creator-fails";
    InstallStandIn(setup);
    {
        const TLibraryHandle condMgr = LoadFromHotSync("CondMgr.dll");
        ASSERT_TRUE(condMgr);
        EXPECT_EQ(Bind<TCmInstallCreator>(condMgr, "CmInstallCreator")("Tst1", 1), kErrFailed);
        EXPECT_EQ(ConduitEntryKey("Tst1"), "");
        EXPECT_EQ(ReadJournal(), Lines{R"(CmInstallCreator("Tst1", 1) = -1001)"});
    }
    EXPECT_EQ(RemoveStandIn(), Lines{});
}

TEST(StandInSetUp, LibrariesCanBeLeftOutOrPutInTheSystemDirectory) {
    TStandInSetup setup = TwoUsers();
    // The directory is given without a trailing backslash and contains a space, unlike the form
    // StandInHotSyncDirectory returns.
    setup.HotSyncDirectory = R"(C:\Palm Test)";
    setup.UserData = TLibraryPlace::SystemDirectory;
    setup.HsApi = false;
    setup.CondMgrInSystemDirectory = false;
    InstallStandIn(setup);
    EXPECT_FALSE(FileExists(R"(C:\Palm Test\UserData.dll)"));
    EXPECT_FALSE(FileExists(R"(C:\Palm Test\hsAPI.dll)"));
    EXPECT_FALSE(FileExists(JoinPath(GetSystemFolder(), "CondMgr.dll")));
    {
        // From the system directory, UserData.dll still knows the HotSync user's folders.
        const TLibraryHandle userData(LoadLibraryA(JoinPath(GetSystemFolder(), "UserData.dll").c_str()));
        ASSERT_TRUE(userData);
        char directory[kPathBufferSize] = {};
        int16_t size = kPathBufferSize;
        Bind<TUmGetRootDirectory>(userData, "UmGetRootDirectory")(directory, &size);
        // The library no longer lies beside hotsync.exe, so its own location cannot supply this
        // answer; it has to come from the registered state.
        EXPECT_STREQ(directory, R"(C:\Palm Test)");
    }
    EXPECT_EQ(RemoveStandIn(), Lines{});
    // Removal covers the system directory as well, not just the HotSync directory.
    EXPECT_FALSE(FileExists(JoinPath(GetSystemFolder(), "UserData.dll")));
}

TEST(StandInSetUp, RemovalLeavesNothingBehind) {
    TStandInSetup setup = TwoUsers();
    // Placing the users outside the HotSync directory gives the removal two separate directory
    // trees to delete.
    setup.RootDirectory = R"(C:\Palm Users)";
    setup = InstallStandIn(setup);
    TScratchDirectory scratch;
    const std::string game = scratch.Write("game.prc", "game");
    {
        const TLibraryHandle installAide = LoadFromHotSync("InstAide.dll");
        const TLibraryHandle condMgr = LoadFromHotSync("CondMgr.dll");
        ASSERT_TRUE(installAide && condMgr);
        // These three calls leave a queued file, a conduit entry and a notifier, so the removal
        // has to clear what came after the set-up too.
        EXPECT_EQ(Bind<TPltInstallFile>(installAide, "PltInstallFile")("Alice", game.c_str()), 0);
        EXPECT_EQ(Bind<TCmInstallCreator>(condMgr, "CmInstallCreator")("Tst1", 1), 0);
        EXPECT_EQ(Bind<TNmRegister>(condMgr, "NmRegister")(R"(C:\n.dll)"), 0);
    }
    EXPECT_EQ(UserDataDirectory("Alice"), R"(C:\Palm Users\Alice)");
    EXPECT_TRUE(FileExists(R"(C:\Palm Users\Alice\Install\game.prc)"));

    EXPECT_EQ(RemoveStandIn(), Lines{});
    EXPECT_FALSE(DirectoryExists(R"(C:\Program Files\Palm)"));
    EXPECT_FALSE(DirectoryExists(R"(C:\Palm Users)"));
    EXPECT_FALSE(FileExists(JoinPath(GetSystemFolder(), "CondMgr.dll")));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kVendorKey));
    // The directory is looked up in the stored state, so after the removal it reads as empty.
    EXPECT_EQ(StandInHotSyncDirectory(), "");
}

TEST(StandInSetUp, PalmSetupProgramInstallsAndRemoves) {
    const std::string program = BinaryDirectory() + "palmsetup.exe";
    // The options build on each other: /id and /card belong to the last /user, /slotref and
    // /notoffered to the last /card. Eve thus gets two slots and Frank none.
    const auto installed =
        RunProgram("\"" + program + R"(" /dir "C:\Palm Cli" /user "Eve Smith" /id 77 /card "SD" /slotref 5 )" +
                   R"(/card Phone /notoffered /user Frank /variant no-cards)");
    ASSERT_TRUE(installed.started);
    EXPECT_EQ(installed.exitCode, 0u);
    // The users were written by another process, so this reads them back from the registry and not
    // from a returned set-up.
    const auto users = ReadUsers();
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].Name, "Eve Smith");
    EXPECT_EQ(users[0].Id, 77u);
    ASSERT_EQ(users[0].Slots.size(), 2u);
    EXPECT_EQ(users[0].Slots[0].SlotRef, 5u);
    EXPECT_EQ(users[0].Slots[1].MediaType, standin::kMediaTypeNotOffered);
    // Assigned IDs go by position: Frank is second and gets kFirstUserId + 1, although Eve's own
    // ID 77 left the first number unused.
    EXPECT_EQ(users[1].Id, kFirstUserId + 1);
    EXPECT_TRUE(DirectoryExists(R"(C:\Palm Cli\Eve Smith)"));
    EXPECT_EQ(StandInHotSyncDirectory(), "C:\\Palm Cli\\");

    // An option without its value is refused with exit code 1.
    EXPECT_EQ(RunProgram("\"" + program + "\" /user").exitCode, 1u);
    EXPECT_EQ(RunProgram("\"" + program + "\" /remove").exitCode, 0u);
    EXPECT_FALSE(DirectoryExists(R"(C:\Palm Cli)"));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kVendorKey));
}

// Tries out a window of the predefined STATIC class, which needs no registration. It is created
// without WS_VISIBLE, so nothing appears on the screen.
bool CanCreateWindows() {
    const HWND probe = CreateWindowA("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (probe) DestroyWindow(probe);
    return probe != nullptr;
}

TEST(StandInHotSync, EndsOnTheRestartMessageAndJournalsBoth) {
    // The skip comes before the installation, so there is nothing to remove when the test ends
    // here.
    if (!CanCreateWindows()) GTEST_SKIP() << "windows need a display";
    InstallStandIn(TwoUsers());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessA takes a non-const command line, hence the string variable. The quotes are
    // needed because the default directory contains a space.
    std::string commandLine = "\"" + StandInHotSyncDirectory() + "hotsync.exe\"";
    ASSERT_TRUE(
        CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    // The caller owns both handles that CreateProcessA returns and must close them, even the
    // thread's, which is not used here.
    const TKernelHandle process(info.hProcess);
    const TKernelHandle thread(info.hThread);

    HWND window = nullptr;
    // The program needs time to create its window, so it is polled for up to 200 times 50 ms,
    // about ten seconds.
    for (int i = 0; i < 200 && !window; ++i) {
        window = FindWindowA(kHotSyncWindowClass, nullptr);
        if (!window) Sleep(50);
    }
    ASSERT_NE(window, nullptr);
    // A time-out is the wanted result: the process is still running after 300 ms without a
    // message.
    EXPECT_EQ(WaitForSingleObject(process.get(), 300), static_cast<DWORD>(WAIT_TIMEOUT));  // it stays
    // PostMessageA returns without waiting for the message to be handled, hence the wait below.
    // The arguments 1 and 0 reappear in the journal as "end (1, 0)".
    PostMessageA(window, kHotSyncRestartMessage, 1, 0);
    // The process must have ended before the journal is read, so that its last line is written,
    // and before RemoveStandIn, as Windows does not delete the file of a running program.
    ASSERT_EQ(WaitForSingleObject(process.get(), 10000), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(FindWindowA(kHotSyncWindowClass, nullptr), nullptr);
    EXPECT_EQ(ReadJournal(), (Lines{"hotsync.exe start", "hotsync.exe end (1, 0)"}));
    EXPECT_EQ(RemoveStandIn(), Lines{});
}

}  // namespace
}  // namespace tarvo::test
