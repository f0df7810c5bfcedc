// The feature tree's mouse, keyboard and expansion events, turned into the
// form's handlers, and the popups they ask for.
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>

#include <utility>

#include "wizardwindow/WizardWindow.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

using F = TfrmInstallationWizard;

constexpr int kImageStripWidth = 32;  // the node's picture, left of its text
constexpr int kPopupLeftOfText = 34;  // the popup opens over the picture

POINT MessagePoint() {
    const DWORD position = GetMessagePos();
    return {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
}

}  // namespace

LRESULT TWizardWindow::OnTreeNotify(const NMHDR& header, LPARAM lParam) {
    switch (header.code) {
        case TVN_ITEMEXPANDINGA:
        case TVN_ITEMEXPANDINGW: {
            // The item handle lies at the same place in both character sets.
            const auto& change = *reinterpret_cast<const NMTREEVIEWA*>(lParam);
            if ((change.action & TVE_EXPAND) == 0 || !form_) return FALSE;
            const TTreeNode* node = featureTree_.NodeOf(change.itemNew.hItem);
            bool allowExpansion = true;
            if (node) form_->tvwFileGroupsExpanding(*node, allowExpansion);
            return allowExpansion ? FALSE : TRUE;
        }
        case NM_CLICK:
        case NM_RCLICK:
            OnTreeClick(header.code == NM_RCLICK);
            return TRUE;  // no WM_CONTEXTMENU after a right click: the popup is ours
        default:
            return 0;
    }
}

void TWizardWindow::OnTreeClick(bool rightButton) {
    const HWND tree = featureTree_.Handle();
    if (syncing_ || running_ > 0 || !form_ || !tree || !form_->tvwFileGroups.Enabled) return;
    POINT point = MessagePoint();
    ScreenToClient(tree, &point);
    TVHITTESTINFO hit{};
    hit.pt = point;
    TreeView_HitTest(tree, &hit);
    // The expand button and the indent only expand or nothing.
    const HTREEITEM item = (hit.flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT)) ? hit.hItem : nullptr;
    bool onImage = false;
    RECT text{};
    if (item) {
        TreeView_SelectItem(tree, item);
        if (TreeView_GetItemRect(tree, item, &text, TRUE)) {
            const int strip = MulDiv(kImageStripWidth, dpi_, 96);
            onImage =
                point.x >= text.left - strip && point.x < text.left && point.y >= text.top && point.y < text.bottom;
        }
    }
    form_->tvwFileGroups.Selected = featureTree_.NodeOf(item);
    form_->tvwFileGroups.Mouse = {onImage, rightButton};
    Run(&F::tvwFileGroupsMouseDown);
    ShowTreePopup(item);
}

void TWizardWindow::OnTreeContextKey(HWND source) {
    const HWND tree = featureTree_.Handle();
    if (source != tree || !tree || running_ > 0 || !form_ || !form_->tvwFileGroups.Enabled) return;
    const HTREEITEM item = TreeView_GetSelection(tree);
    if (!item) return;
    TreeView_EnsureVisible(tree, item);
    form_->tvwFileGroups.Selected = featureTree_.NodeOf(item);
    Run(&F::tvwFileGroupsContextKey);
    ShowTreePopup(item);
}

void TWizardWindow::ShowTreePopup(HTREEITEM item) {
    TTreeControl& model = form_->tvwFileGroups;
    TPopupMenu* menu = std::exchange(model.PopupMenu, nullptr);
    const TPopupPlace place = std::exchange(model.PopupPlace, TPopupPlace::None);
    const HWND tree = featureTree_.Handle();
    if (!menu || place == TPopupPlace::None || !window_ || !tree) return;
    POINT at = MessagePoint();
    RECT text{};
    if (place == TPopupPlace::AtImage && item && TreeView_GetItemRect(tree, item, &text, TRUE)) {
        at = {text.left - MulDiv(kPopupLeftOfText, dpi_, 96), text.top};
        ClientToScreen(tree, &at);
    }
    const bool fileMenu = menu == &form_->popInstallSelection;
    const int chosen =
        TrackModelPopup(window_.get(), *menu, fileMenu ? featureTree_.Images() : featureTree_.GroupImages(), dpi_,
                        DialogFontOf(form_->Language()).charSet, at);
    if (chosen < 0 || !form_) return;
    menu->Clicked = chosen;
    Run(fileMenu ? &F::popInstallSelectionClick : &F::popInstallGroupSelectionClick);
}

}  // namespace tarvo
