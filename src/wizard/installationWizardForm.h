// The wizard form: its controls as a model, its pages and their order.
#pragma once

#include <cstdint>
#include <functional>

#include "wizard/WizardControls.h"

namespace tarvo {

class TPalmInstaller;

enum class TWizardPage : uint8_t {
    wpIntro = 0,
    wpPreInstallMessage = 1,
    wpDirectory = 2,
    wpFeatures = 3,
    wpUsers = 4,
    wpShortcutFolder = 5,
    wpProgress = 6,
    wpPostInstallMessage = 7,
    wpFinal = 8,
    wpClose = 9,
};

class TfrmInstallationWizard {
public:
    TfrmInstallationWizard();

    TWizardPage PageType = TWizardPage::wpIntro;
    TPalmInstaller* Installer = nullptr;  // not owned
    bool Cancelled = false;
    bool Visible = false;  // shown on the screen
    bool Closed = false;   // the modal run is over

    // Controls, named as the window names them.
    TControl btnBack, btnNext, btnCancel;
    TControl pnlIntroContainer, lblIntroTitle, lblIntroDetails;
    TControl pnlWizard, pnlHeader, lblTitle, lblQuestion;
    TControl pnlUsers, lblInstallFor;
    TListControl clbUserName;
    TControl pnlMessage, pnlLicenseAgreement;
    TRichTextControl rtfMessage;
    TCheckControl rdoAccept, rdoDecline;
    TControl pnlProgress, lblStatus, Label2;
    TProgressBar pbrInstallation;
    TControl pnlShortcutDirectorySelection, lblShortcuts, edtShortcutDirectory;
    TListControl lbxDirectoryNames;
    TControl pnlDirectorySelection, lblInstallTo, lblInstallationDirectory, btnChangeDirectory;
    TControl pnlDirectoryDetails, edtInstallationDirectory, btnLookup;
    TControl pnlFileGroups;

    void ShowPage(TWizardPage page);
    void ResetPages();
    TWizardPage NextPage();
    void BuildAllUsers();
    void RunInstallation();
    void Close();
    void Hide() { Visible = false; }
    void BringToFront(TControl& control);

    // The window, when there is one, repaints and handles its messages here.
    std::function<void()> ProcessMessages = [] {};

private:
    TPalmInstaller& Engine();
    bool HandheldFilesPresent() const;
    bool PalmUserDirectoryInUse() const;
    void MakeSingleInstallerUser(int32_t userIndex, const std::string& userName);
    void InitPostInstallMessagePage();
    void InitFinalPage();
    int frontCounter_ = 0;
};

}  // namespace tarvo
