// What each page's initialiser shows.
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "engine/TarvoTypes.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

// The introduction and the other pages live in two containers that fill the same area, so one is
// hidden and the other raised.
void TfrmInstallationWizard::InitIntroPage() {
    auto& engine = Engine();
    engine.Log.WriteLog("initializing introduction");
    ResetPages();
    pnlWizard.Visible = false;
    pnlIntroContainer.Visible = true;
    BringToFront(pnlIntroContainer);
    ShowWelcomeTexts();
    btnBack.Enabled = false;
    // A licence declined on the next page must not leave Cancel the only way on.
    btnNext.Enabled = true;
}

void TfrmInstallationWizard::ShowWelcomeTexts() {
    const std::string product = ScreenText(Engine().Settings.productName);
    const std::string& vendorTitle = Engine().Settings.wizardAppearance.windowTitle;
    lblIntroTitle.Caption = vendorTitle.empty() ? Tr(TTextId::WelcomeTitle, {product})
                                                : Tr(TTextId::WelcomeTitleNamed, {product, vendorTitle});
    lblIntroDetails.Caption = Tr(TTextId::WelcomeDetails, {product});
}

// Title and caption are shown as the settings hold them, while the file name is first turned into
// a path by ProductFile.
void TfrmInstallationWizard::LoadMessage(const TMessageSettings& message) {
    lblQuestion.Caption = message.caption;
    lblTitle.Caption = message.title;
    rtfMessage.FileName = Engine().Run.ProductFile(message.fileName);
}

void TfrmInstallationWizard::InitPreInstallMessagePage() {
    auto& engine = Engine();
    const auto& message = engine.Settings.preInstallationMessage;
    engine.Log.WriteLog("initializing pre installation message");
    ResetPages();
    ShowHeader(pnlMessage, lblTitle.Caption, lblQuestion.Caption);
    btnBack.Enabled = true;
    pnlLicenseAgreement.Visible = message.showLicenseAgreementRadioButtons;
    if (pnlLicenseAgreement.Visible) {
        // The default stands until the person chooses; a choice made on an earlier
        // visit stays, and Next follows whichever choice the page shows.
        const bool chosen = rdoAccept.Checked || rdoDecline.Checked;
        if (!chosen && message.defaultAcceptancePresent) {
            rdoAccept.Checked = message.defaultAcceptanceIsAccept;
            rdoDecline.Checked = !message.defaultAcceptanceIsAccept;
        }
        btnNext.Enabled = rdoAccept.Checked;
    }
    LoadMessage(message);
    BringToFront(pnlWizard);
}

void TfrmInstallationWizard::InitDirectoryPage() {
    auto& engine = Engine();
    const std::string product = ScreenText(engine.Settings.productName);
    engine.Log.WriteLog("initializing directory selection");
    ResetPages();
    btnBack.Enabled = true;
    engine.Log.WriteLog("initially set to " + Plan.InstallDirectory);
    lblInstallationDirectory.Caption = ScreenText(Plan.InstallDirectory);
    lblDirectoryProblem.Visible = false;
    ShowDirectorySpace();
    lblInstallTo.Caption = Tr(TTextId::InstallProductTo, {product});
    ShowHeader(pnlDirectorySelection, Tr(TTextId::FolderPageTitle), Tr(TTextId::FolderPageDetails, {product}));
}

void TfrmInstallationWizard::InitUsersPage() {
    auto& engine = Engine();
    engine.Log.WriteLog("initializing user selection");
    ResetPages();
    btnBack.Enabled = true;
    ShowHeader(pnlUsers, Tr(TTextId::UsersPageTitle), Tr(TTextId::UsersPageDetails));
    if (!clbUserName.Items.empty()) return;  // later visits keep the person's ticks
    engine.Log.WriteLog("starting multiple installs");
    const bool noneChosenYet = Plan.InstallerUsers.empty();
    for (const auto& user : engine.Users.HotSyncUsers) {
        clbUserName.Items.push_back(ScreenText(user.UserName));
        clbUserName.Checked.push_back(noneChosenYet || Plan.IsInstallerUser(user.UserIndex));
    }
}

