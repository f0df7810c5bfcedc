// The ids of the wizard's windows: the layout table, the window and the test
// driver that finds controls from another process all use these.
#pragma once

namespace tarvo {

enum TControlId : int {
    idNone = 0,
    // The form's buttons.
    idBtnBack = 1001,
    idBtnNext,
    idBtnCancel,
    idBvlButtons,  // the line above the buttons
    // Welcome and final page.
    idPnlIntroContainer = 1100,
    idImage1,
    idLblIntroTitle,
    idLblIntroDetails,
    idCbxLaunchProgram,
    // The frame of every other page and its header.
    idPnlWizard = 1200,
    idPnlHeader,
    idLblTitle,
    idLblQuestion,
    idImage2,
    idBvlHeader,  // the line under the header
    // User selection.
    idPnlUsers = 1300,
    idImage3,
    idLblInstallFor,
    idClbUserName,
    // Message pages and the licence.
    idPnlMessage = 1400,
    idRtfMessage,
    idPnlLicenseAgreement,
    idRdoAccept,
    idRdoDecline,
    // Progress.
    idPnlProgress = 1500,
    idLblStatus,
    idLabel2,
    idPbrInstallation,
    idLblHotSyncNotice,
    // Shortcut folder.
    idPnlShortcutDirectorySelection = 1600,
    idLblShortcuts,
    idEdtShortcutDirectory,
    idLbxDirectoryNames,
    idLblShortcutFolders,
    // Installation directory.
    idPnlDirectorySelection = 1700,
    idImage4,
    idLblInstallTo,
    idLblInstallationDirectory,
    idBtnChangeDirectory,
    idPnlDirectoryDetails,
    idEdtInstallationDirectory,
    idBtnLookup,
    idLblFolder,
    idLblDirectoryProblem,
    idLblDirectorySpace,
    // Features per HotSync user.
    idPnlFileGroups = 1800,
    idLblCurrentUser,
    idCbxCurrentUser,
    idLabel1,
    idTvwFileGroups,
    idCbxUseForAll,
    idLblFeatureSpace,
    // What will be installed where, before it starts.
    idPnlSummary = 1900,
    idMemSummary,
};

// The wizard's top-level window class: tells the wizard from a message box ("#32770").
constexpr char kWizardWindowClass[] = "TfrmInstallationWizard";

}  // namespace tarvo
