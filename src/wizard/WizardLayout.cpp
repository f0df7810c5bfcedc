#include "wizard/WizardLayout.h"

#include <windows.h>

#include <array>

#include "base/TextUtils.h"
#include "wizard/WizardControlIds.h"

namespace tarvo {
namespace {

using K = TControlKind;
using T = TTextId;
// Marks rows without a fixed caption; LayoutCaption answers them without asking the catalogue.
constexpr TTextId kNoText = TTextId::CaptionEmpty;

// The content area above the button row; the welcome panel and the frame of the
// other pages fill it. The header takes its top; the page panels the rest.
constexpr int kContentHeight = 308;
constexpr int kHeaderHeight = 59;
// The separator under the header is 2 high, so the pages start at 59 + 2 = 61.
constexpr int kPageTop = kHeaderHeight + 2;
constexpr TLayoutRect kContent{0, 0, kClientWidth, kContentHeight};
// Leaves 308 - 61 = 247 for a page; a control in a page panel that reaches below 247 is cut off.
constexpr TLayoutRect kPage{0, kPageTop, kClientWidth, kContentHeight - kPageTop};
// 308 + 10 = 318; buttons 23 high end at 341, which leaves 10 below them in the 351 of the client
// area.
constexpr int kButtonTop = kContentHeight + 10;

constexpr std::array kLayout{
    // Welcome and final page.
    TControlLayout{idPnlIntroContainer, K::WhitePanel, idNone, kContent, kNoText},
    TControlLayout{idImage1, K::Picture, idPnlIntroContainer, {0, 0, 160, 308}, kNoText},
    TControlLayout{idLblIntroTitle, K::TitleLabel, idPnlIntroContainer, {176, 20, 301, 54}, T::WelcomeTitle},
    TControlLayout{idLblIntroDetails,
                   K::Label,
                   idPnlIntroContainer,
                   {176, 84, 301, 210},
                   T::WelcomeDetails,
                   kShown,
                   0,
                   idCbxLaunchProgram},
    TControlLayout{idCbxLaunchProgram,
                   K::CheckBox,
                   idPnlIntroContainer,
                   {176, 270, 301, 17},
                   T::LaunchProgram,
                   kHidden | kChecked},

    // The frame of every other page: header, line, one page panel.
    TControlLayout{idPnlWizard, K::Panel, idNone, kContent, kNoText, kHidden},
    TControlLayout{idPnlHeader, K::WhitePanel, idPnlWizard, {0, 0, kClientWidth, kHeaderHeight}, kNoText},
    TControlLayout{idLblTitle, K::BoldLabel, idPnlHeader, {20, 10, 408, 14}, kNoText},
    TControlLayout{idLblQuestion, K::Label, idPnlHeader, {36, 26, 392, 28}, kNoText},
    TControlLayout{idImage2, K::Picture, idPnlHeader, {434, 5, 49, 49}, kNoText},
    TControlLayout{idBvlHeader, K::Separator, idPnlWizard, {0, kHeaderHeight, kClientWidth, 2}, kNoText},

    // HotSync users.
    TControlLayout{idPnlUsers, K::Panel, idPnlWizard, kPage, kNoText, kHidden},
    TControlLayout{idImage3, K::Picture, idPnlUsers, {20, 14, 48, 48}, kNoText},
    TControlLayout{idLblInstallFor, K::BoldKeyLabel, idPnlUsers, {84, 16, 389, 14}, T::InstallFor},
    TControlLayout{idClbUserName, K::CheckListBox, idPnlUsers, {84, 36, 389, 196}, kNoText},

    // Message pages; the licence choice is a strip at the bottom.
    TControlLayout{idPnlMessage, K::Panel, idPnlWizard, kPage, kNoText, kHidden},
    TControlLayout{
        idRtfMessage, K::RichText, idPnlMessage, {20, 12, 453, 223}, kNoText, kShown, 0, idPnlLicenseAgreement},
    TControlLayout{idPnlLicenseAgreement, K::Panel, idPnlMessage, {0, 189, kClientWidth, 58}, kNoText, kHidden},
    TControlLayout{
        idRdoAccept, K::RadioButton, idPnlLicenseAgreement, {20, 6, 453, 17}, T::LicenseAccept, kShown, WS_GROUP},
    TControlLayout{idRdoDecline, K::RadioButton, idPnlLicenseAgreement, {20, 28, 453, 17}, T::LicenseDecline},

    // Progress.
    TControlLayout{idPnlProgress, K::Panel, idPnlWizard, kPage, kNoText, kHidden},
    TControlLayout{idLblStatus, K::Label, idPnlProgress, {20, 40, 453, 14}, kNoText, kShown, SS_ENDELLIPSIS},
    TControlLayout{idLabel2, K::Label, idPnlProgress, {20, 72, 453, 14}, T::ProgressLabel},
    TControlLayout{idPbrInstallation, K::ProgressBar, idPnlProgress, {20, 90, 453, 18}, kNoText},
    TControlLayout{idLblHotSyncNotice, K::Label, idPnlProgress, {20, 126, 453, 44}, kNoText, kHidden},

    // Start Menu folder for the shortcuts.
    TControlLayout{idPnlShortcutDirectorySelection, K::Panel, idPnlWizard, kPage, kNoText, kHidden},
    TControlLayout{idLblShortcuts,
                   K::KeyLabel,
                   idPnlShortcutDirectorySelection,
                   {20, 14, 453, 14},
                   T::CreateShortcutsIn,
                   kShown,
                   SS_PATHELLIPSIS},
    TControlLayout{idEdtShortcutDirectory, K::Edit, idPnlShortcutDirectorySelection, {20, 32, 453, 21}, kNoText},
    TControlLayout{
        idLblShortcutFolders, K::KeyLabel, idPnlShortcutDirectorySelection, {20, 62, 453, 14}, T::ExistingFoldersLabel},
    TControlLayout{idLbxDirectoryNames, K::ListBox, idPnlShortcutDirectorySelection, {20, 78, 453, 156}, kNoText},

    // Installation directory; the typed path shows below "Change...".
    TControlLayout{idPnlDirectorySelection, K::Panel, idPnlWizard, kPage, kNoText, kHidden},
    TControlLayout{idImage4, K::Picture, idPnlDirectorySelection, {20, 14, 48, 48}, kNoText},
    TControlLayout{
        idLblInstallTo, K::Label, idPnlDirectorySelection, {84, 16, 389, 14}, T::InstallTo, kShown, SS_ENDELLIPSIS},
    TControlLayout{idLblInstallationDirectory,
                   K::Label,
                   idPnlDirectorySelection,
                   {84, 40, 306, 14},
                   kNoText,
                   kShown,
                   SS_PATHELLIPSIS},
    TControlLayout{idBtnChangeDirectory, K::Button, idPnlDirectorySelection, {398, 35, 75, 23}, T::ChangeFolderButton},
    TControlLayout{
        idPnlDirectoryDetails, K::Panel, idPnlDirectorySelection, {0, 68, kClientWidth, 34}, kNoText, kHidden},
    TControlLayout{idLblFolder, K::KeyLabel, idPnlDirectoryDetails, {20, 9, 62, 14}, T::FolderLabel},
    TControlLayout{idEdtInstallationDirectory, K::Edit, idPnlDirectoryDetails, {84, 6, 356, 21}, kNoText},
    TControlLayout{idBtnLookup, K::Button, idPnlDirectoryDetails, {446, 5, 27, 23}, T::LookupButton},
    TControlLayout{idLblDirectoryProblem, K::BoldLabel, idPnlDirectorySelection, {84, 110, 389, 56}, kNoText, kHidden},
    TControlLayout{idLblDirectorySpace, K::Label, idPnlDirectorySelection, {84, 205, 389, 28}, kNoText},

    // Features per HotSync user.
    TControlLayout{idPnlFileGroups, K::Panel, idPnlWizard, kPage, kNoText, kHidden},
    TControlLayout{idLblCurrentUser, K::BoldLabel, idPnlFileGroups, {20, 15, 90, 14}, T::CurrentUser},
    TControlLayout{idCbxCurrentUser, K::DropDownList, idPnlFileGroups, {112, 11, 220, 120}, kNoText, kDisabled},
    TControlLayout{idLabel1, K::BoldKeyLabel, idPnlFileGroups, {20, 42, 453, 14}, T::FeaturesToInstall},
    TControlLayout{idTvwFileGroups, K::TreeView, idPnlFileGroups, {20, 60, 453, 138}, kNoText},
    TControlLayout{idLblFeatureSpace, K::Label, idPnlFileGroups, {20, 203, 453, 14}, kNoText},
    TControlLayout{idCbxUseForAll, K::CheckBox, idPnlFileGroups, {20, 222, 453, 17}, T::UseForAllUsers, kChecked},

    // What will be installed where.
    TControlLayout{idPnlSummary, K::Panel, idPnlWizard, kPage, kNoText, kHidden},
    TControlLayout{idMemSummary, K::Memo, idPnlSummary, {20, 12, 453, 223}, kNoText},

    // The button row under a line.
    TControlLayout{idBvlButtons, K::Separator, idNone, {0, kContentHeight, kClientWidth, 2}, kNoText},
    TControlLayout{idBtnBack, K::Button, idNone, {249, kButtonTop, 75, 23}, T::BackButton, kDisabled},
    TControlLayout{idBtnNext, K::DefaultButton, idNone, {324, kButtonTop, 75, 23}, T::NextButton},
    TControlLayout{idBtnCancel, K::Button, idNone, {407, kButtonTop, 75, 23}, T::CancelButton},
};

// The translations are longer than English (German by about a third) and
// Japanese needs a wider font: these controls grow for every language but
// English, whose layout stays the table's.
struct TRoomierPlace {
    // Must match an id of the main table; the rectangle replaces the whole place, not just the
    // width.
    int id;
    TLayoutRect rect;
};
// Wide enough for the longest caption of a button, the summary page's Japanese "Install".
constexpr int kRoomyButton = 98;
constexpr int kRoomyCancel = kClientWidth - 11 - kRoomyButton;
constexpr int kRoomyNext = kRoomyCancel - 8 - kRoomyButton;
constexpr TRoomierPlace kRoomier[] = {
    {idBtnBack, {kRoomyNext - kRoomyButton, kButtonTop, kRoomyButton, 23}},
    {idBtnNext, {kRoomyNext, kButtonTop, kRoomyButton, 23}},
    {idBtnCancel, {kRoomyCancel, kButtonTop, kRoomyButton, 23}},
    {idLblCurrentUser, {20, 15, 130, 14}},
    {idCbxCurrentUser, {152, 11, 220, 120}},
    {idLblFolder, {20, 9, 86, 14}},
    {idEdtInstallationDirectory, {108, 6, 332, 21}},
};

}  // namespace

// In German, for example, Next gets {300, 318, 87, 23}, while the header, which has no roomier
// row, keeps its place from the table.
TLayoutRect PlaceOf(const TControlLayout& entry, TLanguage language) {
    if (language == TLanguage::English) return entry.rect;
    for (const auto& roomier : kRoomier)
        if (roomier.id == entry.id) return roomier.rect;
    return entry.rect;
}

// The span refers to the static table itself and stays valid for the whole run.
std::span<const TControlLayout> WizardLayout() { return kLayout; }

// Gives null for an id without a row, so test the result before using it. The search stops at the
// first match, so a second row with the same id would never be found.
const TControlLayout* FindLayout(int id) {
    for (const auto& entry : kLayout)
        if (entry.id == id) return &entry;
    return nullptr;
}

std::string LayoutCaption(const TControlLayout& entry, TLanguage language) {
    if (entry.text == kNoText) return {};
    // The one empty argument fills the placeholder, so a text that names the product comes out
    // without the name until a page sets its own caption.
    return WideToUtf8(Text(language, entry.text, {std::wstring()}));
}

// A check list is left out here: its ticks belong to its entries, so it counts as a control with
// items.
bool HasCheckState(TControlKind kind) { return kind == K::RadioButton || kind == K::CheckBox; }

// The tree view is in neither group, so a caller has to treat it on its own.
bool HasItems(TControlKind kind) { return kind == K::CheckListBox || kind == K::ListBox || kind == K::DropDownList; }

}  // namespace tarvo
