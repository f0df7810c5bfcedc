// Setup programs made by scripts/pack (tests/launcher/packing.sh packs them),
// run from a download folder as a person or a deployment tool runs them: every
// box read and answered, full exit codes, and what they leave behind.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "PalmSetup.h"
#include "base/PrivateTempFolder.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "support/DialogDriver.h"
#include "support/TestSupport.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

const std::string kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const std::string kTarget = "C:\\Tarvo Packed";

// The unpacking folders a packed run left in the temporary folder.
std::vector<std::string> UnpackingFoldersLeft() {
    std::vector<std::string> left;
    const std::string prefix = kUnpackingFolderPrefix;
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
    void TearDown() override {
        EXPECT_TRUE(UnpackingFoldersLeft().empty()) << "an unpacking folder stayed";
        // What a packed product installed goes with its list entry, unattended.
        for (const char* product : {"Packed Restart", "Packed Wizard", "Packed Many"}) {
            const std::string removal =
                ReadRegistryString(HKEY_LOCAL_MACHINE, kUninstallKey + product, "QuietUninstallString");
            if (!removal.empty()) TProgramUnderTest(removal).WaitForExit(60000);
        }
        RemoveTree(kTarget);
    }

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
    const std::string downloads_ = scratch_.path() + FromWide(
                                                         L"T\x00e9l\x00e9"
                                                         L"chargements de Zo\x00e9\\");
};

// The run is the engine's own, with the setup program's command line: its exit
// codes, its log where /log puts it, its reading of the packed settings.
TEST_F(PackedSetup, ExitCodesAndTheCommandLinePassThrough) {
    const struct {
        std::string package;
        std::string arguments;
        long exitCode;
        std::string logged;
    } cases[] = {
        {"signed.exe", "/norestart", 3010, "Not restarting (/norestart)"},
        {"restart.exe", "/norestart", 3010, "Not restarting (/norestart)"},
        {"broken.exe", "", 1603, "The installer setting file was unable to load."},
        {"demo.exe", "/nosuchswitch", 1639, "/nosuchswitch"},
        // A refused program says why, where its boxes would have gone.
        {"truncated.exe", "", 1603, "the file ends before the packed product does"},
        {"damaged.exe", "", 1603, "This setup program is damaged"},
        {"evil.exe", "", 1603, "leads out of its folder: ..\\evil.dll"},
        // The usage names the setup program as the person has it.
        {"demo.exe", "/?", 0, "Setup demo.exe [/quiet] [/norestart]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        const std::string log = downloads_ + "run log.txt";
        DeleteFileA(log.c_str());
        const TSetupRun run = Run(c.package, "/quiet " + c.arguments + " /log " + Quoted(log));
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.boxes.empty());
        EXPECT_NE(ReadFile(log).find(c.logged), std::string::npos) << ReadFile(log);
    }
    // The first installation, a signed one, kept the signed engine copy it
    // carries (packing.sh verified its signature) for the removal.
    EXPECT_EQ(ReadFile(GetSystemFolder() + "\\Tarvo.exe"),
              ReadFile(BinaryDirectory() + "launcher-packages\\signed-engine-copy.exe"));
    EXPECT_TRUE(FileExists(kTarget + "\\tides.txt") || FileExists(kTarget + "\\data\\tides.txt"));
}

// What Windows shows of the setup program (its properties, the elevation
// prompt) is the product's: its version resource and an icon.
TEST(PackedIdentity, TheSetupProgramShowsTheProductsNameVersionAndIcon) {
    const std::string setup = BinaryDirectory() + "launcher-packages\\restart.exe";
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(setup.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(setup.c_str(), 0, size, block.data()));
    const auto text = [&](const std::string& name) {
        char* value = nullptr;
        UINT length = 0;
        const std::string path = "\\StringFileInfo\\040904b0\\" + name;
        if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
            return std::string();
        return std::string(value, length > 0 ? length - 1 : 0);
    };
    EXPECT_EQ(text("ProductName"), "Packed Restart");
    EXPECT_EQ(text("CompanyName"), "Tarvo Tests");
    EXPECT_EQ(text("FileDescription"), "Packed Restart Setup");
    EXPECT_EQ(text("ProductVersion"), "3.2.0");
    EXPECT_EQ(text("OriginalFilename"), "restart.exe");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, (3u << 16) | 2u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(ExtractIconExA(setup.c_str(), -1, nullptr, nullptr, 0), 1u);
}

