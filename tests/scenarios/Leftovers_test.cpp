// What removals leave behind of what was there before, and of what several
// products of one vendor made together: a registry value the product wrote
// over is put back as it was, and the vendor's folders and key go with the
// last of its products, whatever the order.
#include <windows.h>

#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "PalmSetup.h"
#include "ScenarioSupport.h"
#include "base/Registry.h"
#include "base/RegistryItems.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

// The tests change the real machine-wide PATH under this key, so the fixture has to save it
// beforehand and write it back.
constexpr char kEnvironmentKey[] = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr char kValuesKey[] = "Software\\Tarvo Leftovers";
const std::string kTarget = "C:\\Tarvo Leftovers";
const std::string kVendor = "C:\\Tarvo Vendor";
constexpr char kVendorKey[] = "Software\\Tarvo Vendor";

// Builds one value element for the settings. The arguments go into the XML unescaped, so they must
// hold no markup characters. The type is fixed to a string, which is what makes the PATH lose its
// expandable type during the installation.
std::string Value(const std::string& root, const std::string& path, const std::string& name, const std::string& data) {
    return "<value><rootKey>" + root + "</rootKey><hivePath>" + path + "</hivePath><Name>" + name +
           "</Name><valueType>stringValue</valueType><stringValue>" + data + "</stringValue></value>";
}

// A key that cannot be opened gives nullopt, which compares unequal to any expected value, so a
// missing key shows up as a failed expectation.
std::optional<TRegistryValue> ValueIn(HKEY root, const std::string& key, const std::string& name) {
    const TRegistryKey opened = OpenRegistryKey(root, key);
    return opened ? ReadRegistryValue(opened.get(), name) : std::nullopt;
}

// ASSERT_TRUE returns from this helper only: after a failed write the test is marked as failed,
// but its next lines still run.
void Write(HKEY root, const std::string& key, const TRegistryValue& value) {
    const TRegistryKey created = CreateRegistryKey(root, key);
    ASSERT_TRUE(created && WriteRegistryValue(created.get(), value));
}

class Leftovers : public testing::Test {
protected:
    // Nothing is asserted here; the test that overwrites PATH checks for itself that there is a
    // saved value to go back to.
    void SetUp() override { path_ = ValueIn(HKEY_LOCAL_MACHINE, kEnvironmentKey, "PATH"); }
    // Runs after a failed assertion too, so PATH comes back even when a test stops halfway. It is
    // also called by hand between the cases of the vendor test, so it must work repeatedly and
    // when some of these places do not exist.
    void TearDown() override {
        if (path_) Write(HKEY_LOCAL_MACHINE, kEnvironmentKey, *path_);
        DeleteRegistryTree(HKEY_CURRENT_USER, kValuesKey);
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, kVendorKey);
        RemoveTree(kTarget);
        RemoveTree(kVendor);
        RemoveTree(JoinPath(GetProgramsFolder(), "Tarvo Vendor"));
    }

    std::optional<TRegistryValue> path_;
    // Holds the product names exactly as the tests' settings give them; a test that installs
    // another product needs its name here.
    TMachineKept machine_{{"Leftovers Values", "Tarvo Vendor A", "Tarvo Vendor B"}};
};

