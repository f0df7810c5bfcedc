// HasDesktopFiles and GenerateUninstaller: the closed record, the document in the
// system directory, the entry in the list of installed programs and the engine copy.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "ConduitKey.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "palm/LibraryBinding.h"
#include "xml/XmlDocument.h"
#include "engine/UninstallRecord.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/FileVersions.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

constexpr char kProduct[] = "Tarvo Records Product";
// The program runs under a name other than Tarvo.exe, so a copy named after the running program
// would show up as a separate file in the system directory.
constexpr char kProgramName[] = "TarvoRecordsEngine.exe";
// Ends in a backslash because ListKey appends the product name directly. kConduitBase has none, so
// its users add the separator themselves.
constexpr char kListKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr char kConduitBase[] = STANDIN_CONDUIT_MANAGER_KEY;
constexpr char kStandInVendorKey[] = "Software\\TarvoStandIn";

// The record as it stands before any entry: the root element is open and has no end tag. A
// finished document is this text, the entries and "</TarvoRemoval>", so a record equal to kOpening
// was never closed.
const std::string kOpening =
    "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
    "<TarvoRemoval xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"https://tarvo.example/schemas/TarvoRemoval.xsd\">";

// Builds the expected file bytes: the little-endian byte order mark, then each character with a
// zero high byte, so "<" becomes 3C 00. This holds for ASCII only, and n characters give 2 + 2n
// bytes.
std::string AsciiUtf16Document(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// Opens a key whose access list was emptied and gives it back to everyone, so it can go.
void DeleteLockedTree(const std::string& key) {
    // Only WRITE_DAC is asked for, because an empty access list refuses every other kind of write,
    // while the key's owner may still change the list. If the key does not exist, the open fails
    // and the block is skipped.
    TRegistryKey locked;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, WRITE_DAC, locked.receive()) == ERROR_SUCCESS) {
        SECURITY_DESCRIPTOR open;
        InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
        // A descriptor without an access list gives everyone full access, the opposite of one with
        // an empty list, which gives nobody any.
        SetSecurityDescriptorDacl(&open, FALSE, nullptr, FALSE);
        RegSetKeySecurity(locked.get(), DACL_SECURITY_INFORMATION, &open);
    }
    // Closed before the deletion, since a deleted key lingers until its last handle is closed and
    // cannot be created again in the meantime.
    locked.reset();
    test::DeleteRegistryTree(HKEY_LOCAL_MACHINE, key);
}

