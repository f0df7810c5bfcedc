// Tarvo.exe on products whose installation cannot complete: a full drive, a
// read-only drive, a drive that is not there, a handheld queue that refuses.
// Each time the person is told which file failed and why, the run ends with an
// error, and the machine is as it was: the file the run had replaced holds the
// user's bytes again and nothing the run made is left.
// The small and the read-only drive are file systems mounted for the suite
// (tests/drives.sh); where the machine does not allow mounting, those cases skip.
#include <gtest/gtest.h>

#include <algorithm>

#include "MachineSnapshot.h"
#include "PalmSetup.h"
#include "ScenarioSupport.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Failed";
constexpr char kProduct[] = "Failed Product";
constexpr char kFullDrive[] = "R:\\";
constexpr char kReadOnlyDrive[] = "S:\\";
constexpr char kMissingDrive[] = "Q:\\";

bool DriveExists(const char* root) { return GetDriveTypeA(root) != DRIVE_NO_ROOT_DIR; }

ULONGLONG FreeBytes(const char* root) {
    ULARGE_INTEGER free{};
    return GetDiskFreeSpaceExA(root, &free, nullptr, nullptr) ? free.QuadPart : 0;
}

class FailedRuns : public testing::Test {
protected:
    void SetUp() override {
        PrepareMachineWithUser("Alice");
        ASSERT_TRUE(CreateDirectoryA(kTarget.c_str(), nullptr));
        WriteFile(kTarget + "\\notes.txt", "the user's own notes");
        product_.Write("notes.txt", "the product's notes");
        product_.Write("readme.txt", "read me");
    }
    void TearDown() override {
        RemoveTree(kTarget);
        RemoveTree(JoinPath(GetProgramsFolder(), "Tarvo Failed"));
        standin::RemoveStandIn();
    }

    // The product replaces the user's notes, makes nested folders and a
    // shortcut, and then installs `failing` to `destination`. The box names the
    // file, holds `expected` and gives a reason after the colon.
    void ExpectFailsAndLeavesNothing(const std::string& failing, const std::string& destination,
                                     const std::string& expected) {
        product_.Settings(std::string("<productName>") + kProduct +
                          "</productName><silentMode>true</silentMode>"
                          "<shortCutDefaults><defaultShortCutPath>Tarvo Failed\\Vendor</defaultShortCutPath>"
                          "</shortCutDefaults>"
                          "<installationFile><fileName>notes.txt</fileName><destination>" +
                          kTarget +
                          "</destination></installationFile>"
                          "<installationFile><fileName>readme.txt</fileName><destination>" +
                          kTarget +
                          "\\Docs\\Deep</destination><shortCut><description>Read Me</description></shortCut>"
                          "</installationFile>"
                          "<installationFile><fileName>" +
                          failing + "</fileName><destination>" + destination + "</destination></installationFile>");
        std::vector<std::string> flat = {"C:\\", GetSystemFolder()};
        for (const char* drive : {kFullDrive, kReadOnlyDrive})
            if (DriveExists(drive)) flat.push_back(drive);
        const TSnapshotPlaces places{
            {kTarget, GetProgramsFolder(), standin::StandInHotSyncDirectory()}, flat, InstallationKeys()};
        const TMachineSnapshot before = TakeMachineSnapshot(places);

        const TRun install = Install(product_);

        ASSERT_EQ(install.boxes.size(), 1u) << install.Texts();
        const std::string& text = install.boxes[0].text;
        EXPECT_NE(text.find(failing), std::string::npos) << text;
        EXPECT_NE(text.find(expected), std::string::npos) << text;
        const size_t reason = std::min(text.find(":\n"), text.find(": "));
        EXPECT_TRUE(reason != std::string::npos && reason + 2 < text.size()) << "no reason: " << text;
        EXPECT_NE(install.exitCode, 0);
        EXPECT_EQ(ReadFile(kTarget + "\\notes.txt"), "the user's own notes");
        ExpectMachineAsBefore(before, places);
    }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
};

TEST_F(FailedRuns, AFullDrive) {
    if (!DriveExists(kFullDrive) || FreeBytes(kFullDrive) >= 4u << 20)
        GTEST_SKIP() << "no small drive R: mounted on this machine";
    product_.Write("big.dat", std::string(5u << 20, 'b'));
    ExpectFailsAndLeavesNothing("big.dat", "R:\\Product\\Data",
                                "R:\\Product\\Data\\:\n" + SystemErrorText(ERROR_DISK_FULL));
}

TEST_F(FailedRuns, AReadOnlyDrive) {
    if (!DriveExists(kReadOnlyDrive)) GTEST_SKIP() << "no read-only drive S: mounted on this machine";
    product_.Write("data.dat", "data");
    ExpectFailsAndLeavesNothing("data.dat", "S:\\Product", "S:\\Product");
}

TEST_F(FailedRuns, AMissingDrive) {
    ASSERT_FALSE(DriveExists(kMissingDrive));
    product_.Write("data.dat", "data");
    ExpectFailsAndLeavesNothing("data.dat", "Q:\\Product", "Q:\\Product");
}

TEST_F(FailedRuns, AHandheldQueueThatRefuses) {
    standin::SetFailingFunctions({"PltInstallFile"});
    product_.Write("app.prc", "handheld");
    ExpectFailsAndLeavesNothing("app.prc", "$PALM_DEVICE", "Palm Desktop answered error -1001");
}

}  // namespace
}  // namespace tarvo::test
