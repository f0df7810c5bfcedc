// HotSync users and their expansion cards, against the stand-in's real state.
#include <gtest/gtest.h>

#include <algorithm>

#include "PalmSetup.h"
#include "engine/TarvoTypes.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

using standin::kMediaTypeNotOffered;

class HotSyncUsers : public testing::Test {
protected:
    void SetUp() override {
        // Alice's handheld reports three slots: Card A, a slot not offered, then " Card B ".
        standin::TStandInSetup setup;
        setup.Users = {{"Alice", 0, "", {{"Card A", 1001}, {"Hidden", 1002, kMediaTypeNotOffered}, {" Card B ", 1003}}},
                       {"Bob", 0, "", {}},
                       {"Carol", 0, "", {{"card a", 1001}}, true}};
        standin::InstallStandIn(setup);
        installer_ = std::make_unique<TPalmInstaller>(ui_);
        auto file = std::make_unique<TPalmInstallerFile>();
        file->destination = "$PALM_DEVICE";
        installer_->Settings.InstallerFiles.push_back(std::move(file));
        installer_->InitializeLibraries();
        standin::ClearJournal();
    }
    void TearDown() override {
        installer_.reset();
        standin::RemoveStandIn();
    }
    void MakeInstallerUsers(std::initializer_list<int32_t> indexes) {
        installer_->Plan.InstallerUsers.clear();
        for (int32_t index : indexes) {
            installer_->Plan.InstallerUsers.emplace_back(index, installer_->Users.HotSyncUsers[index].UserName);
            installer_->Plan.InstallerUsers.back().InitFileChoices(installer_->Settings.InstallerFiles);
        }
    }

    // Declared before installer_, which is constructed with it, so it is also destroyed after it.
    TScriptedUserInterface ui_;
    std::unique_ptr<TPalmInstaller> installer_;
};

TEST_F(HotSyncUsers, OfferedSlotsAreListedLastFirstWithoutTheOnesNotOffered) {
    EXPECT_EQ(installer_->Palm.CountCardSlots(0), 2);
    // The old entry shows that the list is replaced, not appended to.
    std::vector<std::string> names{"stale"};
    installer_->Palm.ListCardSlots(0, names);
    EXPECT_EQ(names, (std::vector<std::string>{" Card B ", "Card A"}));
    // A card position counts from the top of the wizard's popup, which reverses that list.
    EXPECT_EQ(installer_->Palm.CardSlotAt(0, 0), 1001u);
    // Position 1 is the second from the end of {" Card B ", "Card A"}, which is slot 1003.
    EXPECT_EQ(installer_->Palm.CardSlotAt(0, 1), 1003u);
    // Two slots are offered, so positions 0 and 1 are valid and 2 is the first one past the end.
    EXPECT_THROW(installer_->Palm.CardSlotAt(0, 2), EInstallationError);
}

TEST_F(HotSyncUsers, CardNamesCompareWithoutCaseAndSurroundingBlanks) {
    // Here the blanks are in the stored name " Card B "; in the next check they are in the name
    // asked for.
    EXPECT_TRUE(installer_->Palm.UserHasCard(0, "card b"));
    EXPECT_TRUE(installer_->Palm.UserHasCard(0, "  CARD A"));
    // The slot exists, but its media type keeps it out of the search.
    EXPECT_FALSE(installer_->Palm.UserHasCard(0, "Hidden"));
    EXPECT_FALSE(installer_->Palm.UserHasCard(1, "Card A"));
}

TEST_F(HotSyncUsers, AUserWithoutSlotsHasNoCards) {
    EXPECT_EQ(installer_->Palm.CountCardSlots(1), 0);
    std::vector<std::string> names;
    installer_->Palm.ListCardSlots(1, names);
    EXPECT_TRUE(names.empty());
    MakeInstallerUsers({0, 1});
    EXPECT_FALSE(installer_->Palm.AllUsersHaveCards(installer_->Plan.InstallerUsers));
    EXPECT_TRUE(installer_->Palm.AllUsersHaveCardNamed(installer_->Plan.InstallerUsers,
                                                       "card a"));  // Bob has no card and does not count
    EXPECT_FALSE(installer_->Palm.AllUsersHaveCardNamed(installer_->Plan.InstallerUsers, "other"));
    MakeInstallerUsers({0});
    EXPECT_TRUE(installer_->Palm.AllUsersHaveCards(installer_->Plan.InstallerUsers));
    MakeInstallerUsers({});
    EXPECT_TRUE(installer_->Palm.AllUsersHaveCards(installer_->Plan.InstallerUsers));
}