// Splits the log at CR LF and keeps only finished lines: "a\r\nb" yields just "a", because the
// text after the last line end is dropped.
std::vector<std::string> LogLines(const std::string& path) {
    std::vector<std::string> lines;
    const std::string text = test::ReadFile(path);
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Appends a file named after its position, so the first is file0.dat. The installer owns it; the
// returned reference points to the heap object, not into the vector, and stays valid when more
// files are added. Tests use it to attach a conduit.
TPalmInstallerFile& AddFile(TPalmInstaller& installer, const std::string& destination, int16_t group = 0) {
    auto file = std::make_unique<TPalmInstallerFile>();
    file->fileName = "file" + std::to_string(installer.Settings.InstallerFiles.size()) + ".dat";
    file->destination = destination;
    file->fileGroup = group;
    // Group 0 stands for "no group" in these tests, so both fields are set from the one argument
    // and cannot contradict each other.
    file->ungrouped = group == 0;
    installer.Settings.InstallerFiles.push_back(std::move(file));
    return *installer.Settings.InstallerFiles.back();
}

TEST(HasDesktopFiles, CountsDesktopFilesThatAreInstalled) {
    // The document holds a handheld file, then the file of the case; each user's
    // FileTargets cover both.
    struct TCase {
        const char* name;
        const char* destination;
        int16_t group;
        std::vector<std::vector<int16_t>> fileTargets;
        bool expected;
    };
    const TCase cases[] = {
        {"ungrouped handheld file", "$PALM_DEVICE", 0, {}, false},
        {"ungrouped desktop file", "$USERINSTALLDIR", 0, {}, true},
        {"handheld marker in small letters", "$palm_device", 0, {}, true},
        {"grouped, no installer user", "$USERINSTALLDIR", 1, {}, false},
        {"grouped, chosen by nobody", "$USERINSTALLDIR", 1, {{1, -1}, {1, -1}}, false},
        {"grouped, chosen by the second user", "$USERINSTALLDIR", 1, {{1, -1}, {1, 1}}, true},
        {"grouped, choices too short", "$USERINSTALLDIR", 1, {{1}}, false},
        {"grouped handheld file chosen", "$PALM_DEVICE", 1, {{1, 1}}, false},
    };
    for (const auto& c : cases) {
        test::TScriptedUserInterface ui;
        TPalmInstaller installer(ui);
        AddFile(installer, "$PALM_DEVICE");
        AddFile(installer, c.destination, c.group);
        for (const auto& targets : c.fileTargets) {
            const auto index = static_cast<int32_t>(installer.Plan.InstallerUsers.size());
            installer.Plan.InstallerUsers.emplace_back(index, "User" + std::to_string(index));
            installer.Plan.InstallerUsers.back().FileTargets = targets;
        }
        EXPECT_EQ(installer.HasDesktopFiles(), c.expected) << c.name;
    }
    test::TScriptedUserInterface ui;
    EXPECT_FALSE(TPalmInstaller(ui).HasDesktopFiles()) << "no files at all";
}

// One installation's engine object, run with a copy of Tarvo.exe under a vendor's
// name; everything GenerateUninstaller leaves in the system is removed afterwards.
class GenerateUninstallerTest : public testing::Test {
protected:
    // The cleanup also runs before the test, because the system directory and HKEY_LOCAL_MACHINE
    // outlive a run that broke off, and a leftover document, list entry or count could change the
    // results expected here.
    void SetUp() override {
        ASSERT_TRUE(CopyFileA((test::BinaryDirectory() + "Tarvo.exe").c_str(), program.c_str(), FALSE));
        RemoveLeftovers();
        Prepare(installer);
    }
    void TearDown() override { RemoveLeftovers(); }

    // Copies the product name as it is at the time of the call, so a test that changes product
    // must call this again. Engines prepared in the same test share one log path.
    void Prepare(TPalmInstaller& engine) {
        engine.Run.ProgramPath = program;
        engine.Settings.productName = product;
        engine.Log.Enable();
        engine.Log.Path = log;
    }

    // Works on the names derived from the current product and ignores failures, since most of
    // these things are usually absent. Document numbers 0 to 4 are covered; a test that produces a
    // higher one has to raise the bound.
    void RemoveLeftovers() {
        DeleteFileA(engineCopy.c_str());
        // The usage count is a value named after the full path of the engine copy, so the counts
        // of other files under the key stay untouched.
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, test::kSharedDllsKey, engineCopy.c_str());
        DeleteLockedTree(ListKey());
        for (int number = 0; number < 5; ++number) DeleteFileA(DocumentPath(number).c_str());
    }

    // Built on demand rather than stored, as are the paths below, so that they follow a change of
    // product within a test.
    std::string ListKey() const { return kListKey + product; }
    std::string DocumentPath(int number) const {
        return GetSystemFolder() + "\\" + product + ".un" + std::to_string(number);
    }
    // Both paths are quoted because they can hold spaces. For number 0 the second one ends in
    // "Tarvo Records Product.un0".
    std::string UninstallString(int number) const {
        return "\"" + GetSystemFolder() + "\\Tarvo.exe\" /u \"" + DocumentPath(number) + "\"";
    }
    // The path starts with a backslash and names no root key, unlike the registry value entries,
    // which begin with HKEY_CURRENT_USER.
    std::string ProductEntry() const {
        return "<deletion deletionType=\"RegistryKey\" deletionPath=\"\\" + ListKey() + "\"/>";
    }

    test::TScratchDirectory scratch;
    const std::string program = scratch.path() + kProgramName;
    const std::string log = scratch.path() + "install.log";
    // Always Tarvo.exe, whatever the running program is called.
    const std::string engineCopy = GetSystemFolder() + "\\Tarvo.exe";
    std::string product = kProduct;
    test::TScriptedUserInterface ui;
    TPalmInstaller installer{ui};
};

TEST_F(GenerateUninstallerTest, HandheldOnlyInstallationLeavesNothing) {
    AddFile(installer, "$PALM_DEVICE");
    installer.GenerateUninstaller();
    // Without a desktop file the record is not even closed: it still lacks the product entry and
    // the end tag.
    EXPECT_EQ(installer.FUninstallXml.Text(), kOpening);
    EXPECT_FALSE(FileExists(DocumentPath(0)));
    EXPECT_FALSE(test::RegistryKeyExists(HKEY_LOCAL_MACHINE, ListKey()));
    EXPECT_FALSE(FileExists(engineCopy));
    // No count at all, which differs from a count of zero.
    EXPECT_EQ(test::SharedDllCount(engineCopy), std::nullopt);
    EXPECT_TRUE(LogLines(log).empty());
}

