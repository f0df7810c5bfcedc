// The feature page's popup menus, made from their models with their pictures.
// The items draw themselves: the system's own drawing puts a picture on a
// black box under the highlight and greys a highlighted disabled item out of
// sight, at least under Wine.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "base/CommonControls.h"
#include "base/TextUtils.h"
#include "wizardwindow/WizardTreeWindow.h"

namespace tarvo {
namespace {

constexpr int kGap = 4;       // around the picture and the text, at 96 DPI
constexpr int kTextGap = 18;  // after the text

struct TItemLook {
    std::wstring caption;  // with its access key marked by "&"
    bool checked;
    int image;
    HIMAGELIST images;
    HFONT font;
    int dpi;
};

constexpr int kMarkColumn = 14;  // the radio mark's column left of the picture

int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

// The access key of a caption: the character after a single "&"; 0 for none.
wchar_t AccessKeyOf(const std::wstring& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return caption[i + 1];
        ++i;
    }
    return 0;
}

wchar_t Upper(wchar_t c) {
    return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(c))));
}

// The radio mark of the current choice, a dot centred in its column.
void DrawMark(HDC dc, const RECT& item, COLORREF colour, int dpi) {
    const int size = Scaled(6, dpi);
    const int left = item.left + (Scaled(kMarkColumn, dpi) - size) / 2 + Scaled(kGap, dpi) / 2;
    const int top = item.top + (item.bottom - item.top - size) / 2;
    const TGdiObject brush(CreateSolidBrush(colour));
    const TGdiObject pen(CreatePen(PS_SOLID, 1, colour));
    const TSelectedObject brushSelected(dc, brush.get());
    const TSelectedObject penSelected(dc, pen.get());
    Ellipse(dc, left, top, left + size + 1, top + size + 1);
}

// The system's menu font; with a character set of its own, the font mapper
// finds a face that has that script.
TGdiObject MenuFont(BYTE charSet) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return {};
    if (charSet != DEFAULT_CHARSET) metrics.lfMenuFont.lfCharSet = charSet;
    return TGdiObject(CreateFontIndirectW(&metrics.lfMenuFont));
}

SIZE ImageSize(HIMAGELIST images) {
    int width = 0, height = 0;
    if (images) CommonControls().ImageListGetIconSize(images, &width, &height);
    return {width, height};
}

