// Tarvo.exe on products whose settings or surroundings would have it damage
// what is not its own: outside input in a command line, another program's
// entry in the list of installed programs, comments and broken documents.
#include <gtest/gtest.h>

#include "PalmSetup.h"
#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Guarded";
constexpr char kProduct[] = "Guarded Product";

class InstallGuards : public testing::Test {
protected:
    void TearDown() override {
        RemoveTree(kTarget);
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, "Software\\TarvoGuarded");
    }
    // A silent product of one desktop file and what the body adds.
    void Settings(const std::string& body) const {
        product_.Write("readme.txt", "read me");
        product_.Settings(std::string("<productName>") + kProduct +
                          "</productName><silentMode>true</silentMode>"
                          "<installationFile><fileName>readme.txt</fileName><destination>" +
                          kTarget + "</destination></installationFile>" + body);
    }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
};

// A user name is outside input: with quotes of its own it still reaches the
// program as one argument and adds none.
TEST_F(InstallGuards, AHotSyncUserNameWithQuotesReachesTheProgramAsOneArgument) {
    const std::string bob = "Bob\" /viewer \"C:\\evil.exe";
    standin::TStandInSetup setup;
    setup.Users = {{"Alice"}, {bob, 0, "BobData"}};
    standin::InstallStandIn(setup);
    product_.CopyBuilt("exit_with.exe", "viewer.exe");
    product_.Write("app.prc", "handheld");
    const std::string record = product_.path() + "arguments.txt";
    Settings(
        "<installationFile><fileName>app.prc</fileName><destination>$PALM_DEVICE</destination></installationFile>"
        "<installationFile><fileName>viewer.exe</fileName><destination>" +
        kTarget +
        "</destination>"
        "<executeAfterInstallation><parameters>--record \"" +
        record +
        "\" 0 {?username?}</parameters>"
        "</executeAfterInstallation></installationFile>");

    const TRun install = Install(product_);

    EXPECT_TRUE(install.boxes.empty()) << install.Texts();
    const std::vector<std::string> lines = SplitLines(ReadFile(record));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), std::vector<std::string>{"Alice," + bob});
    EXPECT_TRUE(standin::RemoveStandIn().empty());
}

// Another program's entry under the product's name stops the installation before
// anything is changed; an entry Tarvo wrote for this product lets it install again.
TEST_F(InstallGuards, AnotherProgramsListEntryStopsTheInstallation) {
    Settings("");
    const std::string key = ListEntryKey(kProduct);
    const std::string foreign = "C:\\Program Files\\Other\\uninstall.exe /S";
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), "UninstallString", REG_SZ, foreign.c_str(),
                              static_cast<DWORD>(foreign.size() + 1)),
              ERROR_SUCCESS);

    const TRun refused = Install(product_);

    ASSERT_EQ(refused.boxes.size(), 1u) << refused.Texts();
    EXPECT_EQ(refused.boxes[0].text, "Another program is already installed under the name \"Guarded Product\".");
    EXPECT_EQ(refused.boxes[0].caption, "Installation Aborted");
    EXPECT_EQ(refused.boxes[0].icon, "error");
    EXPECT_EQ(refused.exitCode, 1603);
    EXPECT_FALSE(DirectoryExists(kTarget));
    EXPECT_FALSE(FileExists(DocumentPath(kProduct)));
    EXPECT_FALSE(FileExists(JoinPath(GetSystemFolder(), "Tarvo.exe")));
    EXPECT_EQ(StoredUninstallCommand(kProduct), foreign);

    DeleteRegistryTree(HKEY_LOCAL_MACHINE, key);
    for (int number = 0; number < 2; ++number) {
        const TRun install = Install(product_);
        EXPECT_TRUE(install.boxes.empty()) << install.Texts();
        EXPECT_EQ(StoredUninstallCommand(kProduct),
                  "\"" + JoinPath(GetSystemFolder(), "Tarvo.exe") + "\" /u \"" + DocumentPath(kProduct, number) + "\"");
    }
}

// A comment among the registry changes is no registry value.
TEST_F(InstallGuards, ACommentAmongTheRegistryChangesIsNoSetting) {
    Settings(
        "<registryChanges>\r\n  <!-- the vendor's key -->\r\n"
        "  <value><rootKey>HKEY_LOCAL_MACHINE</rootKey><hivePath>Software\\TarvoGuarded</hivePath>"
        "<Name>Level</Name><valueType>stringValue</valueType><stringValue>high</stringValue></value>\r\n"
        "</registryChanges>");

    const TRun install = Install(product_);

    EXPECT_TRUE(install.boxes.empty()) << install.Texts();
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, "Software\\TarvoGuarded", "Level"), "high");
}

// A settings document that is not well-formed: the box says where it breaks.
TEST_F(InstallGuards, AnXmlErrorNamesItsLine) {
    product_.Write("settings.xml",
                   "<s>\r\n  <productName>Guarded Product</productName>\r\n  <silentMode>true</silent>\r\n</s>\r\n");

    const TRun refused = Install(product_);

    ASSERT_EQ(refused.boxes.size(), 1u) << refused.Texts();
    EXPECT_TRUE(
        StartsWith(refused.boxes[0].text, "The installer setting file was unable to load.  \n\rLine 3, column "))
        << refused.boxes[0].text;
    EXPECT_EQ(refused.boxes[0].caption, "Installation Aborted");
    EXPECT_FALSE(DirectoryExists(kTarget));
}

}  // namespace
}  // namespace tarvo::test
