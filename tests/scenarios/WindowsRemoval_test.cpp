// The removal as Windows starts it. Programs and Features is a 64-bit program:
// it runs the list entry's command as written, and sees the system folder of a
// 32-bit engine only under its real name, SysWOW64. After the next start
// nothing of the product is left, the engine copy and a counted library of the
// system folder included.
#include <windows.h>

#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "ScenarioSupport.h"
#include "base/FileBytes.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Windows Removal";
const std::string kProduct = "Windows Removal";
const std::string kLibrary = "tarvo-windows-removal.dll";

class WindowsRemoval : public testing::Test {
protected:
    void SetUp() override {
        PrepareMachineWithUser("Alice");
        product_.CopyBuilt("version_1_2_1_0.dll", kLibrary);
        product_.Write("readme.txt", "the product's notes");
        product_.Settings("<productName>" + kProduct +
                          "</productName><silentMode>true</silentMode>"
                          "<installationFile><fileName>readme.txt</fileName><destination>" +
                          kTarget +
                          "</destination></installationFile>"
                          "<installationFile><fileName>" +
                          kLibrary + "</fileName><destination>$SYSDIR</destination></installationFile>");
    }
    void TearDown() override {
        RemoveTree(kTarget);
        DeleteFileA(Library().c_str());
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, Library().c_str());
    }

    static std::string Library() { return JoinPath(GetSystemFolder(), kLibrary); }
    static std::string EngineCopy() { return JoinPath(GetSystemFolder(), "Tarvo.exe"); }
    static TSnapshotPlaces Places() { return {{kTarget}, {GetSystemFolder()}, InstallationKeys()}; }

    // What Windows does at its next start: the list of deletions and replacements is carried out.
    static void RestartPrefix() {
        ASSERT_TRUE(RunProgram(JoinPath(GetSystemFolder(), "wineboot.exe") + " -r").started);
    }

    // Starts the removal from the 64-bit Programs and Features and answers its boxes.
    static void RemoveAsWindowsDoes() {
        TProgramUnderTest starter("\"" + BinaryDirectory() + "programs_and_features.exe\" \"" + kProduct + "\"");
        ASSERT_TRUE(starter.started());
        TProgramUnderTest removal = TProgramUnderTest::StartedBy(starter.processId());
        ASSERT_TRUE(removal.started()) << "Programs and Features could not start " << StoredUninstallCommand(kProduct)
                                       << " (exit code " << starter.WaitForExit() << ")";
        const auto question = removal.WaitForBox();
        ASSERT_TRUE(question.has_value());
        ASSERT_TRUE(IsRemovalQuestion(*question)) << question->text;
        removal.Press(question->buttons.front());
        const auto box = removal.WaitForBox();
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->text, "Uninstall Successful.");
        removal.Press("OK");
        EXPECT_EQ(starter.WaitForExit(), 0);
    }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
};

TEST_F(WindowsRemoval, ProgramsAndFeaturesRemovesEverythingByTheNextStart) {
    const TMachineSnapshot before = TakeMachineSnapshot(Places());
    const TRun install = Install(product_);
    ASSERT_TRUE(install.boxes.empty()) << install.Texts();
    ASSERT_EQ(SharedDllCount(Library()), 1u);
    // Every path the list entry stores names the system folder where it lies.
    const std::string entry = ListEntryKey(kProduct);
    for (const char* value : {"UninstallString", "QuietUninstallString", "DisplayIcon"})
        EXPECT_TRUE(ContainsText(LowerCase(ReadRegistryString(HKEY_LOCAL_MACHINE, entry, value)),
                                 LowerCase(GetSystemFolder() + "\\")))
            << value;

    RemoveAsWindowsDoes();
    EXPECT_FALSE(FileExists(Library()));
    EXPECT_FALSE(SharedDllCount(Library()).has_value());
    RestartPrefix();
    EXPECT_FALSE(FileExists(EngineCopy()));
    ExpectMachineAsBefore(before, Places());
}

// An earlier 32-bit build named the system folder system32 in its document, its
// list entry and its counts: such an installation still goes whole.
TEST_F(WindowsRemoval, AnInstallationThatNamedSystem32GoesWhole) {
    if (!RunsUnderWow64()) GTEST_SKIP() << "the system folder has one name here";
    const TMachineSnapshot before = TakeMachineSnapshot(Places());
    const TRun install = Install(product_);
    ASSERT_TRUE(install.boxes.empty()) << install.Texts();

    char named[MAX_PATH] = {};
    const std::string redirected(named, GetSystemDirectoryA(named, MAX_PATH));
    const auto asEarlier = [&](const std::string& text) { return ReplaceText(text, GetSystemFolder(), redirected); };
    const std::string document = DocumentPath(kProduct);
    const std::optional<std::string> bytes = ReadFileBytes(document);
    ASSERT_TRUE(bytes.has_value());
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes->data()), bytes->size() / sizeof(wchar_t));
    const std::wstring lying = ToWide(GetSystemFolder());
    size_t renamed = 0;
    for (size_t at = text.find(lying); at != std::wstring::npos; at = text.find(lying, at + 1), ++renamed)
        text.replace(at, lying.size(), ToWide(redirected));
    ASSERT_GE(renamed, 1u) << "the document names no file of the system folder";
    ASSERT_TRUE(WriteFileBytes(document,
                               std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t))));
    const std::string entry = ListEntryKey(kProduct);
    const std::string command = asEarlier(StoredUninstallCommand(kProduct));
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, entry.c_str(), "UninstallString", REG_SZ, command.c_str(),
                              static_cast<DWORD>(command.size() + 1)),
              ERROR_SUCCESS);
    for (const std::string& counted : {Library(), EngineCopy()}) {
        const std::optional<DWORD> count = SharedDllCount(counted);
        ASSERT_TRUE(count.has_value()) << counted;
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, counted.c_str());
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, asEarlier(counted).c_str(), REG_DWORD, &*count,
                                  sizeof *count),
                  ERROR_SUCCESS);
    }

    RemoveSuccessfully(StoredUninstallCommand(kProduct));
    EXPECT_FALSE(FileExists(Library()));
    RestartPrefix();
    EXPECT_FALSE(FileExists(EngineCopy()));
    ExpectMachineAsBefore(before, Places());
}

}  // namespace
}  // namespace tarvo::test
