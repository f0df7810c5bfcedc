// Single kinds of uninstall entries: notifiers, self-registered libraries,
// registry keys, directories and deletion types the run does not know.
#include <gtest/gtest.h>

#include "PalmSetup.h"
#include "RemovalFixture.h"
#include "base/Registry.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "engine/UninstallRecord.h"

namespace tarvo::test {
namespace {

using RemovalEntries = Removal;

// NmUnregister only for a notifier that NmFind knows: not for -1021 (others are
// registered) nor -1013 (none is).
TEST_F(RemovalEntries, UnregistersOnlyANotifierTheConduitManagerFinds) {
    const std::string known = scratch_.path() + "known.dll";
    const std::string palm = InstallPalmDesktop({}, {known});
    const TLibraryHandle conduitManager(LoadLibraryA((palm + "CondMgr.dll").c_str()));
    ASSERT_TRUE(conduitManager);
    TPalmInstaller installer(ui_);

    installer.UnregisterNotifier(conduitManager.get(), scratch_.path() + "other.dll");
    installer.UnregisterNotifier(conduitManager.get(), known);
    installer.UnregisterNotifier(conduitManager.get(), known);
    // A library without the notifier functions: nothing to call.
    installer.UnregisterNotifier(GetModuleHandleA("kernel32.dll"), known);

    EXPECT_EQ(standin::ReadJournal(),
              (std::vector<std::string>{"NmFind(\"" + scratch_.path() + "other.dll\") = -1021",
                                        "NmFind(\"" + known + "\") = 0", "NmUnregister(\"" + known + "\") = 0",
                                        "NmFind(\"" + known + "\") = -1013"}));
    EXPECT_EQ(standin::RegisteredNotifiers(), std::vector<std::string>{});
}

// A library that is missing, has no DllUnregisterServer or reports a failure is
// passed over; the libraries after it are still unregistered.
TEST_F(RemovalEntries, PassesOverLibrariesThatCannotUnregister) {
    InstallPalmDesktop({}, {});  // its journal records the libraries' calls
    const std::string failing = scratch_.path() + "unregistering-fails.dll";
    const std::string noEntry = scratch_.path() + "notunregistering.dll";
    const std::string working = scratch_.path() + "unregistering.dll";
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "unregistering.dll").c_str(), failing.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "notunregistering.dll").c_str(), noEntry.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "unregistering.dll").c_str(), working.c_str(), FALSE));

    Run(WriteDocument(UnRegisterDllEntry(scratch_.path() + "missing.dll") + UnRegisterDllEntry(failing) +
                      UnRegisterDllEntry(noEntry) + UnRegisterDllEntry(scratch_.path() + "readme.txt") +
                      UnRegisterDllEntry(working) + DeletionEntry("File", failing) + DeletionEntry("File", noEntry) +
                      DeletionEntry("File", working)));

    EXPECT_EQ(standin::ReadJournal(),
              (std::vector<std::string>{"DllUnregisterServer(\"" + failing + "\") = " + std::to_string(E_FAIL),
                                        "DllUnregisterServer(\"" + working + "\") = 0"}));
    for (const auto& path : {failing, noEntry, working}) EXPECT_FALSE(PathExists(path)) << path;
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
}

// Registry keys go with everything below them, under HKEY_LOCAL_MACHINE only,
// and only the keys an installation records: the product's own entry in the
// list of installed programs and Conduit Manager entries (Application<n> below
// a vendor's key). A conduit's key recorded at installation is found under
// HKEY_CURRENT_USER, but the Conduit Manager removes the conduit itself, and the
// recorded name may by now belong to another conduit: that entry stays.
TEST_F(RemovalEntries, DeletesOnlyProductKeysUnderTheMachineRoot) {
    const std::string palm = InstallPalmDesktop({"Tst1", "Oth1"}, {});
    const std::string otherConduitKey = standin::ConduitEntryKey("Oth1");
    ASSERT_NE(otherConduitKey, "");
    const std::string conduitEntry = std::string(kMachineTestKey) + "\\Conduits\\Application12";
    const std::string otherProduct = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TarvoRemovalTest Other";
    const std::vector<std::string> foreign = {
        std::string(kMachineTestKey) + "\\Product", std::string(kMachineTestKey) + "\\Applications",
        std::string(kMachineTestKey) + "\\Application7x", "Software\\Application7", otherProduct};
    CreateMachineKey(conduitEntry + "\\Deeper\\Deepest");
    CreateMachineKey(otherConduitKey + "\\Below");
    CreateMachineKey(kProductKey);
    std::string entries = RemoveConduitEntry("c.dll", "Tst1");
    for (const auto& key : foreign) {
        CreateMachineKey(key);
        entries += DeletionEntry("RegistryKey", RootedKey(key));
    }

    Run(WriteDocument(entries + DeletionEntry("RegistryKey", RootedKey(otherConduitKey)) +
                      DeletionEntry("RegistryKey", RootedKey(conduitEntry)) +
                      DeletionEntry("RegistryKey", RootedKey(kProductKey)) +
                      DeletionEntry("RegistryKey", RootedKey(std::string(kMachineTestKey) + "\\Application3")) +
                      DeletionEntry("RegistryKey", "") + HotSyncPathEntry(palm)));

    EXPECT_EQ(standin::ConduitEntryKey("Tst1"), "");
    EXPECT_EQ(standin::ConduitEntryKey("Oth1"), otherConduitKey);
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, otherConduitKey));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, conduitEntry));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kProductKey));
    for (const auto& key : foreign) EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, key)) << key;
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, "Software\\Application7");
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, otherProduct);
}

