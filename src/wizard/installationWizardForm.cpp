#include "wizard/installationWizardForm.h"

#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"

namespace tarvo {

TfrmInstallationWizard::TfrmInstallationWizard() {
    btnBack.Caption = "< Back";
    btnBack.Enabled = false;
    btnNext.Caption = "Next >";
    btnCancel.Caption = "Cancel";
    lblIntroTitle.Caption = "Welcome to the Vorlane Tarvo Wizard for ";
    lblIntroDetails.Caption = "This wizard will walk you through the steps necessary to install ";
    pnlWizard.Visible = false;
    lblInstallFor.Caption = "Install for:";
    pnlLicenseAgreement.Visible = false;
    rdoAccept.Caption = "I accept the terms of this license agreement";
    rdoDecline.Caption = "I do not accept the terms of this license agreement";
    Label2.Caption = "Installation Progress: ";
    lblShortcuts.Caption = "Create Shortcuts in :";
    btnChangeDirectory.Caption = "&Change...";
    pnlDirectoryDetails.Visible = false;
    btnLookup.Caption = "...";
    for (TControl* page : {&pnlUsers, &pnlMessage, &pnlProgress, &pnlShortcutDirectorySelection,
                           &pnlDirectorySelection, &pnlFileGroups})
        page->Visible = false;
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
    engine.Log.WriteLog("initializing post installation message");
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

bool TfrmInstallationWizard::HandheldFilesPresent() const {
    for (const auto& file : Installer->Settings.InstallerFiles) {
        if (file->IsHandheldFile()) return true;
    }
    return false;
}

bool TfrmInstallationWizard::PalmUserDirectoryInUse() const { return Installer->UsesPalmUserDirectory(); }

void TfrmInstallationWizard::MakeSingleInstallerUser(int32_t userIndex, const std::string& userName) {
    auto& engine = Engine();
    engine.Users.InstallerUsers.clear();
    engine.Users.InstallerUsers.emplace_back(userIndex, userName);
    engine.Users.InstallerUsers.back().InitFileChoices(engine.Settings.InstallerFiles);
}

void TfrmInstallationWizard::BuildAllUsers() {
    auto& engine = Engine();
    engine.Users.InstallerUsers.clear();
    for (const auto& user : engine.Users.HotSyncUsers) {
        engine.Users.InstallerUsers.emplace_back(user.UserIndex, user.UserName);
        engine.Users.InstallerUsers.back().InitFileChoices(engine.Settings.InstallerFiles);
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
                    engine.Log.WriteLog("one user");
                    if (engine.Users.HotSyncUsers.empty())
                        throw EInstallationError("No HotSync user was found.  Synchronize your handheld once, then "
                                                 "run this installation again.");
                    MakeSingleInstallerUser(engine.Users.HotSyncUsers.front().UserIndex,
                                            engine.Users.HotSyncUsers.front().UserName);
                } else {
                    engine.Log.WriteLog("no palm files, creating default user");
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