TEST_F(PackedSetup, CancelInTheWizardEndsWith1602AndInstallsNothing) {
    const std::string setup = downloads_ + "Setup wizard.exe";
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "launcher-packages\\wizard.exe").c_str(), setup.c_str(), FALSE));
    TProgramUnderTest program(Quoted(setup), downloads_);
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program.WaitForExit(), 1602);
    EXPECT_FALSE(DirectoryExists(kTarget));
}

// A run killed while it installs leaves its unpacked product and the lock
// beside it: the next run of any setup program or of the engine takes both
// away, beside a live run whose folder it leaves as it is.
TEST_F(PackedSetup, AKilledRunsFolderGoesWithTheNextRunAndALiveRunsStays) {
    const std::string setup = downloads_ + "Setup wizard.exe";
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "launcher-packages\\wizard.exe").c_str(), setup.c_str(), FALSE));
    const std::vector<std::string> before = UnpackingFoldersLeft();
    TProgramUnderTest live(Quoted(setup), downloads_);
    TWizardDriver wizard(live.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    const std::vector<std::string> ofTheLiveRun = UnpackingFoldersLeft();
    ASSERT_GT(ofTheLiveRun.size(), before.size());
    for (const std::string& engine : {setup, BinaryDirectory() + "Tarvo.exe"}) {
        SCOPED_TRACE(engine);
        {
            // Another run finds the live one and says so; it is killed at its box.
            TProgramUnderTest killed(Quoted(setup), downloads_);
            ASSERT_TRUE(killed.WaitForBox(30000));
            EXPECT_EQ(killed.WaitForExit(0), -1);
        }
        ASSERT_GT(UnpackingFoldersLeft().size(), ofTheLiveRun.size()) << "the killed run left nothing";
        // Refused beside the live run, it cleans all the same.
        TProgramUnderTest next(Quoted(engine) + " /quiet", downloads_);
        EXPECT_EQ(next.WaitForExit(60000), 1618);
        EXPECT_EQ(UnpackingFoldersLeft(), ofTheLiveRun);
    }
    wizard.Click(idBtnCancel);
    EXPECT_EQ(live.WaitForExit(), 1602);
    EXPECT_EQ(UnpackingFoldersLeft(), before);
}

// Downloads that must install nothing.
TEST_F(PackedSetup, DamagedDownloadsEndWith1603WithoutABoxWhenQuiet) {
    const std::string defaultLog = "C:\\vlinstall.log";
    for (const std::string package : {"truncated.exe", "signed-truncated.exe", "damaged.exe", "evil.exe"}) {
        DeleteFileA(defaultLog.c_str());
        const TSetupRun run = Run(package, "/quiet /norestart");
        EXPECT_EQ(run.exitCode, 1603) << package;
        EXPECT_TRUE(run.boxes.empty()) << package << ": " << (run.boxes.empty() ? "" : run.boxes[0].text);
        // The reason goes to the log /quiet always writes.
        EXPECT_NE(ReadFile(defaultLog).find("Nothing was installed"), std::string::npos) << package;
    }
    DeleteFileA(defaultLog.c_str());
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey + "Tides Demo"));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey + "Packed Restart"));
    EXPECT_FALSE(DirectoryExists(GetProgramFilesFolder() + "\\Vorlane Demo"));
}

TEST_F(PackedSetup, AMemberThatLeavesTheFolderIsRefusedInABox) {
    const TSetupRun run = Run("evil.exe", "");
    EXPECT_EQ(run.exitCode, 1603);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "Tarvo Setup");
    EXPECT_EQ(
        run.boxes[0].text,
        "This setup program holds a file whose name leads out of its folder: ..\\evil.dll\nNothing was installed.");
    EXPECT_EQ(GetFileAttributesA((GetTempFolder() + "evil.dll").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PackedSetup, ATruncatedDownloadSaysSoInABox) {
    const TSetupRun run = Run("truncated.exe", "");
    EXPECT_EQ(run.exitCode, 1603);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text,
              "This setup program is damaged: the file ends before the packed product does.\n"
              "Nothing was installed. Please download it again.");
}

