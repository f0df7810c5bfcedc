#include "wizardwindow/WizardSync.h"

#include <commctrl.h>

#include <algorithm>
#include <map>

#include "base/TextUtils.h"
#include "wizardwindow/WizardRichText.h"

namespace tarvo {
namespace {

using K = TControlKind;

// The kind decides the model type (see the form's FindControl).
TCheckControl& CheckModel(TControlWindow& c) { return static_cast<TCheckControl&>(*c.model); }
TListControl& ListModel(TControlWindow& c) { return static_cast<TListControl&>(*c.model); }

bool ShowsCaption(TControlKind kind) {
    switch (kind) {
        case K::Button:
        case K::DefaultButton:
        case K::Label:
        case K::KeyLabel:
        case K::BoldLabel:
        case K::BoldKeyLabel:
        case K::TitleLabel:
        case K::RadioButton:
        case K::CheckBox:
        case K::Edit:
        case K::Memo:
            return true;
        default:
            return false;
    }
}

// The model holds UTF-8; the window UTF-16.
std::string ControlText(HWND control) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return WideToUtf8(text);
}

void PushItems(TControlWindow& c, const std::vector<std::string>& items) {
    const HWND h = c.hwnd;
    switch (c.layout->kind) {
        case K::CheckListBox:
            SendMessageW(h, LVM_DELETEALLITEMS, 0, 0);
            for (size_t i = 0; i < items.size(); ++i) {
                std::wstring text = Utf8ToWide(items[i]);
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iItem = static_cast<int>(i);
                item.pszText = text.data();
                SendMessageW(h, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
            }
            break;
        case K::ListBox:
            SendMessageW(h, LB_RESETCONTENT, 0, 0);
            for (const auto& text : items)
                SendMessageW(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(text).c_str()));
            break;
        default:  // drop-down list
            SendMessageW(h, CB_RESETCONTENT, 0, 0);
            for (const auto& text : items)
                SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(text).c_str()));
            break;
    }
    c.pushed.items = items;
    c.pushed.ticks.clear();
    c.pushed.itemIndex = -2;  // the reset dropped the selection
}

void PushTicks(TControlWindow& c, const std::vector<bool>& ticks) {
    for (size_t i = 0; i < ticks.size(); ++i) {
        if (i < c.pushed.ticks.size() && c.pushed.ticks[i] == ticks[i]) continue;
        ListView_SetCheckState(c.hwnd, static_cast<int>(i), ticks[i] ? TRUE : FALSE);
    }
    c.pushed.ticks = ticks;
}

