#include "wizardwindow/WizardKeys.h"

#include <commctrl.h>

#include <string_view>

#include "base/CommonControls.h"
#include "wizard/WizardControlIds.h"

namespace tarvo {
namespace {

constexpr UINT_PTR kKeysSubclass = 0x7a4b;

// A read-only text wants the arrows and paging keys only: Tab moves on, Enter
// presses the default button and Esc cancels, as on every other control. (A
// multi-line edit that keeps Esc closes its parent, which would take the page.)
LRESULT CALLBACK MessageTextProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_GETDLGCODE) return DLGC_WANTARROWS;
    return CommonControls().DefSubclassProc(view, message, wParam, lParam);
}

void TellChosen(HWND list) {
    if (SendMessageA(list, LB_GETCURSEL, 0, 0) < 0) return;
    SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), kListEntryChosen),
                 reinterpret_cast<LPARAM>(list));
}

LRESULT CALLBACK ChoiceListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_GETDLGCODE: {
            // Enter on the list chooses the entry; it does not press Next.
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            const LRESULT code = CommonControls().DefSubclassProc(list, message, wParam, lParam);
            if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) return code | DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_SPACE) {
                TellChosen(list);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == '\r' || wParam == ' ') return 0;
            break;
        case WM_LBUTTONUP: {
            const LRESULT result = CommonControls().DefSubclassProc(list, message, wParam, lParam);
            const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, lParam);
            if (HIWORD(hit) == 0) TellChosen(list);
            return result;
        }
        default:
            break;
    }
    return CommonControls().DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace

void ShowFocusOn(HWND control) {
    char name[32] = {};
    GetClassNameA(control, name, sizeof name);
    const std::string_view kind(name);
    if (kind == WC_LISTVIEWA && ListView_GetItemCount(control) > 0 &&
        ListView_GetNextItem(control, -1, LVNI_FOCUSED) < 0)
        ListView_SetItemState(control, 0, LVIS_FOCUSED, LVIS_FOCUSED);
    if (kind == WC_TREEVIEWA && !TreeView_GetSelection(control)) {
        if (const HTREEITEM root = TreeView_GetRoot(control)) TreeView_SelectItem(control, root);
    }
    if (kind == WC_LISTBOXA && SendMessageA(control, LB_GETCARETINDEX, 0, 0) < 0)
        SendMessageA(control, LB_SETCARETINDEX, 0, FALSE);
    SetFocus(control);
}

void AttachKeyHandling(std::vector<TControlWindow>& controls) {
    for (const auto& c : controls) {
        if (c.layout->kind == TControlKind::RichText || c.layout->kind == TControlKind::Memo)
            CommonControls().SetWindowSubclass(c.hwnd, MessageTextProc, kKeysSubclass, 0);
        if (c.layout->id == idLbxDirectoryNames)
            CommonControls().SetWindowSubclass(c.hwnd, ChoiceListProc, kKeysSubclass, 0);
    }
}

}  // namespace tarvo