// A key path that names no key of its own would address the whole root or the
// key above it (the list of installed programs, for a product without a name):
// such entries are passed over.
TEST_F(RemovalEntries, PassesOverKeyPathsThatNameNoKey) {
    CreateMachineKey(std::string(kMachineTestKey) + "\\Product");
    for (const auto& path :
         {std::string("\\"), RootedKey(std::string(kMachineTestKey) + "\\"), RootedKey(RootedKey(kMachineTestKey))}) {
        SCOPED_TRACE(path);
        ui_ = TScriptedUserInterface{};
        SetEngineCount(2);

        Run(WriteDocument(DeletionEntry("RegistryKey", path)));

        EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, std::string(kMachineTestKey) + "\\Product"));
        EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Microsoft"));
        EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
    }
}

// Directories go only when empty at their turn, deepest first whatever the
// document's order, after every file: a parent recorded before its new
// subdirectory goes with it; a parent whose new subdirectory was not recorded
// stays, and so does that.
TEST_F(RemovalEntries, RemovesOnlyDirectoriesThatAreEmptyAtTheirTurn) {
    const std::string shortcuts = scratch_.path() + "Shortcuts";  // one new level: goes once its link is gone
    const std::string link = scratch_.Write("Shortcuts\\Product.lnk", "link");
    const std::string upper = scratch_.path() + "Upper";  // two new levels, only the upper recorded
    ASSERT_TRUE(CreateDirectoryA(upper.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((upper + "\\Lower").c_str(), nullptr));
    const std::string outer = scratch_.path() + "Outer";
    const std::string inner = outer + "\\Inner";
    ASSERT_TRUE(CreateDirectoryA(outer.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(inner.c_str(), nullptr));
    const std::string kept = scratch_.path() + "Kept";
    scratch_.Write("Kept\\someone-elses.txt", "theirs");
    const std::string readOnly = scratch_.path() + "ReadOnly";
    ASSERT_TRUE(CreateDirectoryA(readOnly.c_str(), nullptr));
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    Run(WriteDocument(DeletionEntry("Directory", shortcuts) + DeletionEntry("Directory", upper) +
                      DeletionEntry("Directory", outer + "\\") + DeletionEntry("Directory", inner) +
                      DeletionEntry("Directory", kept) + DeletionEntry("Directory", scratch_.path() + "Missing") +
                      DeletionEntry("Directory", readOnly) + DeletionEntry("Directory", "") +
                      DeletionEntry("File", link)));

    EXPECT_FALSE(PathExists(shortcuts));
    EXPECT_TRUE(PathExists(upper + "\\Lower"));
    EXPECT_FALSE(PathExists(outer));
    EXPECT_FALSE(PathExists(readOnly));
    EXPECT_TRUE(PathExists(kept + "\\someone-elses.txt"));
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
}

// Values registryChanges added go; keys it created go when nothing else is
// left in them, deepest first. Shared-use counts are never a product's values.
TEST_F(RemovalEntries, RemovesAddedValuesAndCreatedKeysThatAreEmpty) {
    const std::string created = std::string(kMachineTestKey) + "\\Created";
    const std::string deeper = created + "\\Deeper";
    const std::string shared = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
    const std::string sharedValue = scratch_.path() + "shared.dll";
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, deeper.c_str(), "Added", REG_SZ, "x", 2), ERROR_SUCCESS);
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, created.c_str(), "Other", REG_SZ, "theirs", 7), ERROR_SUCCESS);
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, shared.c_str(), sharedValue.c_str(), REG_DWORD, "\x01\0\0\0", 4),
              ERROR_SUCCESS);
    const auto value = [](const std::string& key, const std::string& name) {
        return "<deletion deletionType=\"RegistryValue\" deletionPath=\"HKEY_LOCAL_MACHINE\\" + key +
               "\" valueName=\"" + name + "\"/>";
    };

    Run(WriteDocument(DeletionEntry("RegistryKey", "HKEY_LOCAL_MACHINE\\" + created) +
                      DeletionEntry("RegistryKey", "HKEY_LOCAL_MACHINE\\" + deeper) + value(deeper, "Added") +
                      value(shared, sharedValue)));

    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, deeper));
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, created, "Other"), "theirs");
    EXPECT_EQ(ReadRegistryDword(HKEY_LOCAL_MACHINE, shared, sharedValue), 1u);
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, shared.c_str(), sharedValue.c_str());
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
}