// The system's PATH (an expandable string) and a value of the user's are
// written over, by a value of the settings and by a registry file; a third
// value someone changes after the installation is theirs by then.
TEST_F(Leftovers, ValuesWrittenOverArePutBackWithTheirTypes) {
    ASSERT_TRUE(path_.has_value());
    const TRegistryValue path = *path_;
    // The settings can only write a plain string, so only a PATH of another type lets the test
    // tell whether the type came back along with the data.
    ASSERT_EQ(path.Type, static_cast<DWORD>(REG_EXPAND_SZ)) << "the prefix's PATH is expected expandable";
    Write(HKEY_CURRENT_USER, kValuesKey, TRegistryValue::String("FromFile", "theirs"));
    Write(HKEY_CURRENT_USER, kValuesKey, TRegistryValue::String("Changed", "theirs"));
    const TSnapshotPlaces places{
        {kTarget}, {GetSystemFolder()}, {{HKEY_LOCAL_MACHINE, kEnvironmentKey}, {HKEY_CURRENT_USER, kValuesKey}}};
    // Taken after both values are set to "theirs", so they belong to the state the removal has to
    // restore. The target folder does not have to exist yet: a missing folder adds no items.
    const TMachineSnapshot before = TakeMachineSnapshot(places);

    TProductFolder product;
    product.Write("note.txt", "note");
    // The file turns FromFile from a string into a dword, 7, so putting it back means restoring
    // both type and data.
    product.Write("values.reg", std::string("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\") + kValuesKey +
                                    "]\r\n\"FromFile\"=dword:00000007\r\n");
    product.Settings(
        "<productName>Leftovers Values</productName><silentMode>true</silentMode>"
        "<installationFile><fileName>note.txt</fileName><destination>" +
        kTarget +
        "</destination></installationFile><registryChanges>"
        "<registryFile><fileName>values.reg</fileName></registryFile>" +
        Value("HKEY_LOCAL_MACHINE", kEnvironmentKey, "PATH", "C:\\Tarvo Leftovers") +
        Value("HKEY_CURRENT_USER", kValuesKey, "Changed", "ours") + "</registryChanges>");
    const TRun install = Install(product);
    ASSERT_TRUE(install.boxes.empty()) << install.Texts();
    EXPECT_EQ(ValueIn(HKEY_LOCAL_MACHINE, kEnvironmentKey, "PATH"),
              TRegistryValue::String("PATH", "C:\\Tarvo Leftovers"));
    EXPECT_EQ(ValueIn(HKEY_CURRENT_USER, kValuesKey, "FromFile"), TRegistryValue::Dword("FromFile", 7));
    // The value now holds neither the data from before the installation nor what the product
    // wrote, so the removal has to leave it alone.
    Write(HKEY_CURRENT_USER, kValuesKey, TRegistryValue::String("Changed", "someone's since"));

    RemoveSuccessfully(StoredUninstallCommand("Leftovers Values"));

    EXPECT_EQ(ValueIn(HKEY_LOCAL_MACHINE, kEnvironmentKey, "PATH"), path);
    EXPECT_EQ(ValueIn(HKEY_CURRENT_USER, kValuesKey, "Changed"), TRegistryValue::String("Changed", "someone's since"));
    // Undone by hand, because the snapshot still has "theirs" for this value and the comparison
    // would otherwise report the change just checked as a difference.
    Write(HKEY_CURRENT_USER, kValuesKey, TRegistryValue::String("Changed", "theirs"));
    // Also the only check after the removal that FromFile is a string with "theirs" again.
    ExpectMachineAsBefore(before, places);
}

// Two products of one vendor, each with a folder, a Start-menu folder and a key
// below the vendor's: removed in either order, what only they made goes with
// the last of them; what was there before either stays.
TEST_F(Leftovers, AVendorsLevelsGoWithItsLastProductInEitherOrder) {
    const std::string menu = JoinPath(GetProgramsFolder(), "Tarvo Vendor");
    // A snapshot lists what is below a tree but not the tree's own folder. An empty vendor folder
    // left behind is therefore caught by the flat listing of C:\, and an empty menu folder by that
    // of the programs folder.
    const TSnapshotPlaces places{{kVendor, menu},
                                 {GetSystemFolder(), "C:\\", GetProgramsFolder()},
                                 {{HKEY_LOCAL_MACHINE, "Software\\Tarvo Vendor"}}};
    const std::string names[] = {"A", "B"};
    // firstRemoved is an index into names, and 1 - firstRemoved is the other product: {1, false}
    // removes B, then A, with nothing of the vendor's there before.
    struct {
        int firstRemoved;
        bool thereBefore;
    } const cases[] = {{0, false}, {1, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("first removed " + names[c.firstRemoved] + (c.thereBefore ? ", vendor there before" : ""));
        if (c.thereBefore) {
            // CreateDirectoryA fails on an existing folder, so this also relies on the case before
            // having cleaned up.
            ASSERT_TRUE(CreateDirectoryA(kVendor.c_str(), nullptr));
            ASSERT_TRUE(CreateDirectoryA(menu.c_str(), nullptr));
            Write(HKEY_LOCAL_MACHINE, kVendorKey, TRegistryValue::String("Owner", "someone"));
        }
        // Comes after the vendor's own folders and key are made, so in the third case they have to
        // survive both removals.
        const TMachineSnapshot before = TakeMachineSnapshot(places);
        for (const auto& name : names) {
            TProductFolder product;
            product.Write("app.txt", name);
            // Product A gets C:\Tarvo Vendor\A, the menu folder Tarvo Vendor\A and the key
            // Software\Tarvo Vendor\A; B gets the same with its own letter. Only the vendor level
            // is shared.
            product.Settings("<productName>Tarvo Vendor " + name +
                             "</productName><silentMode>true</silentMode>"
                             "<shortCutDefaults><defaultShortCutPath>Tarvo Vendor\\" +
                             name +
                             "</defaultShortCutPath></shortCutDefaults>"
                             "<installationFile><fileName>app.txt</fileName><destination>" +
                             kVendor + "\\" + name + "</destination><shortCut><description>App " + name +
                             "</description></shortCut>"
                             "</installationFile><registryChanges>" +
                             Value("HKEY_LOCAL_MACHINE", std::string(kVendorKey) + "\\" + name, "Name", name) +
                             "</registryChanges>");
            const TRun install = Install(product);
            ASSERT_TRUE(install.boxes.empty()) << install.Texts();
        }
        RemoveSuccessfully(StoredUninstallCommand("Tarvo Vendor " + names[c.firstRemoved]));
        // The first removal must not take the shared level with it: when A goes first, C:\Tarvo
        // Vendor\B still has to be there.
        EXPECT_TRUE(DirectoryExists(kVendor + "\\" + names[1 - c.firstRemoved]));
        RemoveSuccessfully(StoredUninstallCommand("Tarvo Vendor " + names[1 - c.firstRemoved]));
        ExpectMachineAsBefore(before, places);
        // All cases run within one test, so each has to clear the machine for the next; the
        // framework calls this once more at the end.
        TearDown();
    }
}

// The engine's own books (the shared-use counts, the list of installed
// programs) and a hive's root hold what no removal can tell from others'
// values: the settings and registry files may not write there.
TEST_F(Leftovers, NoValueIsWrittenWhereTheRemovalCouldNotTakeItBack) {
    const std::string books = "Software\\Microsoft\\Windows\\CurrentVersion\\";
    const std::string counted = "C:\\Tarvo Leftovers\\counted.dll";
    struct {
        const char* name;
        std::string registry;  // inside registryChanges
        std::string file;      // values.reg, when the case has one
        std::string refusal;
    } const cases[] = {
        {"a value among the counts", Value("HKEY_LOCAL_MACHINE", books + "SharedDLLs", counted, "1"), "",
         "lies in the shared-use counts or the list of installed programs"},
        {"a value in another program's list entry",
         Value("HKEY_LOCAL_MACHINE", books + "Uninstall\\Other Program", "DisplayName", "Ours"), "",
         "lies in the shared-use counts or the list of installed programs"},
        {"a value at the root", Value("HKEY_CURRENT_USER", "\\", "TarvoAtTheRoot", "ours"), "",
         "names no key below the root"},
        {"a registry file among the counts", "<registryFile><fileName>values.reg</fileName></registryFile>",
         "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\" + books +
             "SharedDLLs]\r\n\"C:\\\\Tarvo "
             "Leftovers\\\\counted.dll\"=dword:00000001\r\n",
         "Unable to import values.reg"},
        {"a registry file at the root", "<registryFile><fileName>values.reg</fileName></registryFile>",
         "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER]\r\n\"TarvoAtTheRoot\"=\"ours\"\r\n", "Unable to import values.reg"},
    };
    const TSnapshotPlaces places{{kTarget}, {GetSystemFolder()}, InstallationKeys()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TMachineSnapshot before = TakeMachineSnapshot(places);
        TProductFolder product;
        product.Write("note.txt", "note");
        if (!c.file.empty()) product.Write("values.reg", c.file);
        product.Settings(
            "<productName>Leftovers Values</productName><silentMode>true</silentMode>"
            "<installationFile><fileName>note.txt</fileName><destination>" +
            kTarget + "</destination></installationFile><registryChanges>" + c.registry + "</registryChanges>");

        const TRun install = Install(product);
        if (!StoredUninstallCommand("Leftovers Values").empty())
            RemoveSuccessfully(StoredUninstallCommand("Leftovers Values"));

        EXPECT_EQ(install.boxes.size(), 1u) << install.Texts();
        EXPECT_NE(install.Texts().find(c.refusal), std::string::npos) << install.Texts();
        EXPECT_FALSE(ValueIn(HKEY_CURRENT_USER, "", "TarvoAtTheRoot"));
        RegDeleteKeyValueA(HKEY_CURRENT_USER, nullptr, "TarvoAtTheRoot");
        ExpectMachineAsBefore(before, places);
    }
}

// A destination with ".." names the folder it resolves to: the file there,
// someone else's, is counted, recorded and released under that one name.
TEST_F(Leftovers, ADestinationIsResolvedBeforeAnythingIsCountedOrRecorded) {
    // Every user's "folder" is the same one: the file is placed once and counted once.
    for (const std::string& destination : {kTarget + "\\Other\\..\\Kept", kTarget + "\\.\\Kept\\Sub\\..",
                                           std::string("$PALMUSERDIR\\..\\..\\..\\Tarvo Leftovers\\Kept")}) {
        SCOPED_TRACE(destination);
        standin::TStandInSetup palm;
        palm.Users = {{"Alice"}, {"Bob"}};
        palm.HotSyncDirectory = "C:\\Program Files\\Palm";
        standin::InstallStandIn(palm);
        ASSERT_TRUE(CreateDirectoryA(kTarget.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA((kTarget + "\\Kept").c_str(), nullptr));
        WriteFile(kTarget + "\\Kept\\shared.txt", "someone else's shared.txt");
        Write(HKEY_LOCAL_MACHINE, kSharedDllsKey, TRegistryValue::Dword(kTarget + "\\Kept\\shared.txt", 1));
        const TSnapshotPlaces places{{kTarget}, {GetSystemFolder()}, InstallationKeys()};
        const TMachineSnapshot before = TakeMachineSnapshot(places);
        TProductFolder product;
        product.Write("shared.txt", "the product's shared.txt");
        product.Write("own.txt", "the product's own.txt");
        product.Settings(
            "<productName>Leftovers Values</productName><silentMode>true</silentMode>"
            "<installationFile><fileName>shared.txt</fileName><destination>" +
            destination +
            "</destination></installationFile><installationFile><fileName>own.txt</fileName>"
            "<destination>" +
            destination + "</destination></installationFile>");
        const TRun install = Install(product);
        ASSERT_TRUE(install.boxes.empty()) << install.Texts();
        EXPECT_EQ(ReadFile(kTarget + "\\Kept\\own.txt"), "the product's own.txt");
        // The document is UTF-16.
        EXPECT_EQ(ReadFile(DocumentPath("Leftovers Values")).find(std::string(".\0.\0", 4)), std::string::npos);

        RemoveSuccessfully(StoredUninstallCommand("Leftovers Values"));

        ExpectMachineAsBefore(before, places);
        standin::RemoveStandIn();
        for (const char* name : {"shared.txt", "own.txt"})
            DeleteRegistryValue(HKEY_LOCAL_MACHINE, kSharedDllsKey, kTarget + "\\Kept\\" + name);
        TearDown();
    }
}

}  // namespace
}  // namespace tarvo::test