TEST_F(GenerateUninstallerTest, WritesDocumentListEntryAndEngineCopy) {
    AddFile(installer, "C:\\Tom & Jerry");
    // Entries are added with plain paths. The ampersand becomes "&amp;" in the record and is a
    // plain ampersand again when the document is loaded below.
    installer.FUninstallXml.AppendDeletion(kDeletionFile, "C:\\Tom & Jerry\\file0.dat");
    installer.GenerateUninstaller();

    const std::string expected = kOpening +
                                 "<deletion deletionType=\"File\" deletionPath=\"C:\\Tom &amp; Jerry\\file0.dat\"/>" +
                                 ProductEntry() + "</TarvoRemoval>";
    EXPECT_EQ(installer.FUninstallXml.Text(), expected);
    // Memory and disk hold the same text; only the encoding differs.
    EXPECT_EQ(test::ReadFile(DocumentPath(0)), AsciiUtf16Document(expected));
    const TXmlDocument document = TXmlDocument::LoadFromFile(DocumentPath(0));
    EXPECT_EQ(document.Root().ChildNodes().at(0).Attribute("deletionPath"), "C:\\Tom & Jerry\\file0.dat");

    EXPECT_EQ(test::ReadRegistryString(HKEY_LOCAL_MACHINE, ListKey(), "DisplayName"), kProduct);
    EXPECT_EQ(test::ReadRegistryString(HKEY_LOCAL_MACHINE, ListKey(), "UninstallString"), UninstallString(0));
    // The running program is copied byte for byte, although it has a different name in the system
    // directory.
    EXPECT_EQ(test::ReadFile(engineCopy), test::ReadFile(program));
    EXPECT_EQ(test::SharedDllCount(engineCopy), 1u);
    EXPECT_FALSE(FileExists(GetSystemFolder() + "\\" + kProgramName));
    EXPECT_TRUE(ui.boxes.empty());
    // The list is compared as a whole, so another log line anywhere on this path, or a different
    // order, fails the test.
    EXPECT_EQ(LogLines(log),
              (std::vector<std::string>{"loading registry for uninstall init.", "Applying uninstall string to registry",
                                        "copying installer to system directory"}));
}

// Installed over itself, the product keeps one document: the next number,
// holding each entry of both runs once (paths in any letter case), the earlier
// document gone, and the engine copy counted once for the product.
TEST_F(GenerateUninstallerTest, SecondInstallationMergesIntoTheNextDocument) {
    AddFile(installer, "C:\\Game");
    installer.FUninstallXml.AppendDeletion(kDeletionDirectory, "C:\\Game");
    installer.FUninstallXml.AppendDeletion(kDeletionFile, "C:\\Game\\old.dat");
    installer.FUninstallXml.AppendRegistryValue("HKEY_CURRENT_USER\\Software\\Game", "Level");
    installer.GenerateUninstaller();
    TPalmInstaller second(ui);
    Prepare(second);
    AddFile(second, "C:\\Game");
    second.FUninstallXml.AppendDeletion(kDeletionFile, "C:\\GAME\\old.dat");
    second.FUninstallXml.AppendDeletion(kDeletionFile, "C:\\Game\\new.dat");
    second.GenerateUninstaller();

    const std::string expected =
        kOpening + "<deletion deletionType=\"File\" deletionPath=\"C:\\GAME\\old.dat\"/>" +
        "<deletion deletionType=\"File\" deletionPath=\"C:\\Game\\new.dat\"/>" + ProductEntry() +
        "<deletion deletionType=\"Directory\" deletionPath=\"C:\\Game\"/>" +
        "<deletion deletionType=\"RegistryValue\" deletionPath=\"HKEY_CURRENT_USER\\Software\\Game\" "
        "valueName=\"Level\"/></TarvoRemoval>";
    EXPECT_EQ(second.FUninstallXml.Text(), expected);
    EXPECT_FALSE(FileExists(DocumentPath(0)));
    EXPECT_EQ(test::ReadFile(DocumentPath(1)), AsciiUtf16Document(expected));
    EXPECT_EQ(test::ReadRegistryString(HKEY_LOCAL_MACHINE, ListKey(), "UninstallString"), UninstallString(1));
    EXPECT_EQ(test::SharedDllCount(engineCopy), 1u);
}

