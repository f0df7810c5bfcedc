#include "wizard/WizardLayout.h"

#include <windows.h>

#include <array>

#include "wizard/WizardControlIds.h"

namespace tarvo {
namespace {

using K = TControlKind;

// The content area above the button row; the welcome panel and the frame of the
// other pages fill it. The header takes its top; the page panels the rest.
constexpr int kContentHeight = 308;
constexpr int kHeaderHeight = 59;
constexpr int kPageTop = kHeaderHeight + 2;
constexpr TLayoutRect kContent{0, 0, kClientWidth, kContentHeight};
constexpr TLayoutRect kPage{0, kPageTop, kClientWidth, kContentHeight - kPageTop};
constexpr int kButtonTop = kContentHeight + 10;

constexpr std::array kLayout{
    // Welcome and final page.
    TControlLayout{idPnlIntroContainer, K::WhitePanel, idNone, kContent, ""},
    TControlLayout{idImage1, K::Picture, idPnlIntroContainer, {0, 0, 160, 308}, ""},
    TControlLayout{idLblIntroTitle, K::TitleLabel, idPnlIntroContainer, {176, 20, 301, 54},
                   "Welcome to the Vorlane Tarvo Wizard for "},
    TControlLayout{idLblIntroDetails, K::Label, idPnlIntroContainer, {176, 84, 301, 210},
                   "This wizard will walk you through the steps necessary to install "},

    // The frame of every other page: header, line, one page panel.
    TControlLayout{idPnlWizard, K::Panel, idNone, kContent, "", kHidden},
    TControlLayout{idPnlHeader, K::WhitePanel, idPnlWizard, {0, 0, kClientWidth, kHeaderHeight}, ""},
    TControlLayout{idLblTitle, K::BoldLabel, idPnlHeader, {20, 10, 408, 14}, "", kShown, SS_ENDELLIPSIS},
    TControlLayout{idLblQuestion, K::Label, idPnlHeader, {36, 26, 392, 28}, ""},
    TControlLayout{idImage2, K::Picture, idPnlHeader, {434, 5, 49, 49}, ""},
    TControlLayout{idBvlHeader, K::Separator, idPnlWizard, {0, kHeaderHeight, kClientWidth, 2}, ""},

    // HotSync users.
    TControlLayout{idPnlUsers, K::Panel, idPnlWizard, kPage, "", kHidden},
    TControlLayout{idImage3, K::Picture, idPnlUsers, {20, 14, 48, 48}, ""},
    TControlLayout{idLblInstallFor, K::BoldLabel, idPnlUsers, {84, 16, 389, 14}, "Install for:"},
    TControlLayout{idClbUserName, K::CheckListBox, idPnlUsers, {84, 36, 389, 196}, ""},

    // Message pages; the licence choice is a strip at the bottom.
    TControlLayout{idPnlMessage, K::Panel, idPnlWizard, kPage, "", kHidden},
    TControlLayout{idRtfMessage, K::RichText, idPnlMessage, {20, 12, 453, 223}, "", kShown, 0,
                   idPnlLicenseAgreement},
    TControlLayout{idPnlLicenseAgreement, K::Panel, idPnlMessage, {0, 189, kClientWidth, 58}, "", kHidden},
    TControlLayout{idRdoAccept, K::RadioButton, idPnlLicenseAgreement, {20, 6, 453, 17},
                   "I &accept the terms of this license agreement", kShown, WS_GROUP},
    TControlLayout{idRdoDecline, K::RadioButton, idPnlLicenseAgreement, {20, 28, 453, 17},
                   "I do &not accept the terms of this license agreement"},

    // Progress.
    TControlLayout{idPnlProgress, K::Panel, idPnlWizard, kPage, "", kHidden},
    TControlLayout{idLblStatus, K::Label, idPnlProgress, {20, 40, 453, 14}, "", kShown, SS_ENDELLIPSIS},
    TControlLayout{idLabel2, K::Label, idPnlProgress, {20, 72, 453, 14}, "Installation Progress: "},
    TControlLayout{idPbrInstallation, K::ProgressBar, idPnlProgress, {20, 90, 453, 18}, ""},
    TControlLayout{idLblHotSyncNotice, K::Label, idPnlProgress, {20, 126, 453, 44}, "", kHidden},

    // Start Menu folder for the shortcuts.
    TControlLayout{idPnlShortcutDirectorySelection, K::Panel, idPnlWizard, kPage, "", kHidden},
    TControlLayout{idLblShortcuts, K::Label, idPnlShortcutDirectorySelection, {20, 14, 453, 14},
                   "Create Shortcuts in :", kShown, SS_PATHELLIPSIS},
    TControlLayout{idEdtShortcutDirectory, K::Edit, idPnlShortcutDirectorySelection, {20, 32, 453, 21}, ""},
    TControlLayout{idLblShortcutFolders, K::KeyLabel, idPnlShortcutDirectorySelection, {20, 62, 453, 14},
                   "&Existing folders:"},
    TControlLayout{idLbxDirectoryNames, K::ListBox, idPnlShortcutDirectorySelection, {20, 78, 453, 156}, ""},

    // Installation directory; the typed path shows below "Change...".
    TControlLayout{idPnlDirectorySelection, K::Panel, idPnlWizard, kPage, "", kHidden},
    TControlLayout{idImage4, K::Picture, idPnlDirectorySelection, {20, 14, 48, 48}, ""},
    TControlLayout{idLblInstallTo, K::Label, idPnlDirectorySelection, {84, 16, 389, 14}, "Install to:", kShown,
                   SS_ENDELLIPSIS},
    TControlLayout{idLblInstallationDirectory, K::Label, idPnlDirectorySelection, {84, 40, 306, 14}, "",
                   kShown, SS_PATHELLIPSIS},
    TControlLayout{idBtnChangeDirectory, K::Button, idPnlDirectorySelection, {398, 35, 75, 23}, "&Change..."},
    TControlLayout{idPnlDirectoryDetails, K::Panel, idPnlDirectorySelection, {0, 68, kClientWidth, 34}, "",
                   kHidden},
    TControlLayout{idLblFolder, K::KeyLabel, idPnlDirectoryDetails, {20, 9, 62, 14}, "&Folder:"},
    TControlLayout{idEdtInstallationDirectory, K::Edit, idPnlDirectoryDetails, {84, 6, 356, 21}, ""},
    TControlLayout{idBtnLookup, K::Button, idPnlDirectoryDetails, {446, 5, 27, 23}, "..."},
    TControlLayout{idLblDirectoryProblem, K::BoldLabel, idPnlDirectorySelection, {84, 110, 389, 56}, "", kHidden},

    // Features per HotSync user.
    TControlLayout{idPnlFileGroups, K::Panel, idPnlWizard, kPage, "", kHidden},
    TControlLayout{idLblCurrentUser, K::BoldLabel, idPnlFileGroups, {20, 15, 90, 14}, "Current User: "},
    TControlLayout{idCbxCurrentUser, K::DropDownList, idPnlFileGroups, {112, 11, 220, 120}, "", kDisabled},
    TControlLayout{idLabel1, K::BoldLabel, idPnlFileGroups, {20, 42, 453, 14}, "Features to Install:"},
    TControlLayout{idTvwFileGroups, K::TreeView, idPnlFileGroups, {20, 60, 453, 156}, ""},
    TControlLayout{idCbxUseForAll, K::CheckBox, idPnlFileGroups, {20, 222, 453, 17},
                   "Use these settings for all remaining users", kChecked},

    // The button row under a line.
    TControlLayout{idBvlButtons, K::Separator, idNone, {0, kContentHeight, kClientWidth, 2}, ""},
    TControlLayout{idBtnBack, K::Button, idNone, {249, kButtonTop, 75, 23}, "< &Back", kDisabled},
    TControlLayout{idBtnNext, K::DefaultButton, idNone, {324, kButtonTop, 75, 23}, "&Next >"},
    TControlLayout{idBtnCancel, K::Button, idNone, {407, kButtonTop, 75, 23}, "Cancel"},
};

}  // namespace

std::span<const TControlLayout> WizardLayout() { return kLayout; }

const TControlLayout* FindLayout(int id) {
    for (const auto& entry : kLayout)
        if (entry.id == id) return &entry;
    return nullptr;
}

bool HasCheckState(TControlKind kind) { return kind == K::RadioButton || kind == K::CheckBox; }

bool HasItems(TControlKind kind) {
    return kind == K::CheckListBox || kind == K::ListBox || kind == K::DropDownList;
}

}  // namespace tarvo
