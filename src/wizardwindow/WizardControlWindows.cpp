#include "wizardwindow/WizardControlWindows.h"

#include <commctrl.h>

#include <string>

#include "base/TextUtils.h"
#include "wizard/WizardControlIds.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

using K = TControlKind;

constexpr wchar_t kPanelClass[] = L"TarvoWizardPanel";
constexpr int kFontPoints = 8;
constexpr int kTitlePoints = 12;
constexpr int kTreeIndent = 35;

int PanelColor(HWND panel) { return static_cast<int>(GetWindowLongPtrW(panel, GWLP_USERDATA)); }

void FillBackground(HWND panel, HDC dc) {
    RECT all{};
    GetClientRect(panel, &all);
    FillRect(dc, &all, GetSysColorBrush(PanelColor(panel)));
}

// A panel paints its colour behind its controls and passes their notifications
// and dialog requests on to the wizard window, which handles them all.
LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE: {
            const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            break;
        }
        case WM_ERASEBKGND:
            FillBackground(panel, reinterpret_cast<HDC>(wParam));
            return 1;
        case WM_PRINTCLIENT:
            FillBackground(panel, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return ControlBackground(reinterpret_cast<HDC>(wParam), PanelColor(panel));
        case WM_CLOSE:  // an edit's Esc: Cancel, never the end of the page
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_NEXTDLGCTL:  // a rich edit's Tab
        case DM_GETDEFID:    // a rich edit's Enter
            return SendMessageW(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
        default:
            break;
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

void RegisterClasses(HINSTANCE instance, WNDPROC frameProcedure) {
    // Wide classes: every text of the window is UTF-16, whatever the system's code page.
    static const std::wstring frameClass = ToWide(kWizardWindowClass);
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof frame;
    frame.lpfnWndProc = frameProcedure;
    frame.hInstance = instance;
    frame.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    frame.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = frameClass.c_str();
    RegisterClassExW(&frame);  // fails harmlessly when a previous run registered it

    WNDCLASSEXW panel = frame;
    panel.lpfnWndProc = PanelProc;
    panel.hbrBackground = nullptr;
    panel.lpszClassName = kPanelClass;
    RegisterClassExW(&panel);
}

TGdiObject CreateFontOf(const TDialogFont& face, int points, int weight, int dpi) {
    LOGFONTW font{};
    font.lfHeight = -MulDiv(points, dpi, 72);
    font.lfWeight = weight;
    font.lfCharSet = face.charSet;
    lstrcpynW(font.lfFaceName, face.face, LF_FACESIZE);
    return TGdiObject(CreateFontIndirectW(&font));
}

struct TKindStyle {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

TKindStyle StyleOf(TControlKind kind, const wchar_t* richEditClass) {
    constexpr DWORD tab = WS_TABSTOP;
    switch (kind) {
        case K::Button:
            return {WC_BUTTONW, tab | BS_PUSHBUTTON, 0};
        case K::DefaultButton:
            return {WC_BUTTONW, tab | BS_DEFPUSHBUTTON, 0};
        case K::KeyLabel:
        case K::BoldKeyLabel:
            return {WC_STATICW, SS_LEFT, 0};
        case K::Label:
        case K::BoldLabel:
        case K::TitleLabel:
            return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
        case K::Panel:
        case K::WhitePanel:
            return {kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case K::Picture:
            return {WC_STATICW, SS_BITMAP | SS_REALSIZECONTROL, 0};
        case K::Separator:
            return {WC_STATICW, SS_ETCHEDHORZ, 0};
        case K::CheckListBox:
            return {WC_LISTVIEWW, tab | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                    WS_EX_CLIENTEDGE};
        case K::RichText:
            return {richEditClass, tab | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE};
        case K::RadioButton:
            return {WC_BUTTONW, BS_AUTORADIOBUTTON, 0};
        case K::Edit:
            return {WC_EDITW, tab | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case K::Memo:
            return {WC_EDITW, tab | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE};
        case K::ListBox:
            return {WC_LISTBOXW, tab | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE};
        case K::DropDownList:
            return {WC_COMBOBOXW, tab | CBS_DROPDOWNLIST | WS_VSCROLL, 0};
        case K::CheckBox:
            return {WC_BUTTONW, tab | BS_AUTOCHECKBOX, 0};
        case K::ProgressBar:
            return {PROGRESS_CLASSW, 0, 0};
        case K::TreeView:
            return {WC_TREEVIEWW, tab | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                    WS_EX_CLIENTEDGE};
    }
    return {WC_STATICW, 0, 0};
}

HFONT FontOf(TControlKind kind, const TWizardFonts& fonts) {
    const bool bold = kind == K::BoldLabel || kind == K::BoldKeyLabel;
    const TGdiObject& font = kind == K::TitleLabel ? fonts.title : bold ? fonts.bold : fonts.normal;
    return static_cast<HFONT>(font.get());
}

// What the kind needs beyond its styles.
void PrepareKind(const TControlLayout& entry, HWND control, int dpi) {
    switch (entry.kind) {
        case K::CheckListBox: {
            ListView_SetExtendedListViewStyle(control, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
            LVCOLUMNW column{};
            column.mask = LVCF_WIDTH;
            SendMessageW(control, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
            ListView_SetColumnWidth(control, 0, LVSCW_AUTOSIZE_USEHEADER);
            break;
        }
        case K::TreeView:
            SendMessageA(control, TVM_SETINDENT, static_cast<WPARAM>(MulDiv(kTreeIndent, dpi, 96)), 0);
            break;
        case K::RichText:
        case K::Memo:
            SendMessageA(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                         MAKELPARAM(MulDiv(4, dpi, 96), MulDiv(4, dpi, 96)));
            break;
        case K::CheckBox:
        case K::RadioButton:
            SendMessageA(control, BM_SETCHECK, (entry.state & kChecked) ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        default:
            break;
    }
}

HWND CreateControl(const TControlLayout& entry, HWND parent, const TWizardFonts& fonts, const wchar_t* richEditClass,
                   TLanguage language, int dpi) {
    const TKindStyle kind = StyleOf(entry.kind, richEditClass);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style | entry.style;
    if (!(entry.state & kHidden)) style |= WS_VISIBLE;
    if (entry.state & kDisabled) style |= WS_DISABLED;
    if (entry.kind == K::RadioButton && (entry.style & WS_GROUP)) style |= WS_TABSTOP;
    const RECT place = ScaledRect(PlaceOf(entry, language), dpi);
    // A panel takes its colour along to WM_NCCREATE.
    void* panelColor = nullptr;
    if (entry.kind == K::Panel || entry.kind == K::WhitePanel)
        panelColor =
            reinterpret_cast<void*>(static_cast<INT_PTR>(entry.kind == K::WhitePanel ? COLOR_WINDOW : COLOR_BTNFACE));
    // A control with a model takes the model's caption at the first Sync.
    const std::wstring caption = Utf8ToWide(LayoutCaption(entry, language));
    const HWND control =
        CreateWindowExW(kind.exStyle, kind.windowClass, caption.c_str(), style, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), GetModuleHandleW(nullptr), panelColor);
    if (!control) return nullptr;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(entry.kind, fonts)), FALSE);
    PrepareKind(entry, control, dpi);
    return control;
}

}  // namespace

TDialogFont DialogFontOf(TLanguage language) {
    // A Western system's "MS Sans Serif" has no Japanese; the character set
    // lets the font mapper take a face that has.
    if (language == TLanguage::Japanese) return {L"MS UI Gothic", SHIFTJIS_CHARSET};
    return {L"MS Sans Serif", DEFAULT_CHARSET};
}

TWizardFonts CreateWizardFonts(TLanguage language, int dpi) {
    const TDialogFont face = DialogFontOf(language);
    return {CreateFontOf(face, kFontPoints, FW_NORMAL, dpi), CreateFontOf(face, kFontPoints, FW_BOLD, dpi),
            CreateFontOf(face, kTitlePoints, FW_BOLD, dpi)};
}

int ScreenDpi() {
    TWindowDc screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
    return dpi > 0 ? dpi : 96;
}

RECT ScaledRect(const TLayoutRect& rect, int dpi) {
    // Edges, not sizes, are scaled, so that neighbours stay neighbours.
    return {MulDiv(rect.left, dpi, 96), MulDiv(rect.top, dpi, 96), MulDiv(rect.left + rect.width, dpi, 96),
            MulDiv(rect.bottom(), dpi, 96)};
}

TWindow CreateWizardFrame(WNDPROC procedure, void* param, const std::wstring& caption, int dpi) {
    RegisterClasses(GetModuleHandleW(nullptr), procedure);
    return CreateCentredFrame(ToWide(kWizardWindowClass), caption, {kClientWidth, kClientHeight}, WS_EX_CONTROLPARENT,
                              dpi, param);
}

TWindow CreateCentredFrame(const std::wstring& windowClass, const std::wstring& caption, SIZE client,
                           DWORD extraExStyle, int dpi, void* param) {
    // A fixed dialog frame: no sizing border, no maximise or minimise box.
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW | extraExStyle;
    RECT frame{0, 0, MulDiv(client.cx, dpi, 96), MulDiv(client.cy, dpi, 96)};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT desktop{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    const int left = desktop.left + (desktop.right - desktop.left - width) / 2;
    const int top = desktop.top + (desktop.bottom - desktop.top - height) / 2;
    return TWindow(CreateWindowExW(exStyle, windowClass.c_str(), caption.c_str(), style, left, top, width, height,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), param));
}

std::vector<TControlWindow> CreateControls(HWND frame, TfrmInstallationWizard& form, const TWizardFonts& fonts,
                                           const wchar_t* richEditClass, int dpi) {
    std::vector<TControlWindow> controls;
    controls.reserve(WizardLayout().size());
    for (const auto& entry : WizardLayout()) {
        const TControlWindow* parent = FindControlWindow(controls, entry.parent);
        const HWND control =
            CreateControl(entry, parent ? parent->hwnd : frame, fonts, richEditClass, form.Language(), dpi);
        if (control) controls.push_back({&entry, control, form.FindControl(entry.id), {}});
    }
    return controls;
}

LRESULT ControlBackground(HDC dc, int colorIndex) {
    SetBkColor(dc, GetSysColor(colorIndex));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(colorIndex));
}

std::vector<TGdiObject> ShowPictures(std::vector<TControlWindow>& controls, std::vector<TPlacedPicture> pictures) {
    std::vector<TGdiObject> shown;
    for (TPlacedPicture& p : pictures) {
        const TControlWindow* control = FindControlWindow(controls, p.id);
        if (!control) continue;
        SendMessageW(control->hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(p.bitmap.get()));
        // An empty bitmap control has shrunk to nothing: its size is the table's.
        SetWindowPos(control->hwnd, nullptr, p.place.left, p.place.top, p.place.right - p.place.left,
                     p.place.bottom - p.place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        shown.push_back(std::move(p.bitmap));
    }
    return shown;
}

}  // namespace tarvo