TEST_F(GenerateUninstallerTest, UnsavedDocumentIsReportedAndTheRestGoesOn) {
    product = "Tarvo Records|Product";  // no file may carry that name
    RemoveLeftovers();
    Prepare(installer);
    AddFile(installer, "C:\\Game");
    installer.GenerateUninstaller();

    // Told by the program once the sequence has ended, as here.
    ASSERT_EQ(installer.Problems, std::vector<TTextId>{TTextId::UninstallNotSaved});
    EXPECT_TRUE(ui.boxes.empty());
    ui.Show(installer.Problems[0]);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Unable to save uninstall information");
    EXPECT_EQ(ui.boxes[0].caption, "Tarvo Error");
    EXPECT_EQ(ui.boxes[0].flags, static_cast<unsigned>(MB_OK | MB_ICONERROR));
    const auto lines = LogLines(log);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Error saving uninstall info: Unable to write " + DocumentPath(0));
    // The list entry still points at the document that could not be written.
    EXPECT_EQ(test::ReadRegistryString(HKEY_LOCAL_MACHINE, ListKey(), "UninstallString"), UninstallString(0));
    EXPECT_TRUE(FileExists(engineCopy));
    EXPECT_EQ(test::SharedDllCount(engineCopy), 1u);
}

TEST_F(GenerateUninstallerTest, RefusedListEntryIsReportedAndTheRestGoesOn) {
    // A key whose access list admits nobody.
    {
        TRegistryKey key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, ListKey().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  key.receive(), nullptr),
                  ERROR_SUCCESS);
        SECURITY_DESCRIPTOR closed;
        InitializeSecurityDescriptor(&closed, SECURITY_DESCRIPTOR_REVISION);
        ACL empty;
        InitializeAcl(&empty, sizeof empty, ACL_REVISION);
        SetSecurityDescriptorDacl(&closed, TRUE, &empty, FALSE);
        ASSERT_EQ(RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, &closed), ERROR_SUCCESS);
    }
    AddFile(installer, "C:\\Game");
    installer.GenerateUninstaller();

    ASSERT_EQ(installer.Problems, std::vector<TTextId>{TTextId::UninstallNotRegistered});
    EXPECT_TRUE(ui.boxes.empty());
    ui.Show(installer.Problems[0]);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Unable to write uninstall information to registry");
    EXPECT_EQ(ui.boxes[0].caption, "Tarvo Error");
    EXPECT_EQ(ui.boxes[0].flags, static_cast<unsigned>(MB_OK | MB_ICONERROR));
    EXPECT_TRUE(FileExists(DocumentPath(0)));
    EXPECT_TRUE(FileExists(engineCopy));
    EXPECT_EQ(test::SharedDllCount(engineCopy), 1u);
}

