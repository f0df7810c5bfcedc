// Which page Next leads to, and what it does to the users on the way.
#include <gtest/gtest.h>

#include "engine/TarvoTypes.h"
#include "support/TestSupport.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {
namespace {

using P = TWizardPage;

class PageOrder : public testing::Test {
protected:
    PageOrder() { form_.Installer = &engine_; }
    // Group 0, the default, stands for a file outside the feature groups, which is chosen without
    // asking.
    void AddFile(const std::string& destination, int16_t group = 0) {
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = "f";
        file->destination = destination;
        file->fileGroup = group;
        engine_.Settings.InstallerFiles.push_back(std::move(file));
    }
    P NextFrom(P page) {
        form_.PageType = page;
        return form_.NextPage();
    }

    TScriptedUserInterface ui_;
    TPalmInstaller engine_{ui_};
    TfrmInstallationWizard form_;
};

TEST_F(PageOrder, WithNothingToAskNextGoesFromWelcomeToProgressWithTheDefaultUser) {
    AddFile("C:\\Vendor");
    EXPECT_EQ(NextFrom(P::wpIntro), P::wpProgress);
    ASSERT_EQ(form_.Plan.InstallerUsers.size(), 1u);
    EXPECT_EQ(form_.Plan.InstallerUsers[0].UserIndex, -1);
    EXPECT_EQ(form_.Plan.InstallerUsers[0].UserName, "vlnoPalmDefault");
    EXPECT_EQ(form_.Plan.InstallerUsers[0].FileTargets, std::vector<int16_t>{1});
}

TEST_F(PageOrder, EachSettingBringsItsPage) {
    auto& s = engine_.Settings;
    AddFile("C:\\Vendor");
    s.preInstallationMessage.fileName = "pre.rtf";
    EXPECT_EQ(NextFrom(P::wpIntro), P::wpPreInstallMessage);

    s.allowUserPathSelection = true;  // but no directory: the page is skipped
    EXPECT_EQ(NextFrom(P::wpPreInstallMessage), P::wpProgress);
    form_.Plan.InstallDirectory = "C:\\Program Files\\P";
    EXPECT_EQ(NextFrom(P::wpPreInstallMessage), P::wpDirectory);

    s.allowUserShortcutPathPrompt = true;
    EXPECT_EQ(NextFrom(P::wpDirectory), P::wpShortcutFolder);

    s.FileGroups.push_back(std::make_unique<TFileGroup>());
    EXPECT_EQ(NextFrom(P::wpShortcutFolder), P::wpFeatures);
    EXPECT_EQ(NextFrom(P::wpFeatures), P::wpProgress);
}

TEST_F(PageOrder, TheSummaryComesBeforeTheProgressPageWhenAskedForAndNeverSilently) {
    auto& s = engine_.Settings;
    AddFile("C:\\Vendor", 1);
    s.FileGroups.push_back(std::make_unique<TFileGroup>());
    s.FileGroups.back()->id = 1;
    EXPECT_EQ(NextFrom(P::wpFeatures), P::wpProgress);  // the documents of today
    s.showSummaryPage = true;
    EXPECT_EQ(NextFrom(P::wpFeatures), P::wpSummary);
    EXPECT_EQ(NextFrom(P::wpSummary), P::wpProgress);
    s.FileGroups.clear();  // no feature page: from the last choice page before it
    EXPECT_EQ(NextFrom(P::wpIntro), P::wpSummary);
    s.silentMode = true;
    EXPECT_EQ(NextFrom(P::wpPreInstallMessage), P::wpProgress);
    s.showUserSelection = true;
    EXPECT_EQ(NextFrom(P::wpUsers), P::wpProgress);
}

TEST_F(PageOrder, AfterTheProgressPageComeTheMessageAndTheEnd) {
    EXPECT_EQ(NextFrom(P::wpProgress), P::wpFinal);
    engine_.Settings.postInstallationMessage.fileName = "post.rtf";
    EXPECT_EQ(NextFrom(P::wpProgress), P::wpPostInstallMessage);
    EXPECT_EQ(NextFrom(P::wpPostInstallMessage), P::wpFinal);
    // In silent mode the message page leads to closing the form instead of the final page, while
    // the final page still leads to itself.
    engine_.Settings.silentMode = true;
    EXPECT_EQ(NextFrom(P::wpPostInstallMessage), P::wpClose);
    EXPECT_EQ(NextFrom(P::wpFinal), P::wpFinal);
}

TEST_F(PageOrder, SilentModeMakesEveryHotSyncUserAnInstallerUserAndHidesTheForm) {
    engine_.Settings.silentMode = true;
    AddFile("$PALM_DEVICE");
    AddFile("$PALM_DEVICE", 2);
    engine_.Users.HotSyncUsers = {{0, "A"}, {1, "B"}};
    form_.Visible = true;
    EXPECT_EQ(NextFrom(P::wpPreInstallMessage), P::wpProgress);
    EXPECT_FALSE(form_.Visible);
    ASSERT_EQ(form_.Plan.InstallerUsers.size(), 2u);
    EXPECT_EQ(form_.Plan.InstallerUsers[1].UserName, "B");
    EXPECT_EQ(form_.Plan.InstallerUsers[1].FileTargets, (std::vector<int16_t>{1, -1}));

    engine_.Settings.showUserSelection = true;
    EXPECT_EQ(NextFrom(P::wpPreInstallMessage), P::wpUsers);
    form_.Visible = true;
    EXPECT_EQ(NextFrom(P::wpUsers), P::wpProgress);
    EXPECT_FALSE(form_.Visible);
}

TEST_F(PageOrder, OneHotSyncUserIsTheOnlyInstallerUser) {
    AddFile("$PALM_DEVICE");
    engine_.Users.HotSyncUsers = {{0, "Solo"}};
    EXPECT_EQ(NextFrom(P::wpShortcutFolder), P::wpProgress);
    ASSERT_EQ(form_.Plan.InstallerUsers.size(), 1u);
    EXPECT_EQ(form_.Plan.InstallerUsers[0].UserName, "Solo");
}

TEST_F(PageOrder, HandheldFilesWithoutAnyHotSyncUserAreAClearError) {
    AddFile("$PALM_DEVICE");
    EXPECT_THROW(NextFrom(P::wpShortcutFolder), EInstallationError);
}

TEST_F(PageOrder, WithoutTheEngineNextIsRefused) {
    // This form has no Installer set, unlike the one in the fixture.
    TfrmInstallationWizard lonely;
    try {
        lonely.NextPage();
        FAIL() << "no error";
    } catch (const ETarvoError& e) {
        EXPECT_STREQ(e.what(), "Installation Settings have not been loaded");
    }
}

}  // namespace
}  // namespace tarvo::test
