#include "wizard/installationWizardForm.h"

#include "engine/TarvoTypes.h"
#include "engine/TextUtils.h"
#include "wizard/WizardControlIds.h"
#include "wizard/WizardLayout.h"

namespace tarvo {

TfrmInstallationWizard::TfrmInstallationWizard() {
    for (const auto& entry : WizardLayout()) {
        TControl* control = FindControl(entry.id);
        if (!control) continue;
        control->Id = entry.id;
        control->Caption = entry.caption;
        control->Visible = !(entry.state & kHidden);
        control->Enabled = !(entry.state & kDisabled);
        // The kind tells the model type: check boxes and radio buttons are TCheckControl.
        if (HasCheckState(entry.kind)) static_cast<TCheckControl*>(control)->Checked = entry.state & kChecked;
    }
}

TControl* TfrmInstallationWizard::FindControl(int id) {
    switch (id) {
        case idBtnBack: return &btnBack;
        case idBtnNext: return &btnNext;
        case idBtnCancel: return &btnCancel;
        case idPnlIntroContainer: return &pnlIntroContainer;
        case idLblIntroTitle: return &lblIntroTitle;
        case idLblIntroDetails: return &lblIntroDetails;
        case idPnlWizard: return &pnlWizard;
        case idPnlHeader: return &pnlHeader;
        case idLblTitle: return &lblTitle;
        case idLblQuestion: return &lblQuestion;
        case idPnlUsers: return &pnlUsers;
        case idLblInstallFor: return &lblInstallFor;
        case idClbUserName: return &clbUserName;
        case idPnlMessage: return &pnlMessage;
        case idRtfMessage: return &rtfMessage;
        case idPnlLicenseAgreement: return &pnlLicenseAgreement;
        case idRdoAccept: return &rdoAccept;
        case idRdoDecline: return &rdoDecline;
        case idPnlProgress: return &pnlProgress;
        case idLblStatus: return &lblStatus;
        case idLabel2: return &Label2;
        case idPbrInstallation: return &pbrInstallation;
        case idPnlShortcutDirectorySelection: return &pnlShortcutDirectorySelection;
        case idLblShortcuts: return &lblShortcuts;
        case idEdtShortcutDirectory: return &edtShortcutDirectory;
        case idLbxDirectoryNames: return &lbxDirectoryNames;
        case idPnlDirectorySelection: return &pnlDirectorySelection;
        case idLblInstallTo: return &lblInstallTo;
        case idLblInstallationDirectory: return &lblInstallationDirectory;
        case idBtnChangeDirectory: return &btnChangeDirectory;
        case idPnlDirectoryDetails: return &pnlDirectoryDetails;
        case idEdtInstallationDirectory: return &edtInstallationDirectory;
        case idBtnLookup: return &btnLookup;
        case idPnlFileGroups: return &pnlFileGroups;
        default: return nullptr;
    }
}

TPalmInstaller& TfrmInstallationWizard::Engine() {
    if (!Installer) throw ETarvoError("Installation Settings have not been loaded");
    return *Installer;
}

void TfrmInstallationWizard::BringToFront(TControl& control) { control.ZOrder = ++frontCounter_; }

void TfrmInstallationWizard::Close() { Closed = true; }

void TfrmInstallationWizard::ResetPages() {
    for (TControl* panel : {&pnlIntroContainer, &pnlUsers, &pnlLicenseAgreement, &pnlMessage, &pnlFileGroups,
                            &pnlShortcutDirectorySelection, &pnlDirectorySelection, &pnlProgress})
        panel->Visible = false;
}

void TfrmInstallationWizard::ShowPage(TWizardPage page) {
    PageType = page;
    switch (page) {
        case TWizardPage::wpProgress:
            RunInstallation();
            return;
        case TWizardPage::wpPostInstallMessage:
            InitPostInstallMessagePage();
            return;
        case TWizardPage::wpFinal:
            InitFinalPage();
            return;
        case TWizardPage::wpClose:
            Close();
            return;
        default:
            // The choice pages come with the wizard window.
            throw ETarvoError("This wizard page is not available in this build of Tarvo");
    }
}

void TfrmInstallationWizard::InitPostInstallMessagePage() {
    auto& engine = Engine();
    const auto& settings = engine.Settings;
    engine.WriteLog("initializing post installation message");
    if (settings.silentMode && settings.showPostInstallationMessage) {
        if (settings.showPreInstallationMessage || settings.showUserSelection) Visible = true;
        btnNext.Visible = false;
        btnCancel.Caption = "OK";
    }
    ResetPages();
    pnlWizard.Visible = true;
    BringToFront(pnlWizard);
    pnlMessage.Visible = true;
    btnBack.Enabled = false;
    pnlLicenseAgreement.Visible = false;
    lblQuestion.Caption = settings.postInstallationMessage.caption;
    lblTitle.Caption = settings.postInstallationMessage.title;
    rtfMessage.FileName = settings.postInstallationMessage.fileName;
}

void TfrmInstallationWizard::InitFinalPage() {
    auto& engine = Engine();
    engine.WriteLog("initializing final form");
    btnNext.Caption = "Finish";
    btnNext.Enabled = true;
    btnCancel.Enabled = false;
    BringToFront(pnlIntroContainer);
    pnlIntroContainer.Visible = true;
    lblIntroTitle.Caption = "Installation Complete.";
    lblIntroDetails.Caption = engine.Settings.productName + " is now installed.";
    engine.WriteLog("final form initialized");
}

bool TfrmInstallationWizard::HandheldFilesPresent() const {
    for (const auto& file : Installer->Settings.InstallerFiles) {
        if (file->IsHandheldFile()) return true;
    }
    return false;
}

bool TfrmInstallationWizard::PalmUserDirectoryInUse() const { return Installer->UsesPalmUserDirectory(); }

void TfrmInstallationWizard::MakeSingleInstallerUser(int32_t userIndex, const std::string& userName) {
    auto& engine = Engine();
    engine.InstallerUsers.clear();
    engine.InstallerUsers.emplace_back(userIndex, userName);
    engine.InstallerUsers.back().InitFileChoices(engine.Settings.InstallerFiles);
}

void TfrmInstallationWizard::BuildAllUsers() {
    auto& engine = Engine();
    engine.InstallerUsers.clear();
    for (const auto& user : engine.HotSyncUsers) {
        engine.InstallerUsers.emplace_back(user.UserIndex, user.UserName);
        engine.InstallerUsers.back().InitFileChoices(engine.Settings.InstallerFiles);
    }
}

TWizardPage TfrmInstallationWizard::NextPage() {
    auto& engine = Engine();
    const auto& settings = engine.Settings;
    TWizardPage from = PageType;
    // Each "else as from" of the page order continues with the next row.
    for (;;) {
        switch (from) {
            case TWizardPage::wpIntro:
                if (!settings.preInstallationMessage.fileName.empty()) return TWizardPage::wpPreInstallMessage;
                from = TWizardPage::wpPreInstallMessage;
                break;
            case TWizardPage::wpPreInstallMessage:
                if (settings.silentMode) {
                    if (settings.showUserSelection) return TWizardPage::wpUsers;
                    BuildAllUsers();
                    Hide();
                    return TWizardPage::wpProgress;
                }
                if (!engine.InstallDirectory.empty() && settings.allowUserPathSelection)
                    return TWizardPage::wpDirectory;
                from = TWizardPage::wpDirectory;
                break;
            case TWizardPage::wpDirectory:
                if (settings.allowUserShortcutPathPrompt) return TWizardPage::wpShortcutFolder;
                from = TWizardPage::wpShortcutFolder;
                break;
            case TWizardPage::wpShortcutFolder:
                if (HandheldFilesPresent() || PalmUserDirectoryInUse()) {
                    if (engine.Palm.Functions.PltGetUserCount && engine.Palm.Functions.PltGetUserCount() > 1)
                        return TWizardPage::wpUsers;
                    engine.WriteLog("one user");
                    if (engine.HotSyncUsers.empty())
                        throw EInstallationError("No HotSync user was found.  Synchronize your handheld once, then "
                                                 "run this installation again.");
                    MakeSingleInstallerUser(engine.HotSyncUsers.front().UserIndex,
                                            engine.HotSyncUsers.front().UserName);
                } else {
                    engine.WriteLog("no palm files, creating default user");
                    MakeSingleInstallerUser(kDefaultUserIndex, kDefaultUserName);
                }
                from = TWizardPage::wpUsers;
                break;
            case TWizardPage::wpUsers:
                if (settings.silentMode) {
                    Hide();
                    return TWizardPage::wpProgress;
                }
                return settings.FileGroups.empty() ? TWizardPage::wpProgress : TWizardPage::wpFeatures;
            case TWizardPage::wpFeatures:
                return TWizardPage::wpProgress;
            case TWizardPage::wpProgress:
                if (!settings.postInstallationMessage.fileName.empty()) return TWizardPage::wpPostInstallMessage;
                from = TWizardPage::wpPostInstallMessage;
                break;
            case TWizardPage::wpPostInstallMessage:
                return settings.silentMode ? TWizardPage::wpClose : TWizardPage::wpFinal;
            default:
                return TWizardPage::wpFinal;
        }
    }
}

}  // namespace tarvo