TEST_F(PackedSetup, TheDemoProductInstallsQuietlyAndItsListEntryRemovesIt) {
    standin::TStandInSetup palm;
    palm.Users = {{"Alice"}};
    standin::InstallStandIn(palm);
    const std::string key = kUninstallKey + "Tides Demo";
    const std::string viewer = GetProgramFilesFolder() + "\\Vorlane Demo\\Tides\\TidesViewer.exe";

    const TSetupRun run = Run("demo.exe", "/quiet");

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_NE(GetFileAttributesA(viewer.c_str()), INVALID_FILE_ATTRIBUTES);
    const std::string removal = ReadRegistryString(HKEY_LOCAL_MACHINE, key, "UninstallString");
    ASSERT_FALSE(removal.empty()) << "no list entry";
    EXPECT_TRUE(StartsWith(removal, "\"" + GetSystemFolder())) << removal;
    // The engine kept there is one a product carries as it was built (its own
    // identity and version), not the whole setup program: this one's, or the
    // signed one an earlier test's product left to go at the next restart.
    const std::string copy = ReadFile(GetSystemFolder() + "\\Tarvo.exe");
    EXPECT_TRUE(copy == ReadFile(BinaryDirectory() + "Tarvo.exe") ||
                copy == ReadFile(BinaryDirectory() + "launcher-packages\\signed-engine-copy.exe"));

    // Asked, a removed conduit closes with the advice to restart HotSync.
    TProgramUnderTest uninstall(removal);
    const auto question = uninstall.WaitForBox(30000);
    ASSERT_TRUE(question.has_value());
    ASSERT_TRUE(IsRemovalQuestion(*question)) << question->text;
    uninstall.Press(question->buttons.front());
    const auto box = uninstall.WaitForBox(30000);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "Please restart HotSync to complete the removal of this product");
    uninstall.Press("OK");
    EXPECT_EQ(uninstall.WaitForExit(), 0);
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, key));
    EXPECT_EQ(GetFileAttributesA(viewer.c_str()), INVALID_FILE_ATTRIBUTES);
    standin::RemoveStandIn();
}

// Thousands of files in one folder are unpacked in small pieces, which the
// run finds where they lie; a program run from the product's folder finds
// them where they are named.
TEST_F(PackedSetup, ALargeFolderInstallsWholeAndAProgramFromTheFolderSeesItWhole) {
    for (const std::string package : {"many.exe", "many-run.exe"}) {
        SCOPED_TRACE(package);
        const TSetupRun run = Run(package, "/quiet");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.boxes.empty());
        for (int i = 1; i <= 150; ++i) {
            const std::string name = (i < 10 ? "n00" : i < 100 ? "n0" : "n") + std::to_string(i);
            ASSERT_EQ(ReadFile(kTarget + "\\data\\" + name + ".dat"), name + "\n") << name;
        }
        for (int i = 1; i <= 70; ++i) {
            const std::string name = (i < 10 ? "r0" : "r") + std::to_string(i);
            ASSERT_EQ(ReadFile(kTarget + "\\" + name + ".txt"), name + "\n") << name;
        }
        EXPECT_EQ(ReadFile(kTarget + "\\more\\n150.dat"), "more\n");
        EXPECT_EQ(DirectoryEntries(kTarget + "\\data").size(), 150u);
        const std::string removal =
            ReadRegistryString(HKEY_LOCAL_MACHINE, kUninstallKey + "Packed Many", "QuietUninstallString");
        ASSERT_FALSE(removal.empty()) << "no list entry";
        EXPECT_EQ(TProgramUnderTest(removal).WaitForExit(60000), 0);
        EXPECT_FALSE(FileExists(kTarget + "\\data\\n001.dat"));
    }
    const std::vector<std::string> seen = SplitLines(ReadFile(kTarget + "\\seen.txt"));
    EXPECT_EQ(seen.size(), 150u);
    EXPECT_EQ(seen.front(), "n001.dat");
    EXPECT_EQ(seen.back(), "n150.dat");
}

}  // namespace
}  // namespace tarvo::test
