// What each page's initialiser shows.
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

void TfrmInstallationWizard::InitIntroPage() {
    auto& engine = Engine();
    engine.Log.WriteLog("initializing introduction");
    ResetPages();
    pnlWizard.Visible = false;
    pnlIntroContainer.Visible = true;
    BringToFront(pnlIntroContainer);
    lblIntroTitle.Caption = "Welcome to the Vorlane Tarvo Wizard for " + engine.Settings.productName;
    lblIntroDetails.Caption = "This wizard will walk you through the steps necessary to install " +
                              engine.Settings.productName;
    btnBack.Enabled = false;
    // A licence declined on the next page must not leave Cancel the only way on.
    btnNext.Enabled = true;
}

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
        if (!message.defaultAcceptanceIsAccept) btnNext.Enabled = false;
        if (message.defaultAcceptancePresent) {
            rdoAccept.Checked = message.defaultAcceptanceIsAccept;
            rdoDecline.Checked = !message.defaultAcceptanceIsAccept;
        }
    }
    LoadMessage(message);
    BringToFront(pnlWizard);
}

void TfrmInstallationWizard::InitDirectoryPage() {
    auto& engine = Engine();
    const std::string& product = engine.Settings.productName;
    engine.Log.WriteLog("initializing directory selection");
    ResetPages();
    btnBack.Enabled = true;
    engine.Log.WriteLog("initially set to " + engine.InstallDirectory);
    lblInstallationDirectory.Caption = engine.InstallDirectory;
    lblDirectoryProblem.Visible = false;
    lblInstallTo.Caption = "Install " + product + " to:";
    ShowHeader(pnlDirectorySelection, "Select a Folder",
               "Please select the folder where you would like to install " + product + ".");
}

void TfrmInstallationWizard::InitUsersPage() {
    auto& engine = Engine();
    engine.Log.WriteLog("initializing user selection");
    ResetPages();
    btnBack.Enabled = true;
    ShowHeader(pnlUsers, "Select Users for Installation",
               "Check each HotSync User that should have this program installed.");
    if (!clbUserName.Items.empty()) return;  // later visits keep the person's ticks
    engine.Log.WriteLog("starting multiple installs");
    const bool noneChosenYet = engine.Users.InstallerUsers.empty();
    for (const auto& user : engine.Users.HotSyncUsers) {
        clbUserName.Items.push_back(user.UserName);
        clbUserName.Checked.push_back(noneChosenYet || engine.Users.IsInstallerUser(user.UserIndex));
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
    lblShortcuts.Caption = "Create Shortcuts in " + ExtractFileName(parent) + "\\" + ExtractFileName(programs) + "\\:";
    lbxDirectoryNames.Items = SubdirectoryNames(programs);
    edtShortcutDirectory.Caption = engine.ShortcutFolder;
    ShowHeader(pnlShortcutDirectorySelection, "Select a Shortcut Location",
               "Please select the folder on the Start Menu where you would like to create shortcuts for" +
                   engine.Settings.productName + ".");
}

void TfrmInstallationWizard::InitPostInstallMessagePage() {
    auto& engine = Engine();
    const auto& settings = engine.Settings;
    engine.Log.WriteLog("initializing post installation message");
    if (settings.silentMode && settings.showPostInstallationMessage) {
        // The form was hidden for the progress page when a page had shown it before.
        if (settings.showPreInstallationMessage || settings.showUserSelection) Visible = true;
        btnNext.Visible = false;
        btnCancel.Caption = "OK";
    }
    ResetPages();
    ShowHeader(pnlMessage, lblTitle.Caption, lblQuestion.Caption);
    btnBack.Enabled = false;
    pnlLicenseAgreement.Visible = false;
    LoadMessage(settings.postInstallationMessage);
}

void TfrmInstallationWizard::InitFinalPage() {
    auto& engine = Engine();
    engine.Log.WriteLog("initializing final form");
    btnNext.Caption = "Finish";
    btnNext.Enabled = true;
    btnCancel.Enabled = false;
    BringToFront(pnlIntroContainer);
    pnlIntroContainer.Visible = true;
    lblIntroTitle.Caption = "Installation Complete.";
    lblIntroDetails.Caption = engine.Settings.productName + " is now installed.";
    engine.Log.WriteLog("final form initialized");
}

}  // namespace tarvo

namespace tarvo {

// The final page once the rollback has undone a stopped installation.
void TfrmInstallationWizard::InitCancelledPage() {
    auto& engine = Engine();
    Installation = TInstallationState::Cancelled;
    Cancelled = true;
    PageType = TWizardPage::wpFinal;
    InitFinalPage();
    lblIntroTitle.Caption = "Installation Cancelled.";
    lblIntroDetails.Caption = engine.Settings.productName +
                              " was not installed. Everything installed so far has been removed.";
    engine.Log.WriteLog("final form: installation cancelled and rolled back");
}

// The final page once the rollback has undone a failed installation.
void TfrmInstallationWizard::InitFailedPage(const std::string& reason) {
    auto& engine = Engine();
    Installation = TInstallationState::Failed;
    PageType = TWizardPage::wpFinal;
    InitFinalPage();
    lblIntroTitle.Caption = "Installation Failed.";
    std::string details = engine.Settings.productName + " could not be installed.";
    if (!reason.empty()) details += "\n\n" + reason;
    details += "\n\nNothing was changed on this computer: everything installed so far has been removed.";
    lblIntroDetails.Caption = details;
    engine.Log.WriteLog("final form: installation failed and rolled back");
}

}  // namespace tarvo
