// Tarvo.exe on a product whose installation fails half-way: the person is told
// why, the run ends with an error, and the machine is as it was before.
#include <gtest/gtest.h>

#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Rolled";
constexpr char kProduct[] = "Rolled Product";
constexpr char kSelfRegistrationKey[] = "Software\\TarvoTests\\SelfRegistration";

class Rollback : public testing::Test {
protected:
    // The key goes with its Fail value, which would otherwise outlast this test, and with the
    // record of calls that other tests read.
    void TearDown() override {
        RemoveTree(kTarget);
        DeleteRegistryTree(HKEY_CURRENT_USER, kSelfRegistrationKey);
    }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
};

TEST_F(Rollback, AFailingRegistrationUndoesTheFilesBeforeIt) {
    // The folder and the notes exist before the installation, so the rollback has to bring back
    // the replaced text and must not delete this folder along with the new ones.
    ASSERT_TRUE(CreateDirectoryA(kTarget.c_str(), nullptr));
    const std::string notes = kTarget + "\\notes.txt";
    WriteFile(notes, "the user's own notes");
    product_.Write("notes.txt", "the product's notes");
    product_.Write("readme.txt", "read me");
    product_.CopyBuilt("selfregistering.dll", "plugin.dll");
    const DWORD fail = 1;
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kSelfRegistrationKey, "Fail", REG_DWORD, &fail, sizeof fail),
              ERROR_SUCCESS);
    // The DLL comes last, so two files precede the failure: one replaces the user's notes, the
    // other needs two new folder levels, Docs and Docs\Deep.
    product_.Settings(std::string("<productName>") + kProduct +
                      "</productName><silentMode>true</silentMode>"
                      "<installationFile><fileName>notes.txt</fileName><destination>" +
                      kTarget +
                      "</destination></installationFile>"
                      "<installationFile><fileName>readme.txt</fileName><destination>" +
                      kTarget +
                      "\\Docs\\Deep</destination></installationFile>"
                      "<installationFile><fileName>plugin.dll</fileName><destination>" +
                      kTarget + "\\Plugins</destination><registerDll>true</registerDll></installationFile>");

    const TRun install = Install(product_);

    ASSERT_EQ(install.boxes.size(), 1u) << install.Texts();
    EXPECT_NE(install.boxes[0].text.find("Unable to load dll for registration"), std::string::npos) << install.Texts();
    EXPECT_NE(install.exitCode, 0);
    // The whole listing is compared, so anything left beside the notes fails here without being
    // named.
    EXPECT_EQ(DirectoryEntries(kTarget), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(ReadFile(notes), "the user's own notes");
    // False means that no count exists at all; a count of 0 would still be a value and fail.
    EXPECT_FALSE(SharedDllCount(notes));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, ListEntryKey(kProduct)));
    EXPECT_FALSE(FileExists(DocumentPath(kProduct)));
    // The DLL whose registration failed is expected to be unregistered as well, which shows in the
    // calls recorded under this key.
    EXPECT_NE(ReadRegistryString(HKEY_CURRENT_USER, kSelfRegistrationKey, "Calls").find("DllUnregisterServer"),
              std::string::npos);
}

}  // namespace
}  // namespace tarvo::test
