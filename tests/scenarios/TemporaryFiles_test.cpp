// The temporary files of a run (the registry file regedit imports, the copies
// of replaced files) against a user who plants or swaps files in the
// temporary folder, and what a killed run leaves there.
#include <windows.h>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "PlantedLinks.h"
#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Temporary";
const std::string kVictim = "C:\\Tarvo Temporary Victim";
constexpr char kProduct[] = "Temporary Product";
constexpr char kProductKey[] = "Software\\Tarvo Temporary";
constexpr char kIntruderKey[] = "Software\\Tarvo Intruder";

std::string RegistryText(const char* key, const char* value) {
    return std::string("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\") + key + "]\r\n\"Value\"=\"" + value + "\"\r\n";
}

// The run folders below the temporary folder.
std::vector<std::string> RunFolders() {
    std::vector<std::string> folders;
    for (const auto& name : DirectoryEntries(GetTempFolder()))
        if (StartsWith(name, "TarvoRun-")) folders.push_back(GetTempFolder() + name);
    return folders;
}

class TemporaryFiles : public testing::Test {
protected:
    void SetUp() override {
        product_.Write("notes.txt", "the product's notes");
        product_.Write("values.reg", RegistryText(kProductKey, "the product's"));
        product_.Settings(std::string("<productName>") + kProduct +
                          "</productName><silentMode>true</silentMode>"
                          "<installationFile><fileName>notes.txt</fileName><destination>" +
                          kTarget +
                          "</destination></installationFile>"
                          "<registryChanges><registryFile><fileName>values.reg</fileName></registryFile>"
                          "</registryChanges>");
    }
    void TearDown() override {
        if (!RemoveLinks(links_)) return;
        RemoveTree(kTarget);
        RemoveTree(kVictim);
        DeleteRegistryTree(HKEY_CURRENT_USER, kProductKey);
        DeleteRegistryTree(HKEY_CURRENT_USER, kIntruderKey);
    }

    TProductFolder product_;
    std::vector<std::string> links_;
    TMachineKept machine_{{kProduct}};
};

// The names earlier builds used, planted as links to someone else's file, and
// a folder a killed run left (with a link inside it to someone else's folder):
// nothing is written through the links, and the leftover goes with the next run.
TEST_F(TemporaryFiles, PlantedNamesAreNotUsedAndAKilledRunsFolderGoes) {
    ASSERT_TRUE(CreateDirectoryA(kVictim.c_str(), nullptr));
    WriteFile(kVictim + "\\victim.txt", "someone else's file");
    const std::string planted = GetTempFolder() + "tmpRegEntry.reg";
    links_.push_back(planted);
    ASSERT_TRUE(PlantLink(planted, kVictim + "\\victim.txt"));
    const std::string leftover = GetTempFolder() + "TarvoRun-0123456789abcdef";
    ASSERT_TRUE(CreateDirectoryA(leftover.c_str(), nullptr));
    WriteFile(leftover + "\\0.bak", "a killed run's copy");
    links_.push_back(leftover + "\\linked");
    ASSERT_TRUE(PlantLink(leftover + "\\linked", kVictim));
    const TMachineSnapshot before = TakeContentSnapshot({kVictim});

    const TRun install = Install(product_);
    ASSERT_TRUE(install.boxes.empty()) << install.Texts();

    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kProductKey, "Value"), "the product's");
    EXPECT_FALSE(FileExists(leftover + "\\0.bak"));
    ExpectContentsAsBefore(before, {kVictim});
    // Only the leftover's link is left of it: a link is never followed or taken for a folder.
    for (const auto& folder : RunFolders()) EXPECT_EQ(folder, leftover);
    RemoveLink(leftover + "\\linked");
    RemoveDirectoryA(leftover.c_str());

    RemoveSuccessfully(StoredUninstallCommand(kProduct));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kProductKey));
    EXPECT_TRUE(RunFolders().empty());
}

// Another process of the user's watches the temporary folder and, as soon as
// the registry file shows, tries to put its own values in its place: by
// writing over it, by moving its own file over it, and by deleting it and
// writing its own. Whatever it manages, its values never reach the registry.
TEST_F(TemporaryFiles, ASwappedRegistryFileIsNeverImported) {
    const std::string intruder = product_.Write("intruder.reg", RegistryText(kIntruderKey, "the intruder's"));
    std::atomic<bool> done{false};
    std::atomic<int> seen{0};
    std::thread watcher([&] {
        const std::string text = RegistryText(kIntruderKey, "the intruder's");
        while (!done) {
            for (const auto& folder : RunFolders()) {
                const std::string file = folder + "\\tmpRegEntry.reg";
                if (!FileExists(file)) continue;
                ++seen;
                const std::string copy = folder + "\\intruder.reg";
                CopyFileA(intruder.c_str(), copy.c_str(), FALSE);
                MoveFileExA(copy.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING);
                const TFileHandle over(CreateFileA(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                   nullptr, OPEN_EXISTING, 0, nullptr));
                DWORD written = 0;
                if (over) ::WriteFile(over.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
                if (DeleteFileA(file.c_str())) WriteFile(file, text);
            }
        }
    });
    const TRun install = Install(product_);
    done = true;
    watcher.join();

    EXPECT_GT(seen.load(), 0) << "the registry file was never seen: the test proves nothing";
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kIntruderKey));
    ASSERT_TRUE(install.boxes.empty()) << install.Texts();
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kProductKey, "Value"), "the product's");
    RemoveSuccessfully(StoredUninstallCommand(kProduct));
}

}  // namespace
}  // namespace tarvo::test