TEST_F(GenerateUninstallerTest, MalformedRecordStopsBeforeAnythingIsWritten) {
    AddFile(installer, "C:\\Game");
    // Leaves an unfinished tag in the record, so the text cannot be parsed as XML.
    installer.FUninstallXml.AppendRaw("<broken");
    EXPECT_THROW(installer.GenerateUninstaller(), ETarvoError);
    EXPECT_FALSE(FileExists(DocumentPath(0)));
    EXPECT_FALSE(test::RegistryKeyExists(HKEY_LOCAL_MACHINE, ListKey()));
    EXPECT_FALSE(FileExists(engineCopy));
    // The failure reaches the caller as an exception, so the user sees no box for it here.
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(GenerateUninstallerTest, EngineCopyIsReplacedOnlyByANewerVersion) {
    struct TCase {
        const char* running;
        const char* inSystem;
        const char* expectedInSystem;
    };
    const TCase cases[] = {
        {"version_1_2_1_0.dll", "version_1_2_0_5.dll", "version_1_2_1_0.dll"},    // older copy replaced
        {"version_1_2_1_0.dll", "version_1_10_0_0.dll", "version_1_10_0_0.dll"},  // newer copy kept
        {"version_1_2_1_0.dll", "version_1_2_1_0.dll", "version_1_2_1_0.dll"},    // same version kept
    };
    for (const auto& c : cases) {
        RemoveLeftovers();
        ASSERT_TRUE(CopyFileA((test::BinaryDirectory() + c.running).c_str(), program.c_str(), FALSE));
        ASSERT_TRUE(CopyFileA((test::BinaryDirectory() + c.inSystem).c_str(), engineCopy.c_str(), FALSE));
        TPalmInstaller engine(ui);
        Prepare(engine);
        AddFile(engine, "C:\\Game");
        engine.GenerateUninstaller();
        EXPECT_EQ(GetFileVersion(engineCopy), GetFileVersion(test::BinaryDirectory() + c.expectedInSystem))
            << c.running << " over " << c.inSystem;
        EXPECT_EQ(test::SharedDllCount(engineCopy), 1u) << "the count is raised either way";
    }
}

TEST_F(GenerateUninstallerTest, EngineRunningFromTheSystemDirectoryCopiesNothing) {
    ASSERT_TRUE(CopyFileA(program.c_str(), engineCopy.c_str(), FALSE));
    // Source and target of the copy are now the same file. The file must stay intact, and its
    // usage count is still raised to 1.
    installer.Run.ProgramPath = engineCopy;
    AddFile(installer, "C:\\Game");
    installer.GenerateUninstaller();
    EXPECT_EQ(test::ReadFile(engineCopy), test::ReadFile(program));
    EXPECT_EQ(test::SharedDllCount(engineCopy), 1u);
    EXPECT_EQ(test::ReadRegistryString(HKEY_LOCAL_MACHINE, ListKey(), "UninstallString"), UninstallString(0));
}

TEST_F(GenerateUninstallerTest, WithoutPalmDesktopNoConduitKeyIsLookedFor) {
    // A conduit in a group nobody chose: the product needed no Palm Desktop binding.
    AddFile(installer, "C:\\Game");
    AddFile(installer, "C:\\Game", 1).conduit = std::make_unique<TConduitSettings>();
    // No library is bound to Palm here. MissingConduitManagerKeyReachesTheCaller has one loaded
    // and gets an exception for the missing key; this call must finish.
    installer.GenerateUninstaller();
    EXPECT_EQ(installer.FUninstallXml.Text(), kOpening + ProductEntry() + "</TarvoRemoval>");
}

// A reinstallation over an entry whose document is gone takes the entry over;
// rolled back, the entry has every value again with its type and data.
TEST_F(GenerateUninstallerTest, RolledBackReinstallPutsEveryListEntryValueBack) {
    struct TValue {
        const char* name;
        DWORD type;
        std::string data;
    };
    // The bytes as the registry stores them, lowest first: 1234 is 0x04D2 and gives D2 04 00 00.
    const auto dword = [](DWORD value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    // Names document 3, which does not exist. The terminator is added because the registry counts
    // it as part of a string's data.
    const std::string command = UninstallString(3) + '\0';
    // One value for each of several registry types. Data with zero bytes inside needs an explicit
    // length: "maps" and "sounds" with a terminator each, plus the one that ends the list, make 5
    // + 7 + 1 = 13.
    const TValue earlier[] = {
        {"UninstallString", REG_SZ, command},
        {"DisplayName", REG_SZ, std::string(kProduct) + '\0'},
        {"EstimatedSize", REG_DWORD, dword(1234)},
        {"NoModify", REG_DWORD, dword(1)},
        {"NoRepair", REG_DWORD, dword(1)},
        {"DisplayIcon", REG_EXPAND_SZ, std::string("%SystemRoot%\\game.ico") + '\0'},
        {"VendorData", REG_BINARY, std::string("\x01\x00\xFF", 3)},
        {"Features", REG_MULTI_SZ, std::string("maps\0sounds\0\0", 13)},
    };
    for (const auto& value : earlier)
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, ListKey().c_str(), value.name, value.type, value.data.data(),
                                  static_cast<DWORD>(value.data.size())),
                  ERROR_SUCCESS);
    ASSERT_FALSE(FileExists(DocumentPath(3)));

    AddFile(installer, "C:\\Game");
    // This step alone already takes the entry over, so the rollback can be tested without the rest
    // of GenerateUninstaller.
    installer.BeginUninstallDocument();
    // Shows that the entry really changed; otherwise the old values found below could simply never
    // have been touched.
    ASSERT_EQ(test::ReadRegistryString(HKEY_LOCAL_MACHINE, ListKey(), "UninstallString"), UninstallString(0));
    installer.Journal.RollBack(installer.Log);

    for (const auto& value : earlier) {
        DWORD type = REG_NONE;
        char data[1024] = {};
        // Set afresh for each value, because the call replaces the buffer size with the size of
        // the data.
        DWORD size = sizeof data;
        // RRF_NOEXPAND keeps "%SystemRoot%" as it was stored. Without it the expanded text would
        // come back and match neither the data nor the type.
        ASSERT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, ListKey().c_str(), value.name, RRF_RT_ANY | RRF_NOEXPAND, &type,
                               data, &size),
                  ERROR_SUCCESS)
            << value.name;
        EXPECT_EQ(type, value.type) << value.name;
        EXPECT_EQ(std::string(data, size), value.data) << value.name;
    }
    // The values the run added (QuietUninstallString, InstallDate) go again.
    TRegistryKey entry;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, ListKey().c_str(), 0, KEY_READ, entry.receive()), ERROR_SUCCESS);
    DWORD values = 0;
    RegQueryInfoKeyA(entry.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                     nullptr, nullptr);
    // The loop above finds missing or altered values but not additional ones; the exact count of
    // eight rules those out.
    EXPECT_EQ(values, std::size(earlier));
    EXPECT_FALSE(FileExists(DocumentPath(0)));
}