void PushItemIndex(TControlWindow& c, int index) {
    switch (c.layout->kind) {
        case K::CheckListBox:
            ListView_SetItemState(c.hwnd, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
            if (index >= 0)
                ListView_SetItemState(c.hwnd, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            break;
        case K::ListBox:
            SendMessageW(c.hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
            break;
        default:
            SendMessageW(c.hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            break;
    }
    c.pushed.itemIndex = index;
}

void PushLists(TControlWindow& c) {
    auto& model = ListModel(c);
    if (!c.pushed.known || model.Items != c.pushed.items) PushItems(c, model.Items);
    if (c.layout->kind == K::CheckListBox) {
        std::vector<bool> ticks = model.Checked;
        ticks.resize(model.Items.size(), false);
        if (ticks != c.pushed.ticks) PushTicks(c, ticks);
    }
    if (model.ItemIndex != c.pushed.itemIndex) PushItemIndex(c, model.ItemIndex);
}

void PushKindState(TControlWindow& c) {
    const bool first = !c.pushed.known;
    if (HasCheckState(c.layout->kind)) {
        const bool checked = CheckModel(c).Checked;
        if (first || checked != c.pushed.checked)
            SendMessageW(c.hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        c.pushed.checked = checked;
    } else if (HasItems(c.layout->kind)) {
        PushLists(c);
    } else if (c.layout->kind == K::ProgressBar) {
        const auto& bar = static_cast<TProgressBar&>(*c.model);
        if (first || bar.Max != c.pushed.max) SendMessageW(c.hwnd, PBM_SETRANGE32, 0, bar.Max);
        if (first || bar.Position != c.pushed.position || bar.Max != c.pushed.max)
            SendMessageW(c.hwnd, PBM_SETPOS, static_cast<WPARAM>(bar.Position), 0);
        c.pushed.max = bar.Max;
        c.pushed.position = bar.Position;
    } else if (c.layout->kind == K::RichText) {
        const auto& view = static_cast<TRichTextControl&>(*c.model);
        if (first || view.FileName != c.pushed.fileName) LoadRichText(c.hwnd, view.FileName);
        c.pushed.fileName = view.FileName;
    }
}

void PushControl(TControlWindow& c) {
    const TControl& model = *c.model;
    const bool first = !c.pushed.known;
    if (ShowsCaption(c.layout->kind) && (first || model.Caption != c.pushed.caption))
        SetWindowTextW(c.hwnd, Utf8ToWide(model.Caption).c_str());
    c.pushed.caption = model.Caption;
    PushKindState(c);
    if (first || model.Enabled != c.pushed.enabled) EnableWindow(c.hwnd, model.Enabled);
    c.pushed.enabled = model.Enabled;
    if (first || model.Visible != c.pushed.visible) ShowWindow(c.hwnd, model.Visible ? SW_SHOWNA : SW_HIDE);
    c.pushed.visible = model.Visible;
    c.pushed.known = true;
}

bool ShownInModel(const TControlWindow& c) { return c.model ? c.model->Visible : !(c.layout->state & kHidden); }

// A control that yields to a sibling ends above it while the sibling shows.
void PlaceYielding(std::vector<TControlWindow>& controls, TControlWindow& c, int dpi) {
    const TControlWindow* sibling = FindControlWindow(controls, c.layout->yieldsTo);
    if (!sibling) return;
    const bool yielding = ShownInModel(*sibling);
    if (c.pushed.yielding == yielding && c.pushed.known) return;
    const TLayoutRect& own = c.layout->rect;
    const int bottom = yielding ? sibling->layout->rect.top - kYieldGap : own.bottom();
    SetWindowPos(c.hwnd, nullptr, 0, 0, MulDiv(own.width, dpi, 96), MulDiv(bottom, dpi, 96) - MulDiv(own.top, dpi, 96),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    c.pushed.yielding = yielding;
}

// Panels brought to the front go before their siblings, the highest first.
void PushZOrder(std::vector<TControlWindow>& controls) {
    std::map<int, std::vector<TControlWindow*>> panelsByParent;
    std::map<int, bool> changed;
    for (auto& c : controls) {
        if (!c.model || (c.layout->kind != K::Panel && c.layout->kind != K::WhitePanel)) continue;
        panelsByParent[c.layout->parent].push_back(&c);
        if (c.model->ZOrder != c.pushed.zOrder) changed[c.layout->parent] = true;
    }
    for (auto& [parent, panels] : panelsByParent) {
        if (!changed[parent]) continue;
        std::stable_sort(panels.begin(), panels.end(),
                         [](auto* a, auto* b) { return a->model->ZOrder < b->model->ZOrder; });
        for (auto* panel : panels) {
            SetWindowPos(panel->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            panel->pushed.zOrder = panel->model->ZOrder;
        }
    }
}

// Setting a radio button's check moves the Tab stop to the checked one; with
// none checked, the first of the group keeps it, as a dialog has it.
void KeepRadioGroupsReachable(std::vector<TControlWindow>& controls) {
    std::map<int, HWND> firstOfGroup;
    std::map<int, bool> anyChecked;
    for (auto& c : controls) {
        if (c.layout->kind != K::RadioButton) continue;
        firstOfGroup.try_emplace(c.layout->parent, c.hwnd);
        if (SendMessageW(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) anyChecked[c.layout->parent] = true;
    }
    for (const auto& [parent, first] : firstOfGroup) {
        const LONG style = GetWindowLongW(first, GWL_STYLE);
        if (!anyChecked[parent] && !(style & WS_TABSTOP)) SetWindowLongW(first, GWL_STYLE, style | WS_TABSTOP);
    }
}

}  // namespace

TControlWindow* FindControlWindow(std::vector<TControlWindow>& controls, int id) {
    for (auto& c : controls)
        if (c.layout->id == id) return &c;
    return nullptr;
}

void SyncControls(std::vector<TControlWindow>& controls, int dpi) {
    PushZOrder(controls);
    for (auto& c : controls) {
        if (c.layout->yieldsTo) PlaceYielding(controls, c, dpi);
        if (c.model) PushControl(c);
    }
    KeepRadioGroupsReachable(controls);
}

void StoreText(TControlWindow& c) {
    c.model->Caption = ControlText(c.hwnd);
    c.pushed.caption = c.model->Caption;
}

void StoreSelection(TControlWindow& c) {
    const UINT message = c.layout->kind == K::ListBox ? LB_GETCURSEL : CB_GETCURSEL;
    const int index = static_cast<int>(SendMessageW(c.hwnd, message, 0, 0));
    ListModel(c).ItemIndex = index;
    c.pushed.itemIndex = index;
}

void StoreTicks(TControlWindow& c) {
    auto& model = ListModel(c);
    model.Checked.assign(model.Items.size(), false);
    for (size_t i = 0; i < model.Items.size(); ++i)
        model.Checked[i] = ListView_GetCheckState(c.hwnd, static_cast<int>(i)) != 0;
    c.pushed.ticks = model.Checked;
}

void StoreCheckStates(std::vector<TControlWindow>& controls) {
    for (auto& c : controls) {
        if (!c.model || !HasCheckState(c.layout->kind)) continue;
        const bool checked = SendMessageW(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
        CheckModel(c).Checked = checked;
        c.pushed.checked = checked;
    }
}

}  // namespace tarvo