void TfrmInstallationWizard::InitShortcutFolderPage() {
    auto& engine = Engine();
    engine.Log.WriteLog("initializing shortcut directory selection");
    ResetPages();
    lbxDirectoryNames.Items.clear();
    lbxDirectoryNames.ItemIndex = -1;
    btnBack.Enabled = true;
    const std::string programs = ExcludeTrailingPathDelimiter(GetProgramsFolder());
    const std::string parent = ExcludeTrailingPathDelimiter(ExtractFilePath(programs));
    // The folders' names on the disk are mostly English whatever the page's
    // language: a translated page names them in its own words.
    const std::string folderNames =
        Language() == TLanguage::English
            ? WithoutAccessKeys(ScreenText(ExtractFileName(parent) + "\\" + ExtractFileName(programs) + "\\"))
            : Tr(TTextId::StartMenuProgramsFolder);
    lblShortcuts.Caption = Tr(TTextId::CreateShortcutsIn, {folderNames});
    for (const auto& name : SubdirectoryNames(programs)) lbxDirectoryNames.Items.push_back(ScreenText(name));
    edtShortcutDirectory.Caption = ScreenText(Plan.ShortcutFolder);
    ShowHeader(pnlShortcutDirectorySelection, Tr(TTextId::ShortcutPageTitle),
               Tr(TTextId::ShortcutPageDetails, {ScreenText(engine.Settings.productName)}));
}

void TfrmInstallationWizard::InitPostInstallMessagePage() {
    auto& engine = Engine();
    const auto& settings = engine.Settings;
    engine.Log.WriteLog("initializing post installation message");
    // A silent run has no final page, so Next disappears and Cancel, relabelled OK, is the button
    // left to close the message.
    if (settings.silentMode && settings.showPostInstallationMessage) {
        // The form was hidden for the progress page when a page had shown it before.
        if (settings.showPreInstallationMessage || settings.showUserSelection) Visible = true;
        btnNext.Visible = false;
        btnCancel.Caption = Tr(TTextId::OkButton);
    }
    ResetPages();
    ShowHeader(pnlMessage, lblTitle.Caption, lblQuestion.Caption);
    // The installation has run by now, so there is no way back.
    btnBack.Enabled = false;
    pnlLicenseAgreement.Visible = false;
    LoadMessage(settings.postInstallationMessage);
}

void TfrmInstallationWizard::InitFinalPage() {
    auto& engine = Engine();
    engine.Log.WriteLog("initializing final form");
    btnNext.Caption = Tr(TTextId::FinishButton);
    btnNext.Enabled = true;
    btnCancel.Enabled = false;
    BringToFront(pnlIntroContainer);
    pnlIntroContainer.Visible = true;
    lblIntroTitle.Caption = Tr(TTextId::FinalTitle);
    lblIntroDetails.Caption = Tr(TTextId::FinalDetails, {ScreenText(engine.Settings.productName)});
    ShowLaunchOffer();
    engine.Log.WriteLog("final form initialized");
}

}  // namespace tarvo

namespace tarvo {

// The final page once the rollback has undone a stopped installation.
void TfrmInstallationWizard::InitCancelledPage() {
    auto& engine = Engine();
    Installation = TInstallationState::Cancelled;
    Cancelled = true;
    // This ending is not reached through NextPage, so the page is set by hand.
    PageType = TWizardPage::wpFinal;
    InitFinalPage();
    // Must follow InitFinalPage, which has just written the texts of a successful installation.
    lblIntroTitle.Caption = Tr(TTextId::CancelledTitle);
    lblIntroDetails.Caption = Tr(TTextId::CancelledDetails, {ScreenText(engine.Settings.productName)});
    engine.Log.WriteLog("final form: installation cancelled and rolled back");
}

// The final page once the rollback has undone a failed installation.
void TfrmInstallationWizard::InitFailedPage(const std::string& reason) {
    auto& engine = Engine();
    // Cancelled is left as it is, since the failure did not come from the person.
    Installation = TInstallationState::Failed;
    PageType = TWizardPage::wpFinal;
    InitFinalPage();
    lblIntroTitle.Caption = Tr(TTextId::FailedTitle);
    std::string details = Tr(TTextId::FailedDetails, {ScreenText(engine.Settings.productName)});
    // With a reason the text has three paragraphs: what failed, why, and that nothing was changed.
    // Without one the middle paragraph is dropped, so no gap appears.
    if (!reason.empty()) details += "\n\n" + ScreenText(reason);
    details += "\n\n" + Tr(TTextId::FailedNothingChanged);
    lblIntroDetails.Caption = details;
    engine.Log.WriteLog("final form: installation failed and rolled back");
}

}  // namespace tarvo