// A value the installation wrote over gets its earlier type and data back,
// unless it no longer holds what the installation wrote: then it is someone
// else's. An entry whose earlier value cannot be read puts nothing back.
TEST_F(RemovalEntries, PutsBackValuesWrittenOverUnlessChangedSince) {
    const std::string key = std::string(kMachineTestKey) + "\\Replaced";
    const TRegistryValue earlier = TRegistryValue::String("", "%SystemRoot%\\x", REG_EXPAND_SZ);
    const TRegistryValue ours = TRegistryValue::String("", "C:\\Ours");
    struct {
        const char* name;
        std::optional<TRegistryValue> written;  // as the entry names it
        TRegistryValue now;                     // the value at removal
        bool putBack;
    } const cases[] = {
        {"unchanged", ours, ours, true},
        {"changed since", ours, TRegistryValue::String("", "C:\\Someone's"), false},
        {"changed type", ours, TRegistryValue::String("", "C:\\Ours", REG_EXPAND_SZ), false},
        {"written unknown", std::nullopt, TRegistryValue::Dword("", 7), true},
    };
    TUninstallRecord record;
    const TRegistryKey opened = CreateRegistryKey(HKEY_LOCAL_MACHINE, key);
    ASSERT_TRUE(opened);
    for (const auto& c : cases) {
        TRegistryValue now = c.now, before = earlier;
        now.Name = before.Name = c.name;
        std::optional<TRegistryValue> written = c.written;
        if (written) written->Name = c.name;
        ASSERT_TRUE(WriteRegistryValue(opened.get(), now));
        record.Append(TRecordEntry::ReplacedRegistryValue("HKEY_LOCAL_MACHINE\\" + key, before, written));
    }
    ASSERT_TRUE(WriteRegistryValue(opened.get(), TRegistryValue::String("garbled", "kept")));
    const std::string entries = record.Text().substr(UninstallRecordOpening().size()) +
                                "<deletion deletionType=\"ReplacedRegistryValue\" deletionPath=\"HKEY_LOCAL_MACHINE\\" +
                                key + "\" valueName=\"garbled\" earlierType=\"1\" earlierData=\"7X\"/>";

    Run(WriteDocument(entries));

    for (const auto& c : cases) {
        TRegistryValue expected = c.putBack ? earlier : c.now;
        expected.Name = c.name;
        EXPECT_EQ(ReadRegistryValue(opened.get(), c.name), expected) << c.name;
    }
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "garbled"), "kept");
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
}

// A value name with a tab, a line feed or a carriage return is recorded as the
// record writes it and removed under that very name; a reader would otherwise
// give back blanks and remove the value of the name with blanks.
TEST_F(RemovalEntries, RemovesValueNamesWithTabsAndLineEndsAsRecorded) {
    const std::string key = std::string(kMachineTestKey) + "\\Names";
    const std::string names[] = {"Tab\tName", "Line\nFeed", "Carriage\rReturn"};
    const std::string blankNames[] = {"Tab Name", "Line Feed", "Carriage Return"};
    TUninstallRecord record;
    for (const auto& name : names) {
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), REG_SZ, "ours", 5), ERROR_SUCCESS);
        record.AppendRegistryValue("HKEY_LOCAL_MACHINE\\" + key, name);
    }
    for (const auto& name : blankNames)
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), REG_SZ, "theirs", 7), ERROR_SUCCESS);
    const std::string entries = record.Text().substr(UninstallRecordOpening().size());

    Run(WriteDocument(entries));

    for (const auto& name : names) EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, name), "") << name;
    for (const auto& name : blankNames) EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, name), "theirs") << name;
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
}

// Deletion types other than file, registry key and directory, or none, remove nothing.
TEST_F(RemovalEntries, IgnoresOtherDeletionTypes) {
    const std::string file = scratch_.Write("readme.txt", "text");
    const std::string directory = scratch_.path() + "Empty";
    ASSERT_TRUE(CreateDirectoryA(directory.c_str(), nullptr));
    const std::string key = std::string(kMachineTestKey) + "\\Product";
    CreateMachineKey(key);

    Run(WriteDocument(DeletionEntry("registryvalue", RootedKey(key)) + DeletionEntry("RegistryValue", file) +
                      DeletionEntry("Folder", directory) + DeletionEntry("Files", file) + DeletionEntry("", file) +
                      "<deletion deletionPath=\"" + file + "\"/>" + "<remove deletionType=\"File\" deletionPath=\"" +
                      file + "\"/>"));

    EXPECT_TRUE(PathExists(file));
    EXPECT_TRUE(PathExists(directory));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, key));
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
}

}  // namespace
}  // namespace tarvo::test
