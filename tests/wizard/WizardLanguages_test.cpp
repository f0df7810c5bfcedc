// The wizard in the person's language: every caption, page text and box from
// the catalogue, and the run's decisions made by state, never by a caption.
#include <gtest/gtest.h>

#include "base/TextCatalogue.h"
#include "base/TextUtils.h"
#include "base/Folders.h"
#include "engine/TarvoTypes.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"
#include "wizard/WizardLayout.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {
namespace {

using P = TWizardPage;

std::string Utf8(TLanguage language, TTextId id, std::initializer_list<std::wstring> arguments = {}) {
    return WideToUtf8(Text(language, id, arguments));
}

// A box as the scripted interface records it: in the system code page.
std::string Boxed(TLanguage language, TTextId id) { return FromWide(Text(language, id)); }

class WizardLanguages : public testing::TestWithParam<TLanguage> {
protected:
    WizardLanguages() {
        ui_.SetLanguage(GetParam());
        form_.Installer = &engine_;
        form_.Host = &host_;
        engine_.Settings.productName = "Tides";
    }
    std::string T(TTextId id, std::initializer_list<std::wstring> arguments = {}) const {
        return Utf8(GetParam(), id, arguments);
    }

    TScriptedUserInterface ui_;
    TPalmInstaller engine_{ui_};
    TScriptedWizardHost host_;
    TfrmInstallationWizard form_;
};

TEST_P(WizardLanguages, EveryCaptionOfTheFormIsInThePersonsLanguageOnceItShows) {
    // As the run prepares the welcome page before showing the form.
    form_.lblIntroTitle.Caption += engine_.Settings.productName;
    form_.FormShow();
    for (const auto& entry : WizardLayout()) {
        const TControl* control = form_.FindControl(entry.id);
        if (!control || entry.id == form_.lblIntroTitle.Id || entry.id == form_.lblIntroDetails.Id) continue;
        EXPECT_EQ(control->Caption, LayoutCaption(entry, GetParam())) << entry.id;
    }
    EXPECT_EQ(form_.lblIntroTitle.Caption, T(TTextId::WelcomeTitle, {L"Tides"}));
    EXPECT_EQ(form_.lblIntroDetails.Caption, T(TTextId::WelcomeDetails, {L"Tides"}));
    EXPECT_EQ(form_.popInstallSelection.Items[0].Caption, T(TTextId::MenuInstall));
    EXPECT_EQ(form_.popInstallGroupSelection.Items[2].Caption, T(TTextId::MenuInstallAllFilesToPalm));
}

TEST_P(WizardLanguages, PagesSayTheirTextsInTheLanguageAndFinishClosesWhateverItsCaption) {
    auto& s = engine_.Settings;
    s.allowUserPathSelection = true;
    form_.Plan.InstallDirectory = ExtractFileDrive(GetSystemFolder()) + "\\Apps\\Tides";
    form_.FormShow();
    form_.btnNextClick();
    ASSERT_EQ(form_.PageType, P::wpDirectory);
    EXPECT_EQ(form_.lblTitle.Caption, T(TTextId::FolderPageTitle));
    EXPECT_EQ(form_.lblQuestion.Caption, T(TTextId::FolderPageDetails, {L"Tides"}));
    EXPECT_EQ(form_.lblInstallTo.Caption, T(TTextId::InstallProductTo, {L"Tides"}));

    // A folder refused on the page says why in the language; the page stays.
    form_.lblInstallationDirectory.Caption = "C:\\Star|Chart";
    form_.btnNextClick();
    EXPECT_EQ(form_.PageType, P::wpDirectory);
    EXPECT_TRUE(form_.lblDirectoryProblem.Visible);
    EXPECT_EQ(form_.lblDirectoryProblem.Caption, T(TTextId::FolderBadCharacters));
    form_.lblInstallationDirectory.Caption = ScreenText(form_.Plan.InstallDirectory);

    form_.ShowPage(P::wpFinal);
    EXPECT_EQ(form_.lblIntroTitle.Caption, T(TTextId::FinalTitle));
    EXPECT_EQ(form_.lblIntroDetails.Caption, T(TTextId::FinalDetails, {L"Tides"}));
    EXPECT_EQ(form_.btnNext.Caption, T(TTextId::FinishButton));
    form_.btnNextClick();
    EXPECT_TRUE(form_.Closed);
    EXPECT_FALSE(form_.Cancelled);
}

TEST_P(WizardLanguages, TheWizardsBoxesAreInTheLanguageAndAnswerAsInEnglish) {
    const TLanguage language = GetParam();
    // The shortcut folder's refusal: a box, and the page stays.
    form_.ShowPage(P::wpShortcutFolder);
    form_.edtShortcutDirectory.Caption = "Tools/X";
    EXPECT_FALSE(form_.ValidatePage());
    form_.edtShortcutDirectory.Caption = "Tools\\X";
    EXPECT_TRUE(form_.ValidatePage());
    EXPECT_EQ(form_.Plan.ShortcutFolder, "Tools\\X");
    // No user ticked: the question, answered No.
    auto file = std::make_unique<TPalmInstallerFile>();
    file->destination = "$PALM_DEVICE";
    engine_.Settings.InstallerFiles.push_back(std::move(file));
    engine_.Users.HotSyncUsers = {{0, "Alice"}};
    form_.ShowPage(P::wpUsers);
    EXPECT_EQ(form_.lblTitle.Caption, T(TTextId::UsersPageTitle));
    form_.clbUserName.Checked = {false};
    ui_.answers = {IDNO};
    EXPECT_FALSE(form_.ValidatePage());
    // Cancel while the stages run asks to stop.
    form_.Installation = TInstallationState::Running;
    ui_.answers = {IDNO};
    form_.btnCancelClick();
    EXPECT_FALSE(form_.CancelRequested());

    ASSERT_EQ(ui_.boxes.size(), 3u);
    const TTextId expected[][2] = {{TTextId::ShortcutPathInvalid, TTextId::CaptionShortcutPathInvalid},
                                   {TTextId::NoUsersSelected, TTextId::CaptionNoUsersSelected},
                                   {TTextId::StopInstallationQuestion, TTextId::CaptionWizard}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui_.boxes[i].text, Boxed(language, expected[i][0]));
        EXPECT_EQ(ui_.boxes[i].caption, Boxed(language, expected[i][1]));
        EXPECT_EQ(ui_.boxes[i].flags, BoxFlagsOf(expected[i][0]));
    }
}

std::string LanguageName(const testing::TestParamInfo<TLanguage>& info) {
    constexpr const char* kNames[] = {"English", "German", "French",     "Spanish",
                                      "Italian", "Dutch",  "Portuguese", "Japanese"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Languages, WizardLanguages,
                         testing::Values(TLanguage::English, TLanguage::German, TLanguage::Japanese), LanguageName);

// A feature node is spoken in the language too.
TEST(WizardLanguage, TheFeatureTreeIsSpokenInTheLanguage) {
    TScriptedUserInterface ui;
    ui.SetLanguage(TLanguage::German);
    TPalmInstaller engine(ui);
    TfrmInstallationWizard form;
    form.Installer = &engine;
    TTreeNode root;
    TTreeNode& maps = root.AddChild("Karten");
    maps.ImageIndex = imgNotInstalled;
    EXPECT_EQ(form.SpokenNode(maps), "Karten: " + Utf8(TLanguage::German, TTextId::SpokenDoNotInstall));
}

}  // namespace
}  // namespace tarvo::test
