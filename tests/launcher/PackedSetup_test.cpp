// Setup programs made by scripts/pack (tests/launcher/packing.sh packs them),
// run from a download folder as a person or a deployment tool runs them: every
// box read and answered, full exit codes, and what they leave behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "PalmSetup.h"
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "launcher/PrivateFolder.h"
#include "support/DialogDriver.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The unpacking folders the launcher left in the temporary folder.
std::vector<std::string> UnpackingFoldersLeft() {
    std::vector<std::string> left;
    const std::string prefix = FromWide(launcher::kFolderPrefix);
    for (const auto& name : DirectoryEntries(GetTempFolder()))
        if (StartsWith(name, prefix)) left.push_back(name);
    return left;
}

struct TSetupRun {
    std::vector<TSeenBox> boxes;
    long exitCode = -1;
};

class PackedSetup : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateDirectoryA(downloads_.c_str(), nullptr)) << downloads_;
        ASSERT_TRUE(UnpackingFoldersLeft().empty());
    }
    void TearDown() override { EXPECT_TRUE(UnpackingFoldersLeft().empty()) << "an unpacking folder stayed"; }

    // The package, downloaded into a folder with a blank and accents, run with
    // these arguments from that folder; boxes answered with OK.
    TSetupRun Run(const std::string& package, const std::string& arguments) const {
        const std::string setup = downloads_ + "Setup " + package;
        CopyFileA((BinaryDirectory() + "launcher-packages\\" + package).c_str(), setup.c_str(), FALSE);
        TSetupRun run;
        TProgramUnderTest program(Quoted(setup) + " " + arguments, downloads_);
        if (!program.started()) return run;
        while (auto box = program.WaitForBox(30000)) {
            run.boxes.push_back(*box);
            program.Press("OK");
        }
        run.exitCode = program.WaitForExit(120000);
        return run;
    }

    TScratchDirectory scratch_;
    const std::string downloads_ = scratch_.path() + FromWide(L"T\x00e9l\x00e9" L"chargements de Zo\x00e9\\");
};

TEST_F(PackedSetup, ExitCodesAndTheCommandLinePassThrough) {
    for (const std::string code : {"0", "1602", "1603", "3010"}) {
        const std::string record = downloads_ + "arguments.txt";
        const TSetupRun run = Run("codes.exe", "--record " + Quoted(record) + " " + code + " \"two words\" /quiet");
        EXPECT_EQ(run.exitCode, std::stol(code));
        EXPECT_TRUE(run.boxes.empty());
        EXPECT_EQ(ReadFile(record), ExcludeTrailingPathDelimiter(downloads_) + "\ntwo words\n/quiet\n")
            << "the engine got other arguments or another working directory";
    }
}

TEST_F(PackedSetup, ASignedSetupStillFindsItsFilesAndRuns) {
    EXPECT_EQ(Run("signed.exe", "3010").exitCode, 3010);
}

// Downloads that must install nothing: the stand-in engine would record its run.
TEST_F(PackedSetup, DamagedDownloadsEndWith1603WithoutABoxWhenQuiet) {
    for (const std::string package : {"truncated.exe", "signed-truncated.exe", "damaged.exe", "evil.exe"}) {
        const std::string record = downloads_ + "ran.txt";
        const TSetupRun run = Run(package, "/quiet --record " + Quoted(record) + " 0");
        EXPECT_EQ(run.exitCode, 1603) << package;
        EXPECT_TRUE(run.boxes.empty()) << package << ": " << (run.boxes.empty() ? "" : run.boxes[0].text);
        EXPECT_EQ(GetFileAttributesA(record.c_str()), INVALID_FILE_ATTRIBUTES) << package << " ran the engine";
    }
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tides Demo"));
}

TEST_F(PackedSetup, AMemberThatLeavesTheFolderIsRefusedInABox) {
    const TSetupRun run = Run("evil.exe", "0");
    EXPECT_EQ(run.exitCode, 1603);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "Tarvo Setup");
    EXPECT_EQ(run.boxes[0].text,
              "This setup program holds a file whose name leads out of its folder: ..\\evil.dll\nNothing was installed.");
    EXPECT_EQ(GetFileAttributesA((GetTempFolder() + "evil.dll").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PackedSetup, ATruncatedDownloadSaysSoInABox) {
    const TSetupRun run = Run("truncated.exe", "");
    EXPECT_EQ(run.exitCode, 1603);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "This setup program is damaged: the file ends before the packed product does.\n"
                                 "Nothing was installed. Please download it again.");
}

TEST_F(PackedSetup, TheDemoProductInstallsQuietlyAndItsListEntryRemovesIt) {
    standin::TStandInSetup palm;
    palm.Users = {{"Alice"}};
    standin::InstallStandIn(palm);
    const std::string key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tides Demo";
    const std::string viewer = GetProgramFilesFolder() + "\\Vorlane Demo\\Tides\\TidesViewer.exe";

    const TSetupRun run = Run("demo.exe", "/quiet");

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_NE(GetFileAttributesA(viewer.c_str()), INVALID_FILE_ATTRIBUTES);
    const std::string removal = ReadRegistryString(HKEY_LOCAL_MACHINE, key, "UninstallString");
    ASSERT_FALSE(removal.empty()) << "no list entry";
    EXPECT_TRUE(StartsWith(removal, "\"" + GetSystemFolder())) << removal;

    // A removed conduit closes with the advice to restart HotSync.
    TProgramUnderTest uninstall(removal);
    const auto box = uninstall.WaitForBox(30000);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "Please restart HotSync to complete the removal of this product");
    uninstall.Press("OK");
    EXPECT_EQ(uninstall.WaitForExit(), 0);
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, key));
    EXPECT_EQ(GetFileAttributesA(viewer.c_str()), INVALID_FILE_ATTRIBUTES);
    standin::RemoveStandIn();
}

}  // namespace
}  // namespace tarvo::test