TEST_F(HotSyncUsers, ARefusedSlotListIsAnError) {
    try {
        installer_->Palm.CountCardSlots(2);
        FAIL() << "no error";
    } catch (const EConduitRegistryError& e) {
        EXPECT_STREQ(e.what(), "Unable to load slotInfo");
    }
    MakeInstallerUsers({2});
    EXPECT_THROW(installer_->Palm.AllUsersHaveCards(installer_->Plan.InstallerUsers), EConduitRegistryError);
}

TEST_F(HotSyncUsers, WithoutCardFunctionsNothingIsAskedAndEverythingIsEmpty) {
    installer_->Palm.CardsAvailable = false;
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(installer_->Palm.CountCardSlots(0), 0);
    installer_->Palm.ListCardSlots(0, names);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(installer_->Palm.SlotDisplayName(0, 1001), "");
    EXPECT_FALSE(installer_->Palm.UserHasCard(0, "Card A"));
    MakeInstallerUsers({});
    EXPECT_FALSE(installer_->Palm.AllUsersHaveCards(installer_->Plan.InstallerUsers));
    EXPECT_FALSE(installer_->Palm.AllUsersHaveCardNamed(installer_->Plan.InstallerUsers, "Card A"));
    EXPECT_TRUE(standin::ReadJournalCalls().empty());
}

TEST_F(HotSyncUsers, FileChoicesStartWithTheUngroupedFiles) {
    auto grouped = std::make_unique<TPalmInstallerFile>();
    grouped->fileGroup = 4;
    installer_->Settings.InstallerFiles.push_back(std::move(grouped));
    MakeInstallerUsers({0, 1});
    const auto& alice = installer_->Plan.InstallerUsers[0];
    EXPECT_EQ(alice.FileTargets, (std::vector<int16_t>{1, -1}));
    EXPECT_EQ(alice.CardChoices, (std::vector<int16_t>{-1, -1}));
    EXPECT_TRUE(alice.IsFileTargeted(0));
    EXPECT_FALSE(alice.IsFileTargeted(1));
    EXPECT_FALSE(alice.IsFileTargeted(7));

    EXPECT_TRUE(installer_->IsFileWanted(0));
    EXPECT_FALSE(installer_->IsFileWanted(1));
    installer_->Plan.InstallerUsers[1].FileTargets[1] = 1;
    EXPECT_TRUE(installer_->IsFileWanted(1));
    installer_->Plan.InstallerUsers[1].FileTargets.resize(1);  // choices that do not reach the file
    EXPECT_FALSE(installer_->IsFileWanted(1));

    EXPECT_EQ(installer_->Settings.CountFilesInGroup(4), 1);
    EXPECT_EQ(installer_->Settings.CountFilesInGroup(0), 1);
    EXPECT_TRUE(installer_->Plan.IsInstallerUser(1));
    EXPECT_FALSE(installer_->Plan.IsInstallerUser(2));
}

TEST(HotSyncUserList, NoUsersGiveAnEmptyList) {
    standin::TStandInSetup setup;
    standin::InstallStandIn(setup);
    {
        TScriptedUserInterface ui;
        TPalmInstaller installer(ui);
        auto file = std::make_unique<TPalmInstallerFile>();
        file->destination = "$PALM_DEVICE";
        installer.Settings.InstallerFiles.push_back(std::move(file));
        installer.InitializeLibraries();
        EXPECT_TRUE(installer.Users.HotSyncUsers.empty());
    }
    standin::RemoveStandIn();
}

}  // namespace
}  // namespace tarvo::test
