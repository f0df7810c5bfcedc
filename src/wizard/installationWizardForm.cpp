/*
 * Keeps the wizard's controls as a model and moves it from page to page. The constructor fills the
 * controls from the layout table through FindControl, and ApplyLanguage later walks the same table
 * to translate the captions still untouched. ShowPage records the page and hands over to its
 * initialiser; an initialiser clears the old panels with ResetPages and can show its own through
 * ShowHeader. Engine() gives access to the installer, which must be set before a page that needs
 * it is shown. The last helpers replace the plan's users.
 */
#include "wizard/installationWizardForm.h"

#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "wizard/WizardControlIds.h"
#include "wizard/WizardLayout.h"
#include "wizard/WizardText.h"

namespace tarvo {

// Captions start in English because Installer is still null here. ApplyLanguage later compares
// against these same texts, so both must take them from LayoutCaption.
TfrmInstallationWizard::TfrmInstallationWizard() {
    for (const auto& entry : WizardLayout()) {
        TControl* control = FindControl(entry.id);
        if (!control) continue;
        control->Id = entry.id;
        control->Caption = LayoutCaption(entry, TLanguage::English);
        control->Visible = !(entry.state & kHidden);
        control->Enabled = !(entry.state & kDisabled);
        // The kind tells the model type: check boxes and radio buttons are TCheckControl.
        if (HasCheckState(entry.kind)) static_cast<TCheckControl*>(control)->Checked = entry.state & kChecked;
    }
}

TLanguage TfrmInstallationWizard::Language() const { return Installer ? Installer->UI.Language() : TLanguage::English; }

std::string TfrmInstallationWizard::Tr(TTextId id, std::initializer_list<std::string> arguments) const {
    return WizardText(Language(), id, arguments);
}

// A caption counts as untouched while it equals the layout's English text; one that a page has
// replaced differs and is left alone. Once a caption has been translated into different words it
// no longer matches, so a second call does not change it again. Installer has to be set first, or
// Language() still answers English.
void TfrmInstallationWizard::ApplyLanguage() {
    const TLanguage language = Language();
    for (const auto& entry : WizardLayout()) {
        TControl* control = FindControl(entry.id);
        if (control && control->Caption == LayoutCaption(entry, TLanguage::English))
            control->Caption = LayoutCaption(entry, language);
    }
    TranslateMenus();
}

// The pointers lead to members of this form and live as long as it does. A control without a case
// here is passed over by the constructor and ApplyLanguage, so a new one needs its case. An id
// whose layout kind has a check state must lead to a TCheckControl, since the constructor casts on
// the kind alone.
TControl* TfrmInstallationWizard::FindControl(int id) {
    switch (id) {
        case idBtnBack:
            return &btnBack;
        case idBtnNext:
            return &btnNext;
        case idBtnCancel:
            return &btnCancel;
        case idPnlIntroContainer:
            return &pnlIntroContainer;
        case idLblIntroTitle:
            return &lblIntroTitle;
        case idLblIntroDetails:
            return &lblIntroDetails;
        case idCbxLaunchProgram:
            return &cbxLaunchProgram;
        case idPnlWizard:
            return &pnlWizard;
        case idPnlHeader:
            return &pnlHeader;
        case idLblTitle:
            return &lblTitle;
        case idLblQuestion:
            return &lblQuestion;
        case idPnlUsers:
            return &pnlUsers;
        case idLblInstallFor:
            return &lblInstallFor;
        case idClbUserName:
            return &clbUserName;
        case idPnlMessage:
            return &pnlMessage;
        case idRtfMessage:
            return &rtfMessage;
        case idPnlLicenseAgreement:
            return &pnlLicenseAgreement;
        case idRdoAccept:
            return &rdoAccept;
        case idRdoDecline:
            return &rdoDecline;
        case idPnlProgress:
            return &pnlProgress;
        case idLblStatus:
            return &lblStatus;
        case idLabel2:
            return &Label2;
        case idPbrInstallation:
            return &pbrInstallation;
        case idLblHotSyncNotice:
            return &lblHotSyncNotice;
        case idPnlShortcutDirectorySelection:
            return &pnlShortcutDirectorySelection;
        case idLblShortcuts:
            return &lblShortcuts;
        case idEdtShortcutDirectory:
            return &edtShortcutDirectory;
        case idLbxDirectoryNames:
            return &lbxDirectoryNames;
        case idPnlDirectorySelection:
            return &pnlDirectorySelection;
        case idLblInstallTo:
            return &lblInstallTo;
        case idLblInstallationDirectory:
            return &lblInstallationDirectory;
        case idBtnChangeDirectory:
            return &btnChangeDirectory;
        case idPnlDirectoryDetails:
            return &pnlDirectoryDetails;
        case idEdtInstallationDirectory:
            return &edtInstallationDirectory;
        case idBtnLookup:
            return &btnLookup;
        case idLblFolder:
            return &lblFolder;
        case idLblDirectoryProblem:
            return &lblDirectoryProblem;
        case idLblDirectorySpace:
            return &lblDirectorySpace;
        case idPnlFileGroups:
            return &pnlFileGroups;
        case idLblFeatureSpace:
            return &lblFeatureSpace;
        case idPnlSummary:
            return &pnlSummary;
        case idMemSummary:
            return &memSummary;
        case idLblCurrentUser:
            return &lblCurrentUser;
        case idCbxCurrentUser:
            return &cbxCurrentUser;
        case idLabel1:
            return &Label1;
        case idTvwFileGroups:
            return &tvwFileGroups;
        case idCbxUseForAll:
            return &cbxUseForAll;
        default:
            return nullptr;
    }
}

// Throws instead of returning when no installer is set, so callers can use the reference without a
// test of their own.
TPalmInstaller& TfrmInstallationWizard::Engine() {
    if (!Installer) throw ETarvoError("Installation Settings have not been loaded");
    return *Installer;
}

// The counter only rises, so a control raised again passes those raised since: after A gets 1 and
// B gets 2, raising A once more gives it 3.
void TfrmInstallationWizard::BringToFront(TControl& control) { control.ZOrder = ++frontCounter_; }

void TfrmInstallationWizard::Close() { Closed = true; }

// pnlWizard is not in the list, as it is the frame that ShowHeader shows around a page. A new
// page's panel has to be added here, or it stays visible when the wizard moves on.
void TfrmInstallationWizard::ResetPages() {
    for (TControl* panel : {&pnlIntroContainer, &pnlUsers, &pnlLicenseAgreement, &pnlMessage, &pnlFileGroups,
                            &pnlShortcutDirectorySelection, &pnlDirectorySelection, &pnlProgress, &pnlSummary})
        panel->Visible = false;
}

void TfrmInstallationWizard::ShowPage(TWizardPage page) {
    // Next reads "Install" on the summary page only.
    if (PageType == TWizardPage::wpSummary && page != TWizardPage::wpSummary) btnNext.Caption = Tr(TTextId::NextButton);
    // The caption test above needs the page being left, so PageType changes only after it; it
    // changes before the initialiser runs, so code called from there sees the new page.
    PageType = page;
    switch (page) {
        case TWizardPage::wpIntro:
            return InitIntroPage();
        case TWizardPage::wpPreInstallMessage:
            return InitPreInstallMessagePage();
        case TWizardPage::wpDirectory:
            return InitDirectoryPage();
        case TWizardPage::wpFeatures:
            return InitFeaturesPage();
        case TWizardPage::wpUsers:
            return InitUsersPage();
        case TWizardPage::wpShortcutFolder:
            return InitShortcutFolderPage();
        case TWizardPage::wpProgress:
            return RunInstallation();
        case TWizardPage::wpPostInstallMessage:
            return InitPostInstallMessagePage();
        case TWizardPage::wpFinal:
            return InitFinalPage();
        case TWizardPage::wpClose:
            return Close();
        case TWizardPage::wpSummary:
            return InitSummaryPage();
    }
}

// Shows a page's panel but hides no other, so ResetPages has to come first.
void TfrmInstallationWizard::ShowHeader(TControl& page, const std::string& title, const std::string& question) {
    pnlWizard.Visible = true;
    BringToFront(pnlWizard);
    page.Visible = true;
    lblTitle.Caption = title;
    lblQuestion.Caption = question;
}

// This and the next two methods use Installer directly, without the test in Engine(), so it must
// be set before they are called.
bool TfrmInstallationWizard::HandheldFilesPresent() const { return Installer->UsesPalmDevice(); }

bool TfrmInstallationWizard::PalmUserDirectoryInUse() const { return Installer->UsesPalmUserDirectory(); }

int32_t TfrmInstallationWizard::PalmUserCount() const {
    const auto count = Installer->Palm.Functions.PltGetUserCount;
    return count ? count() : 0;
}

// Leaves exactly one user in the plan, whoever was in it before, with file choices made afresh
// from the product's files.
void TfrmInstallationWizard::MakeSingleInstallerUser(int32_t userIndex, const std::string& userName) {
    const auto& engine = Engine();
    Plan.InstallerUsers.clear();
    Plan.InstallerUsers.emplace_back(userIndex, userName);
    Plan.InstallerUsers.back().InitFileChoices(engine.Settings.InstallerFiles);
}

void TfrmInstallationWizard::BuildAllUsers() {
    const auto& engine = Engine();
    // Only the user list is taken from the default plan: the folders already chosen stay, while
    // the file choices of the former users are replaced.
    Plan.InstallerUsers = DefaultPlan(engine.Settings, engine.Users.HotSyncUsers).InstallerUsers;
}

}  // namespace tarvo
