// A product installed, installed again over itself and removed once, by
// Tarvo.exe run for real: the machine is as it was before, whatever the
// product made (nested folders, a path longer than the system's limit, a file
// made read-only since, shortcut folders, registry values and keys, a file
// queued for the handheld).
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "PalmSetup.h"
#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo NoTrace";
constexpr char kProduct[] = "No Trace";
constexpr char kValuesKey[] = "Software\\TarvoNoTrace";

std::string Value(const std::string& root, const std::string& path, const std::string& name, const std::string& data) {
    return "<value><rootKey>" + root + "</rootKey><hivePath>" + path + "</hivePath><Name>" + name +
           "</Name><valueType>stringValue</valueType><stringValue>" + data + "</stringValue></value>";
}

std::string File(const std::string& name, const std::string& destination, const std::string& more = "") {
    return "<installationFile><fileName>" + name + "</fileName><destination>" + destination + "</destination>" + more +
           "</installationFile>";
}

class NoTrace : public testing::Test {
protected:
    void SetUp() override { PrepareMachineWithUser("Alice"); }
    void TearDown() override {
        RemoveTree(kTarget);
        DeleteRegistryTree(HKEY_CURRENT_USER, kValuesKey);
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, kValuesKey);
        RemoveTree(JoinPath(GetProgramsFolder(), "Tarvo NoTrace"));
        standin::RemoveStandIn();
    }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
};

TEST_F(NoTrace, InstalledTwiceAndRemovedOnceTheProductLeavesTheMachineAsItWas) {
    // Six levels of 50 characters below the target: well past 260.
    std::string longFolder = kTarget + "\\Long";
    for (char c = 'a'; c < 'g'; ++c) longFolder += "\\" + std::string(50, c);
    product_.Write("app.txt", "app");
    product_.Write("locked.txt", "made read-only later");
    product_.Write("long.txt", "far down");
    product_.Write("app.prc", "handheld");
    product_.Write("values.reg",
                   "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\TarvoNoTrace\\FromFile\\Deeper]\r\n"
                   "\"Imported\"=\"yes\"\r\n@=\"default\"\r\n");
    product_.Settings(std::string("<productName>") + kProduct +
                      "</productName><silentMode>true</silentMode>"
                      "<defaultPCInstallationPath>" +
                      kTarget +
                      "\\Vendor\\Product</defaultPCInstallationPath>"
                      "<shortCutDefaults><defaultShortCutPath>Tarvo NoTrace\\Vendor App</defaultShortCutPath>"
                      "</shortCutDefaults>" +
                      File("app.txt", "$USERINSTALLDIR\\Deep\\Deeper",
                           "<shortCut><description>No Trace App</description></shortCut>") +
                      File("locked.txt", "$USERINSTALLDIR") + File("long.txt", longFolder) +
                      File("app.prc", "$PALM_DEVICE") +
                      "<registryChanges><registryFile><fileName>values.reg</fileName></registryFile>" +
                      Value("HKEY_CURRENT_USER", std::string(kValuesKey) + "\\Deep\\Key", "Setting", "one") +
                      Value("HKEY_LOCAL_MACHINE", kValuesKey, "Machine", "two") + "</registryChanges>");
    TSnapshotPlaces places{{GetProgramsFolder(), GetDesktopFolder(), standin::StandInHotSyncDirectory(), kTarget},
                           {"C:\\", GetSystemFolder()},
                           {{HKEY_CURRENT_USER, kValuesKey}, {HKEY_LOCAL_MACHINE, kValuesKey}}};
    for (const auto& key : InstallationKeys()) places.Keys.push_back(key);
    const TMachineSnapshot before = TakeMachineSnapshot(places);
    const std::string installed = kTarget + "\\Vendor\\Product\\Deep\\Deeper\\app.txt";
    const std::string queued = standin::InstallQueueDirectory("Alice") + "\\app.prc";

    for (int run = 0; run < 2; ++run) {
        const TRun install = Install(product_);
        ASSERT_TRUE(install.boxes.empty()) << install.Texts();
        ASSERT_EQ(install.exitCode, 0);
    }
    ASSERT_TRUE(FileExists(installed));
    ASSERT_TRUE(FileExists(JoinPath(longFolder, "long.txt")));
    ASSERT_TRUE(FileExists(queued));
    ASSERT_EQ(ReadRegistryString(HKEY_CURRENT_USER, std::string(kValuesKey) + "\\FromFile\\Deeper", "Imported"), "yes");
    const std::string locked = kTarget + "\\Vendor\\Product\\locked.txt";
    ASSERT_TRUE(SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY));
    // One document, one entry naming it, one use of the engine copy.
    EXPECT_FALSE(FileExists(DocumentPath(kProduct, 0)));
    EXPECT_TRUE(FileExists(DocumentPath(kProduct, 1)));
    EXPECT_NE(StoredUninstallCommand(kProduct).find(DocumentPath(kProduct, 1)), std::string::npos);
    EXPECT_EQ(SharedDllCount(JoinPath(GetSystemFolder(), "Tarvo.exe")), 1u);

    RemoveSuccessfully(StoredUninstallCommand(kProduct));

    ExpectMachineAsBefore(before, places);
    EXPECT_EQ(SharedDllCount(JoinPath(GetSystemFolder(), "Tarvo.exe")), std::nullopt);
    EXPECT_NE(PendingOperations().find("Tarvo.exe"), std::string::npos);
}

// A value the installation found is not the product's: it stays with the key
// it lies in, with the data it had before, while the value the product added
// goes. A queued file that HotSync has taken meanwhile is simply gone.
TEST_F(NoTrace, WhatWasThereBeforeStays) {
    const std::string key = std::string(kValuesKey) + "\\Kept";
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), "Setting", REG_SZ, "mine", 5), ERROR_SUCCESS);
    product_.Write("app.txt", "app");
    product_.Write("app.prc", "handheld");
    product_.Settings(std::string("<productName>") + kProduct + "</productName><silentMode>true</silentMode>" +
                      File("app.txt", kTarget) + File("app.prc", "$PALM_DEVICE") + "<registryChanges>" +
                      Value("HKEY_CURRENT_USER", key, "Setting", "product's") +
                      Value("HKEY_CURRENT_USER", key, "Added", "product's") + "</registryChanges>");
    const TRun install = Install(product_);
    ASSERT_TRUE(install.boxes.empty()) << install.Texts();
    ASSERT_TRUE(DeleteFileA((standin::InstallQueueDirectory("Alice") + "\\app.prc").c_str()));  // HotSync took it

    RemoveSuccessfully(StoredUninstallCommand(kProduct));

    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, key, "Setting"), "mine");
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, key, "Added"), "");
    EXPECT_FALSE(FileExists(kTarget + "\\app.txt"));
}

}  // namespace
}  // namespace tarvo::test
