// What a product and a set of choices will do, read from the plan alone: no
// machine, no Palm Desktop, nothing installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InstallationPlan.h"
#include "settings/SettingsModel.h"

namespace tarvo::test {
namespace {

using Lines = std::vector<std::string>;

struct TFileRow {
    const char* name;
    const char* destination;
    int16_t group;
    bool runOnly = false;
};

// tide.prc and maps.pdb go to handhelds (maps.pdb in the Maps feature), the
// viewer twice to the desktop, the set-up program only runs, the manual is
// the Manual feature.
const std::vector<TFileRow> kProduct = {
    {"tide.prc", "$PALM_DEVICE", 0}, {"maps.pdb", "$palm_device", 1},           {"viewer.exe", "$USERINSTALLDIR", 0},
    {"VIEWER.EXE", "$SYSDIR", 0},    {"setup.exe", "$USERINSTALLDIR", 0, true}, {"manual.pdf", "$USERINSTALLDIR", 2},
};

TSettingsModel Product() {
    TSettingsModel settings;
    settings.installationPathAtLoad = "C:\\Program Files\\Tides";
    settings.defaultShortCutPath = "Vendor\\Tides";
    for (const auto& row : kProduct) {
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = row.name;
        file->destination = row.destination;
        file->fileGroup = row.group;
        file->ungrouped = row.group == 0;
        file->executeAfterInstallation = row.runOnly;
        file->postInstall.doNotInstall = row.runOnly;
        settings.InstallerFiles.push_back(std::move(file));
    }
    return settings;
}

// One line per file: what it becomes, and for whom.
Lines Describe(const TSettingsModel& settings, const TInstallationPlan& plan) {
    Lines lines;
    for (const TPlannedFile& planned : PlannedFiles(settings, plan)) {
        std::string line = settings.InstallerFiles[planned.FileIndex]->fileName + ": ";
        switch (planned.Fate) {
            case TFileFate::NotInstalled:
                line += "not installed";
                break;
            case TFileFate::Desktop:
                line += "desktop";
                break;
            case TFileFate::SameNameAsEarlier:
                line += "placed already";
                break;
            case TFileFate::Handheld:
                line += "handheld of";
                for (const size_t k : planned.Users) {
                    const TInstallerUser& user = plan.InstallerUsers[k];
                    const int16_t card = PlannedCard(user, planned.FileIndex);
                    line +=
                        " " + user.UserName + (card == kHandheldChoice ? "" : " (card " + std::to_string(card) + ")");
                }
                break;
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(InstallationPlan, TheDefaultsAreTheSettingsFoldersAndEveryUserWithTheUngroupedFiles) {
    const TSettingsModel settings = Product();
    const TInstallationPlan plan = DefaultPlan(settings, {{0, "Alice"}, {3, "Bob"}});
    EXPECT_EQ(plan.InstallDirectory, "C:\\Program Files\\Tides");
    EXPECT_EQ(plan.ShortcutFolder, "Vendor\\Tides");
    ASSERT_EQ(plan.InstallerUsers.size(), 2u);
    EXPECT_EQ(plan.InstallerUsers[1].UserIndex, 3);
    EXPECT_EQ(plan.InstallerUsers[1].FileTargets, (std::vector<int16_t>{1, -1, 1, 1, 1, -1}));
    EXPECT_TRUE(plan.IsInstallerUser(3));
    EXPECT_FALSE(plan.IsInstallerUser(1));
    EXPECT_EQ(Describe(settings, plan),
              (Lines{"tide.prc: handheld of Alice Bob", "maps.pdb: not installed", "viewer.exe: desktop",
                     "VIEWER.EXE: placed already", "setup.exe: not installed", "manual.pdf: not installed"}));
}

TEST(InstallationPlan, EachFileBecomesWhatTheUsersChose) {
    const TSettingsModel settings = Product();
    struct TCase {
        const char* name;
        std::vector<int16_t> aliceTargets, aliceCards, bobTargets;
        Lines expected;
    };
    const std::vector<TCase> cases = {
        {"Alice's maps on her first card, Bob's manual",
         {1, 1, 1, 1, 1, -1},
         {-1, 0, -1, -1, -1, -1},
         {1, -1, 1, 1, 1, 1},
         {"tide.prc: handheld of Alice Bob", "maps.pdb: handheld of Alice (card 0)", "viewer.exe: desktop",
          "VIEWER.EXE: placed already", "setup.exe: not installed", "manual.pdf: desktop"}},
        {"both take the maps, on the handheld",
         {1, 1, 1, 1, 1, -1},
         {-1, -1, -1, -1, -1, -1},
         {1, 1, 1, 1, 1, -1},
         {"tide.prc: handheld of Alice Bob", "maps.pdb: handheld of Alice Bob", "viewer.exe: desktop",
          "VIEWER.EXE: placed already", "setup.exe: not installed", "manual.pdf: not installed"}},
        {"choices that do not reach the later files leave them out, cards too",
         {1, 1},
         {-1},
         {1},
         {"tide.prc: handheld of Alice Bob", "maps.pdb: handheld of Alice", "viewer.exe: desktop",
          "VIEWER.EXE: placed already", "setup.exe: not installed", "manual.pdf: not installed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TInstallationPlan plan;
        plan.InstallerUsers = {{0, "Alice"}, {1, "Bob"}};
        plan.InstallerUsers[0].FileTargets = c.aliceTargets;
        plan.InstallerUsers[0].CardChoices = c.aliceCards;
        plan.InstallerUsers[1].FileTargets = c.bobTargets;
        EXPECT_EQ(Describe(settings, plan), c.expected);
    }
}

TEST(InstallationPlan, WithoutUsersHandheldFilesGoToNobodyAndDesktopFilesStillGo) {
    const TSettingsModel settings = Product();
    EXPECT_EQ(Describe(settings, TInstallationPlan{}),
              (Lines{"tide.prc: handheld of", "maps.pdb: not installed", "viewer.exe: desktop",
                     "VIEWER.EXE: placed already", "setup.exe: not installed", "manual.pdf: not installed"}));
}

}  // namespace
}  // namespace tarvo::test
