// What the summary page says will be installed where, and the space the
// choices need, from the choices alone.
#include <gtest/gtest.h>

#include "palm/HotSyncUsers.h"
#include "settings/SettingsModel.h"
#include "wizard/InstallationSpace.h"
#include "wizard/InstallationSummary.h"

namespace tarvo::test {
namespace {

using Lines = std::vector<std::string>;
using Files = std::vector<std::unique_ptr<TPalmInstallerFile>>;

// A short form of a file for the tables below. The defaults mean no group, no shortcut and a
// normal installation, so a row names only what differs.
struct TFile {
    const char* name;
    const char* destination;
    int16_t group = 0;
    bool shortcut = false;
    bool runOnly = false;
};

Files MakeFiles(std::initializer_list<TFile> entries) {
    Files files;
    for (const auto& entry : entries) {
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = entry.name;
        file->destination = entry.destination;
        file->fileGroup = entry.group;
        if (entry.shortcut) file->shortCut = std::make_unique<TShortcutSettings>();
        // Run-only takes both settings together: the file is started after the installation but is
        // not itself installed.
        if (entry.runOnly) {
            file->executeAfterInstallation = true;
            file->postInstall.doNotInstall = true;
        }
        files.push_back(std::move(file));
    }
    return files;
}

// Both lists run parallel to the product's files: entry i speaks of file i. A target of 1 takes
// the file and -1 leaves it out, and a card choice is an index into that user's cards.
TInstallerUser User(int32_t index, const std::string& name, std::vector<int16_t> targets,
                    std::vector<int16_t> cards = {}) {
    TInstallerUser user(index, name);
    // Fills missing card choices with the handheld, so a user given three targets and no cards
    // gets three handheld choices. It has to come before the move below, which may leave targets
    // empty.
    cards.resize(targets.size(), kHandheldChoice);
    user.FileTargets = std::move(targets);
    user.CardChoices = std::move(cards);
    return user;
}

// viewer.exe (desktop, shortcut), app.prc (handheld), maps.pdb and fish.pdb
// (handheld, grouped), notes.txt (desktop, grouped).
Files Product() {
    // The order is part of the tests, since the users' lists refer to it: 0 viewer.exe, 1 app.prc,
    // 2 maps.pdb, 3 fish.pdb, 4 notes.txt.
    return MakeFiles({{"viewer.exe", "$USERINSTALLDIR", 0, true},
                      {"app.prc", "$PALM_DEVICE"},
                      {"Data\\maps.pdb", "$PALM_DEVICE", 1},
                      {"fish.pdb", "$PALM_DEVICE", 1},
                      {"notes.txt", "$USERINSTALLDIR\\Docs", 2}});
}

TEST(InstallationSummary, TwoUsersOneWithACardAndTheFoldersAndTheSpace) {
    const Files files = Product();
    // Alice: the maps onto her second card, the fish onto the handheld; Bob: the
    // fish only, and a card choice for a file he does not get, which says nothing.
    const std::vector<TInstallerUser> users{User(0, "Alice", {1, 1, 1, 1, -1}, {-1, -1, 1, -1, -1}),
                                            User(1, "Bob", {1, 1, -1, 1, -1}, {-1, -1, 0, -1, -1})};
    // The card names are listed per user, so Alice's choice 1 for file 2 gives "Backup", while
    // Bob's list is empty. The 1536 bytes show as 1.5 KB. The summary names maps.pdb without its
    // Data folder.
    TSummaryChoices choices{
        "C:\\Program Files\\Reef", "Reef Co\\Reef", users, files, {{"SD Card", "Backup"}, {}}, 1536};
    EXPECT_EQ(SummaryLines(TLanguage::English, choices), (Lines{
                                                             "Installation folder:",
                                                             "    C:\\Program Files\\Reef",
                                                             "",
                                                             "Start menu folder:",
                                                             "    Reef Co\\Reef",
                                                             "",
                                                             "HotSync user Alice:",
                                                             "    On the handheld:",
                                                             "        app.prc",
                                                             "        fish.pdb",
                                                             "    On the card Backup:",
                                                             "        maps.pdb",
                                                             "",
                                                             "HotSync user Bob:",
                                                             "    On the handheld:",
                                                             "        app.prc",
                                                             "        fish.pdb",
                                                             "",
                                                             "Space required: 1.5 KB",
                                                         }));
    EXPECT_EQ(SummaryLines(TLanguage::German, choices)[10], "    Auf die Karte Backup:");
}

TEST(InstallationSummary, NamesOnlyWhatTheInstallationUses) {
    // No desktop file and no shortcut chosen: no folder lines; the user without a
    // handheld file is told so; the user of a product without Palm files is none.
    const Files handheldOnly = MakeFiles({{"app.prc", "$PALM_DEVICE", 1}, {"viewer.exe", "C:\\V", 2, true}});
    // Carol takes neither file, so the desktop file and its shortcut bring no folder lines,
    // although both folders are filled in below.
    const std::vector<TInstallerUser> users{User(0, "Carol", {-1, -1})};
    TSummaryChoices choices{"C:\\Reef", "Reef", users, handheldOnly, {}, 0};
    EXPECT_EQ(SummaryLines(TLanguage::English, choices),
              (Lines{"HotSync user Carol:", "    Nothing for the handheld", "", "Space required: 0 bytes"}));

    const Files desktop = MakeFiles({{"viewer.exe", "$USERINSTALLDIR", 0, true}});
    // The default user stands in where a product has nothing for a handheld, and the summary gives
    // no line for it.
    const std::vector<TInstallerUser> nobody{User(kDefaultUserIndex, kDefaultUserName, {1})};
    // The Start menu folder is empty, so its lines are left out even though viewer.exe has a
    // shortcut.
    TSummaryChoices plain{"C:\\Reef", "", nobody, desktop, {}, 10};
    EXPECT_EQ(SummaryLines(TLanguage::English, plain),
              (Lines{"Installation folder:", "    C:\\Reef", "", "Space required: 10 bytes"}));
}

TEST(InstallationSpace, HandheldFilesForEachUserDesktopFilesOnceRunOnlyNever) {
    // VIEWER.EXE repeats viewer.exe in capitals with another destination, and setup.exe is
    // run-only. Neither size, 10000 nor 100000, is part of an expected sum.
    const Files files = MakeFiles({{"app.prc", "$PALM_DEVICE"},
                                   {"maps.pdb", "$PALM_DEVICE", 1},
                                   {"viewer.exe", "$USERINSTALLDIR"},
                                   {"notes.txt", "$USERINSTALLDIR", 2},
                                   {"VIEWER.EXE", "$SYSDIR"},
                                   {"setup.exe", "$USERINSTALLDIR", 0, false, true}});
    // One power of ten for each file, in the order above, so the digits of a wrong sum show which
    // file was counted and how often. In the third case 1112 is app.prc twice and the maps,
    // viewer.exe and the notes once.
    const std::vector<int64_t> bytes{1, 10, 100, 1000, 10000, 100000};
    struct {
        const char* name;
        std::vector<TInstallerUser> users;
        int64_t expected;
    } cases[] = {
        {"no user: the desktop files outside groups", {}, 100},
        {"one user, nothing grouped", {User(0, "A", {1, -1, 1, -1, 1, 1})}, 1 + 100},
        {"two users, one takes the maps and the notes",
         {User(0, "A", {1, 1, 1, 1, 1, 1}), User(1, "B", {1, -1, 1, -1, 1, 1})},
         2 * 1 + 10 + 100 + 1000},
        {"two users take the notes: once",
         {User(0, "A", {1, -1, 1, 1}), User(1, "B", {1, -1, 1, 1})},
         2 * 1 + 100 + 1000},
    };
    // The last case gives its users four targets for six files, so the sum also has to come out
    // with lists shorter than the product.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpaceNeeded(files, bytes, c.users), c.expected);
    }
}

// A file is taken by default unless it or its group says otherwise: b is taken, c is switched off
// itself, and d falls with group 2. File a has no group and e names group 3, which is not defined;
// both are taken.
TEST(InstallationSpace, TheDefaultsAreTheVendorsChoices) {
    TSettingsModel settings;
    settings.InstallerFiles = MakeFiles({{"a", "$PALM_DEVICE"},
                                         {"b", "$PALM_DEVICE", 1},
                                         {"c", "$PALM_DEVICE", 1},
                                         {"d", "$PALM_DEVICE", 2},
                                         {"e", "$PALM_DEVICE", 3}});
    settings.InstallerFiles[2]->installByDefault = false;
    for (int16_t id : {1, 2}) {
        settings.FileGroups.push_back(std::make_unique<TFileGroup>());
        settings.FileGroups.back()->id = id;
    }
    // After the loop the last group is the one with id 2, so this switches off file d and leaves
    // group 1 on.
    settings.FileGroups.back()->installByDefault = false;
    EXPECT_EQ(DefaultFileTargets(settings), (std::vector<int16_t>{1, 1, -1, -1, 1}));
}

}  // namespace
}  // namespace tarvo::test