void Measure(MEASUREITEMSTRUCT& measure) {
    const auto& look = *reinterpret_cast<const TItemLook*>(measure.itemData);
    TWindowDc screen(nullptr);
    const TSelectedObject font(screen.get(), look.font);
    RECT text{};
    DrawTextW(screen.get(), look.caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
    const SIZE picture = ImageSize(look.images);
    const int gap = Scaled(kGap, look.dpi);
    measure.itemWidth = static_cast<UINT>(Scaled(kMarkColumn, look.dpi) + gap + picture.cx + 2 * gap +
                                          (text.right - text.left) + Scaled(kTextGap, look.dpi));
    measure.itemHeight = static_cast<UINT>(std::max<int>(picture.cy, text.bottom - text.top) + gap);
}

void Draw(const DRAWITEMSTRUCT& draw) {
    const auto& look = *reinterpret_cast<const TItemLook*>(draw.itemData);
    const bool disabled = draw.itemState & (ODS_GRAYED | ODS_DISABLED);
    const bool highlighted = (draw.itemState & ODS_SELECTED) && !disabled;
    const HDC dc = draw.hDC;
    RECT all = draw.rcItem;
    FillRect(dc, &all, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_MENU));
    // A disabled item under the pointer keeps its readable grey, framed.
    if ((draw.itemState & ODS_SELECTED) && disabled) DrawFocusRect(dc, &all);

    const COLORREF ink = GetSysColor(disabled ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    if (look.checked) DrawMark(dc, all, ink, look.dpi);
    const SIZE picture = ImageSize(look.images);
    const int gap = Scaled(kGap, look.dpi);
    const int pictureLeft = all.left + Scaled(kMarkColumn, look.dpi) + gap;
    const int top = all.top + (all.bottom - all.top - picture.cy) / 2;
    if (look.images && look.image >= 0)
        CommonControls().ImageListDrawEx(look.images, look.image, dc, pictureLeft, top, 0, 0, CLR_NONE, CLR_NONE,
                                         disabled ? ILD_TRANSPARENT | ILD_BLEND50 : ILD_TRANSPARENT);

    RECT text = all;
    text.left = pictureLeft + picture.cx + 2 * gap;
    const TSelectedObject font(dc, look.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    // The access key is underlined once the keyboard has opened the menu, as in the system's own menus.
    const UINT prefix = (draw.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0;
    DrawTextW(dc, look.caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | prefix);
}

}  // namespace

bool DrawsPopupItem(UINT message, LPARAM lParam) {
    if (message == WM_MEASUREITEM) {
        auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (measure.CtlType != ODT_MENU || !measure.itemData) return false;
        Measure(measure);
        return true;
    }
    if (message == WM_DRAWITEM) {
        const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (draw.CtlType != ODT_MENU || !draw.itemData) return false;
        Draw(draw);
        return true;
    }
    return false;
}

LRESULT PopupMenuChar(WPARAM wParam, LPARAM lParam) {
    const auto menu = reinterpret_cast<HMENU>(lParam);
    const wchar_t key = Upper(static_cast<wchar_t>(LOWORD(wParam)));
    // Items without a marked key answer to their first letter, as in the system's menus.
    std::vector<int> hits;
    int highlighted = -1;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA | MIIM_STATE;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info) || !info.dwItemData) continue;
        if (info.fState & MFS_HILITE) highlighted = i;
        if (info.fState & MFS_DISABLED) continue;
        const std::wstring& caption = reinterpret_cast<const TItemLook*>(info.dwItemData)->caption;
        const wchar_t marked = AccessKeyOf(caption);
        const wchar_t own = marked ? marked : (caption.empty() ? 0 : caption.front());
        if (own && Upper(own) == key) hits.push_back(i);
    }
    if (hits.empty()) return MAKELRESULT(0, MNC_IGNORE);
    if (hits.size() == 1) return MAKELRESULT(hits.front(), MNC_EXECUTE);
    // Several share the key: each press moves to the next of them.
    const auto next = std::find_if(hits.begin(), hits.end(), [&](int i) { return i > highlighted; });
    return MAKELRESULT(next == hits.end() ? hits.front() : *next, MNC_SELECT);
}

int TrackModelPopup(HWND owner, const TPopupMenu& model, HIMAGELIST images, int dpi, BYTE charSet, POINT at) {
    TMenu menu(CreatePopupMenu());
    if (!menu) return -1;
    const TGdiObject font = MenuFont(charSet);
    std::vector<TItemLook> looks;  // live until the menu is gone
    looks.reserve(model.Items.size());
    for (size_t i = 0; i < model.Items.size(); ++i) {
        const TMenuItem& item = model.Items[i];
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        if (item.Separator) {
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_SEPARATOR;
        } else {
            looks.push_back(
                {Utf8ToWide(item.Caption), item.Checked, item.ImageIndex, images, static_cast<HFONT>(font.get()), dpi});
            info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STRING | MIIM_STATE | MIIM_DATA;
            // The radio check tells a screen reader which choice is the node's.
            info.fType = MFT_OWNERDRAW | MFT_RADIOCHECK;
            info.wID = static_cast<UINT>(i) + 1;  // 0 means nothing chosen
            info.dwTypeData = looks.back().caption.data();
            info.fState = (item.Enabled ? MFS_ENABLED : MFS_DISABLED) | (item.Checked ? MFS_CHECKED : 0);
            info.dwItemData = reinterpret_cast<ULONG_PTR>(&looks.back());
        }
        InsertMenuItemW(menu.get(), static_cast<UINT>(i), TRUE, &info);
    }
    const int chosen = static_cast<int>(
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x,
                       at.y, 0, owner, nullptr));
    return chosen - 1;
}

}  // namespace tarvo