// The Conduit Manager's entries, under the key the stand-in InstAide.dll names in
// its string resource 30060.
class ConduitKeysTest : public GenerateUninstallerTest {
protected:
    void SetUp() override {
        GenerateUninstallerTest::SetUp();
        // Recorded before a test creates any entry, since TearDown uses it to decide how much it
        // may delete.
        hadStandIn = test::RegistryKeyExists(HKEY_CURRENT_USER, kStandInVendorKey);
        const std::string installAide = test::BinaryDirectory() + "palmdesktop\\InstAide.dll";
        installer.Palm.InstallAide.reset(LoadPalmLibraryFromPath(installAide));
        ASSERT_TRUE(installer.Palm.InstallAide);
    }
    // If the vendor key was not there before, the whole tree goes. Otherwise only the entries made
    // by this test are deleted and the rest of the key is kept.
    void TearDown() override {
        if (!hadStandIn) {
            test::DeleteRegistryTree(HKEY_CURRENT_USER, kStandInVendorKey);
        } else {
            for (const auto& entry : entries)
                test::DeleteRegistryTree(HKEY_CURRENT_USER, std::string(kConduitBase) + "\\" + entry);
        }
        GenerateUninstallerTest::TearDown();
    }

    void Entry(const std::string& name, const char* valueName, const std::string& value) {
        // Noted before the write, so TearDown knows the name even if the assertion below ends this
        // helper.
        entries.push_back(name);
        ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, (std::string(kConduitBase) + "\\" + name).c_str(), valueName,
                                  REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1)),
                  ERROR_SUCCESS);
    }
    static std::string KeyEntry(const std::string& name) {
        return "<deletion deletionType=\"RegistryKey\" deletionPath=\"\\" + std::string(kConduitBase) + "\\" + name +
               "\"/>";
    }

    bool hadStandIn = false;
    std::vector<std::string> entries;
};

