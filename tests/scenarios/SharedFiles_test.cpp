// Files that are not the product's alone, installed and removed by Tarvo.exe:
// libraries of the system directory in other versions, and one file that two
// products install.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/FileVersions.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Shared";

class SharedFiles : public testing::Test {
protected:
    void TearDown() override {
        for (const auto& path : systemFiles_) {
            DeleteFileA(path.c_str());
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, path.c_str());
        }
        RemoveTree(kTarget);
    }
    // A library of the system directory that another program put there, uncounted.
    std::string PlaceSystemLibrary(const std::string& name, const std::string& built) {
        const std::string path = JoinPath(GetSystemFolder(), name);
        systemFiles_.push_back(path);
        EXPECT_TRUE(CopyFileA((BinaryDirectory() + built).c_str(), path.c_str(), FALSE));
        return path;
    }
    static TFileVersion Version(const std::string& built) { return GetFileVersion(BinaryDirectory() + built); }

    std::vector<std::string> systemFiles_;
    TMachineKept machine_{{"Shared Older", "Shared One", "Shared Two"}};
};

// The product ships version 1.2.1.0 of two libraries of the system directory:
// 1.10 stays, 1.2.0.5 gives way. Both may serve the programs that put them
// there, so the removal leaves both. A file of the user's where the product
// puts its own is not taken away either.
TEST_F(SharedFiles, ANewerLibrarySurvivesAnOlderProductAndItsRemoval) {
    const std::string newer = PlaceSystemLibrary("tarvo-shared-newer.dll", "version_1_10_0_0.dll");
    const std::string older = PlaceSystemLibrary("tarvo-shared-older.dll", "version_1_2_0_5.dll");
    const std::string mine = kTarget + "\\notes.txt";
    ASSERT_EQ(SHCreateDirectoryExA(nullptr, kTarget.c_str(), nullptr), ERROR_SUCCESS);
    WriteFile(mine, "mine");
    TProductFolder product;
    product.CopyBuilt("version_1_2_1_0.dll", "tarvo-shared-newer.dll");
    product.CopyBuilt("version_1_2_1_0.dll", "tarvo-shared-older.dll");
    product.Write("notes.txt", "the product's notes");
    product.Settings(
        "<productName>Shared Older</productName><silentMode>true</silentMode>"
        "<installationFile><fileName>tarvo-shared-newer.dll</fileName><destination>$SYSDIR</destination>"
        "</installationFile>"
        "<installationFile><fileName>tarvo-shared-older.dll</fileName><destination>$SYSDIR</destination>"
        "</installationFile>"
        "<installationFile><fileName>notes.txt</fileName><destination>" +
        kTarget + "</destination></installationFile>");

    const TRun install = Install(product);
    ASSERT_TRUE(install.boxes.empty()) << install.Texts();
    EXPECT_EQ(GetFileVersion(newer), Version("version_1_10_0_0.dll"));
    EXPECT_EQ(GetFileVersion(older), Version("version_1_2_1_0.dll"));
    for (const auto& path : {newer, older, mine}) EXPECT_EQ(SharedDllCount(path), 2u) << path;

    RemoveSuccessfully(StoredUninstallCommand("Shared Older"));

    EXPECT_EQ(GetFileVersion(newer), Version("version_1_10_0_0.dll"));
    EXPECT_EQ(GetFileVersion(older), Version("version_1_2_1_0.dll"));
    EXPECT_TRUE(FileExists(mine));
    for (const auto& path : {newer, older, mine}) EXPECT_EQ(SharedDllCount(path), 1u) << path;
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, ListEntryKey("Shared Older")));
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, mine.c_str());
}

// Two products put the same file in the same place: the first removal leaves
// it to the other product, the second takes it.
TEST_F(SharedFiles, TwoProductsShareAFileUntilTheLastIsRemoved) {
    const std::string common = kTarget + "\\Common\\common.dat";
    TProductFolder first, second;
    for (const auto* product : {&first, &second}) {
        const std::string name = product == &first ? "Shared One" : "Shared Two";
        product->Write("common.dat", "shared");
        product->Settings("<productName>" + name +
                          "</productName><silentMode>true</silentMode>"
                          "<installationFile><fileName>common.dat</fileName><destination>" +
                          kTarget + "\\Common</destination></installationFile>");
        const TRun install = Install(*product);
        ASSERT_TRUE(install.boxes.empty()) << install.Texts();
    }
    EXPECT_EQ(SharedDllCount(common), 2u);

    RemoveSuccessfully(StoredUninstallCommand("Shared One"));
    EXPECT_EQ(ReadFile(common), "shared");
    EXPECT_EQ(SharedDllCount(common), 1u);

    RemoveSuccessfully(StoredUninstallCommand("Shared Two"));
    EXPECT_FALSE(FileExists(common));
    EXPECT_EQ(SharedDllCount(common), std::nullopt);
}

// Installed again over itself, the product finds its own files: they take over
// the uses of its last installation, so its removal still takes them away.
TEST_F(SharedFiles, AProductInstalledAgainStillGoesWithItsRemoval) {
    const std::string library = JoinPath(GetSystemFolder(), "tarvo-shared-again.dll");
    const std::string notes = kTarget + "\\notes.txt";
    systemFiles_.push_back(library);
    TProductFolder product;
    product.CopyBuilt("version_1_2_1_0.dll", "tarvo-shared-again.dll");
    product.Write("notes.txt", "the product's notes");
    product.Settings(
        "<productName>Shared One</productName><silentMode>true</silentMode>"
        "<installationFile><fileName>tarvo-shared-again.dll</fileName><destination>$SYSDIR</destination>"
        "</installationFile>"
        "<installationFile><fileName>notes.txt</fileName><destination>" +
        kTarget + "</destination></installationFile>");
    for (int run = 0; run < 2; ++run) {
        const TRun install = Install(product);
        ASSERT_TRUE(install.boxes.empty()) << install.Texts();
    }
    EXPECT_EQ(SharedDllCount(library), 1u);
    EXPECT_EQ(SharedDllCount(notes), std::nullopt);
    EXPECT_TRUE(FileExists(DocumentPath("Shared One", 1)));

    RemoveSuccessfully(StoredUninstallCommand("Shared One"));

    EXPECT_FALSE(FileExists(library));
    EXPECT_FALSE(FileExists(notes));
    EXPECT_EQ(SharedDllCount(library), std::nullopt);
}

}  // namespace
}  // namespace tarvo::test
