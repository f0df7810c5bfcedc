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
        case TWizardPage::wpIntro: return InitIntroPage();
        case TWizardPage::wpPreInstallMessage: return InitPreInstallMessagePage();
        case TWizardPage::wpDirectory: return InitDirectoryPage();
        case TWizardPage::wpFeatures: return InitFeaturesPage();
        case TWizardPage::wpUsers: return InitUsersPage();
        case TWizardPage::wpShortcutFolder: return InitShortcutFolderPage();
        case TWizardPage::wpProgress: return RunInstallation();
        case TWizardPage::wpPostInstallMessage: return InitPostInstallMessagePage();
        case TWizardPage::wpFinal: return InitFinalPage();
        case TWizardPage::wpClose: return Close();
    }
}

void TfrmInstallationWizard::ShowHeader(TControl& page, const std::string& title, const std::string& question) {
    pnlWizard.Visible = true;
    BringToFront(pnlWizard);
    page.Visible = true;
    lblTitle.Caption = title;
    lblQuestion.Caption = question;
}

bool TfrmInstallationWizard::HandheldFilesPresent() const { return Installer->UsesPalmDevice(); }

bool TfrmInstallationWizard::PalmUserDirectoryInUse() const { return Installer->UsesPalmUserDirectory(); }

int32_t TfrmInstallationWizard::PalmUserCount() const {
    const auto count = Installer->Palm.Functions.PltGetUserCount;
    return count ? count() : 0;
}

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

}  // namespace tarvo