TEST_F(ConduitKeysTest, EveryConduitKeyThenTheProductThenTheHotSyncPath) {
    // Each key can be found by one kind of value only: a library path, a Java class name or a COM
    // client.
    Entry("Application9101", "conduit", "C:\\Palm & Co\\game.dll");
    Entry("Application9102", "ClassName", "com.vendor.Sync");
    Entry("Application9103", "COMClient", "C:\\Vendor\\Bridge.exe");
    Entry("Application9104", "conduit", "C:\\Palm & Co\\other.dll");

    // Leaves COMSettings and JavaSettings unset; the tests add them where the conduit is of that
    // kind.
    auto conduit = [](const std::string& fileName) {
        auto settings = std::make_unique<TConduitSettings>();
        settings->fileName = fileName;
        settings->creatorID = "GAME";
        return settings;
    };
    // File order decides the entries' order, not the registry's.
    AddFile(installer, "$PALM_DEVICE");
    // No entry names this library. Its key is 9103, found through the COM client: the setting
    // holds the bare "Bridge.exe", the registry the full path.
    AddFile(installer, "C:\\Vendor").conduit = conduit("C:\\Vendor\\bridge-conduit.dll");
    installer.Settings.InstallerFiles.back()->conduit->COMSettings = std::make_unique<TComConduitSettings>();
    installer.Settings.InstallerFiles.back()->conduit->COMSettings->COMClient = "Bridge.exe";
    AddFile(installer, "C:\\Palm & Co").conduit = conduit("C:\\Palm & Co\\game.dll");
    // Found as 9102 by its class name, since that entry holds no library path.
    AddFile(installer, "C:\\Palm & Co").conduit = conduit("C:\\Palm & Co\\jsync13.dll");
    installer.Settings.InstallerFiles.back()->conduit->JavaSettings = std::make_unique<TJavaConduitSettings>();
    installer.Settings.InstallerFiles.back()->conduit->JavaSettings->ClassName = "com.vendor.Sync";
    AddFile(installer, "C:\\Palm & Co").conduit = conduit("C:\\Palm & Co\\unknown.dll");  // no key
    // Not chosen by anyone, but the Conduit Manager holds it.
    AddFile(installer, "C:\\Palm & Co", 2).conduit = conduit("other.dll");
    installer.Palm.HotSyncDirectory = "C:\\Palm & Co\\";
    installer.GenerateUninstaller();

    // Files in order give 9103, 9101, 9102 and 9104; unknown.dll adds nothing. The HotSync path
    // follows the product entry because conduits were installed in this run.
    const std::string expected = kOpening + KeyEntry("Application9103") + KeyEntry("Application9101") +
                                 KeyEntry("Application9102") + KeyEntry("Application9104") + ProductEntry() +
                                 "<hotSyncPath>C:\\Palm &amp; Co\\</hotSyncPath></TarvoRemoval>";
    EXPECT_EQ(installer.FUninstallXml.Text(), expected);
    EXPECT_EQ(test::ReadFile(DocumentPath(0)), AsciiUtf16Document(expected));
    const TXmlDocument document = TXmlDocument::LoadFromFile(DocumentPath(0));
    EXPECT_EQ(document.Root().ChildNodes().back().Text(), "C:\\Palm & Co\\");
}

TEST_F(ConduitKeysTest, NoConduitInstalledMeansNoHotSyncPath) {
    Entry("Application9101", "conduit", "C:\\Palm\\other.dll");
    AddFile(installer, "C:\\Game");
    // Group 1 was chosen by nobody, so the conduit is not installed now. Its existing key is still
    // recorded for removal, but the HotSync path is left out.
    AddFile(installer, "C:\\Palm", 1).conduit = std::make_unique<TConduitSettings>();
    installer.Settings.InstallerFiles.back()->conduit->fileName = "other.dll";
    installer.Palm.HotSyncDirectory = "C:\\Palm\\";
    installer.GenerateUninstaller();
    EXPECT_EQ(installer.FUninstallXml.Text(),
              kOpening + KeyEntry("Application9101") + ProductEntry() + "</TarvoRemoval>");
}

TEST_F(ConduitKeysTest, ARegisteredNotifierKeepsTheHotSyncPathForItsRemoval) {
    AddFile(installer, "C:\\Game");
    installer.Palm.HotSyncDirectory = "C:\\Palm\\";
    // Enough on its own to have the path recorded, even though no file here has a conduit.
    installer.NotifierRegistered = true;
    installer.GenerateUninstaller();
    EXPECT_EQ(installer.FUninstallXml.Text(),
              kOpening + ProductEntry() + "<hotSyncPath>C:\\Palm\\</hotSyncPath></TarvoRemoval>");
}

TEST_F(ConduitKeysTest, MissingConduitManagerKeyReachesTheCaller) {
    // The test depends on the key being absent. No entry is created here, so an existing one must
    // come from outside the test and would make the lookup succeed.
    if (test::RegistryKeyExists(HKEY_CURRENT_USER, kConduitBase)) GTEST_SKIP() << "a Conduit Manager key exists";
    AddFile(installer, "C:\\Palm").conduit = std::make_unique<TConduitSettings>();
    // Caught by hand so that the message can be checked as well as the type.
    try {
        installer.GenerateUninstaller();
        FAIL() << "no error";
    } catch (const EConduitRegistryError& e) {
        EXPECT_EQ(e.Message(), "Problem Finding Registry Key");
    }
    // The search for conduit keys comes before saving, so its failure leaves no document behind.
    EXPECT_FALSE(FileExists(DocumentPath(0)));
}

}  // namespace
}  // namespace tarvo
