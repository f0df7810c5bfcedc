// The wizard's event handlers.
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "engine/TarvoTypes.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

void TfrmInstallationWizard::ProcessMessages() {
    if (Host) Host->ProcessMessages();
}

void TfrmInstallationWizard::FormShow() {
    Cancelled = false;
    const auto& settings = Engine().Settings;
    ApplyLanguage();
    if (!settings.silentMode) {
        // The run prepared the welcome page in English; the person reads it in theirs.
        if (PageType == TWizardPage::wpIntro) ShowWelcomeTexts();
        return;
    }
    btnBack.Visible = false;
    btnNext.Caption = Tr(TTextId::OkButton);
    if (settings.showPreInstallationMessage) {
        PageType = TWizardPage::wpPreInstallMessage;
        InitPreInstallMessagePage();
    } else if (settings.showUserSelection) {
        PageType = TWizardPage::wpUsers;
        InitUsersPage();
    } else if (settings.showPostInstallationMessage) {
        btnNext.Visible = false;
        btnCancel.Caption = Tr(TTextId::OkButton);
        PageType = TWizardPage::wpPostInstallMessage;
        InitPostInstallMessagePage();
    }
}

void TfrmInstallationWizard::btnNextClick() {
    auto& engine = Engine();
    if (PageType == TWizardPage::wpFinal) {  // Next is Finish there
        engine.Log.WriteLog("Installation Complete.  Exiting Installer");
        StartChosenProgram();
        Close();
    }
    if (ValidatePage()) ShowPage(NextPage());
}

void TfrmInstallationWizard::btnBackClick() {
    Engine();
    if (PageType == TWizardPage::wpFeatures && StepBackToPreviousUser()) return;
    ShowPage(PreviousPage());
}

void TfrmInstallationWizard::btnCancelClick() {
    if (Installation == TInstallationState::Running) return RequestInstallationStop();
    // Once the product is installed (the closing message, or the silent road's
    // "OK" that ends it), closing takes nothing back: the run has succeeded, and
    // a restart it needs must still be offered.
    const bool completed =
        Installation == TInstallationState::Complete || PageType == TWizardPage::wpPostInstallMessage;
    if (!completed) Cancelled = true;
    Close();
}

void TfrmInstallationWizard::rdoAcceptClick() {
    rdoAccept.Checked = true;
    rdoDecline.Checked = false;
    btnNext.Enabled = true;
}

void TfrmInstallationWizard::rdoDeclineClick() {
    rdoDecline.Checked = true;
    rdoAccept.Checked = false;
    btnNext.Enabled = false;
}

void TfrmInstallationWizard::btnChangeDirectoryClick() {
    pnlDirectoryDetails.Visible = true;
    edtInstallationDirectory.Caption = ScreenText(Plan.InstallDirectory);
    edtInstallationDirectoryChange();
}

void TfrmInstallationWizard::edtInstallationDirectoryChange() {
    lblInstallationDirectory.Caption = edtInstallationDirectory.Caption;
    lblDirectoryProblem.Visible = false;
    ShowDirectorySpace();
}

void TfrmInstallationWizard::btnLookupClick() {
    auto& engine = Engine();
    std::string start = NearestExistingDir(Plan.InstallDirectory);
    if (!DirectoryExists(start)) start.clear();
    if (!Host) return;
    const std::string folder = Host->BrowseForFolder(Tr(TTextId::FolderBrowserTitle), ScreenText(start));
    if (folder.empty()) return;
    edtInstallationDirectory.Caption = IncludeTrailingPathDelimiter(folder) + ScreenText(engine.Settings.productName);
    edtInstallationDirectoryChange();
}

void TfrmInstallationWizard::lbxDirectoryNamesClick() {
    const int index = lbxDirectoryNames.ItemIndex;
    if (index < 0 || static_cast<size_t>(index) >= lbxDirectoryNames.Items.size()) return;
    edtShortcutDirectory.Caption =
        lbxDirectoryNames.Items[static_cast<size_t>(index)] + "\\" + ScreenText(Plan.ShortcutFolder);
}

// The window keeps the ticks in the model; nothing else follows from them.
void TfrmInstallationWizard::clbUserNameClickCheck() {}

}  // namespace tarvo
