/*
 * Creates the wizard's real windows from the layout table: the frame, then the panels and controls
 * in it, their fonts and their pictures. The table is laid out for 96 dpi, and positions are
 * scaled on the way to Windows. CreateWizardFrame registers the window classes, so it has to run
 * before CreateControls, whose panels need them; ShowPictures works on the list that
 * CreateControls returns. Panels forward what their controls send, so one window procedure sees
 * all of it. The fonts and bitmaps handed back must outlive the controls that use them.
 */
#include "wizard/WizardControlWindows.h"

#include <commctrl.h>

#include <cstring>

#include "wizard/WizardControlIds.h"
#include "wizard/installationWizardForm.h"

#include "wizard/WizardPictures.h"

namespace tarvo {
namespace {

using K = TControlKind;

constexpr char kPanelClass[] = "TarvoWizardPanel";
constexpr char kCaption[] = "Vorlane Tarvo Wizard";
constexpr char kFontFace[] = "MS Sans Serif";
constexpr int kFontPoints = 8;
constexpr int kTitlePoints = 12;
constexpr int kTreeIndent = 35;

// The user data holds a system colour index such as COLOR_WINDOW, not an RGB value, so a panel
// follows a change of the system colours.
int PanelColor(HWND panel) { return static_cast<int>(GetWindowLongPtrA(panel, GWLP_USERDATA)); }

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
            const auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            // This message comes before any painting, so the colour is known in time. The break
            // matters: DefWindowProc must answer it, since a result of 0 would stop the creation.
            SetWindowLongPtrA(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            break;
        }
        case WM_ERASEBKGND:
            FillBackground(panel, reinterpret_cast<HDC>(wParam));
            // A result other than 0 says that the background is done; the class has no brush that
            // could do it.
            return 1;
        // Themed controls ask their parent in this way to draw the background behind them into
        // their own device context.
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
            // GA_ROOT reaches the frame from however deeply nested a panel. The message is sent,
            // not posted, because the sender needs the answer, such as the button id for
            // DM_GETDEFID.
            return SendMessageA(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
        default:
            break;
    }
    return DefWindowProcA(panel, message, wParam, lParam);
}

// When the class exists already, the procedure of its first registration stays in force, so every
// call should pass the same one.
void RegisterClasses(HINSTANCE instance, WNDPROC frameProcedure) {
    WNDCLASSEXA frame{};
    frame.cbSize = sizeof frame;
    frame.lpfnWndProc = frameProcedure;
    frame.hInstance = instance;
    frame.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    frame.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = kWizardWindowClass;
    RegisterClassExA(&frame);  // fails harmlessly when a previous run registered it

    // The copy keeps the size, instance and cursor set above; the brush is removed because
    // PanelProc paints the background itself.
    WNDCLASSEXA panel = frame;
    panel.lpfnWndProc = PanelProc;
    panel.hbrBackground = nullptr;
    panel.lpszClassName = kPanelClass;
    RegisterClassExA(&panel);
}

TGdiObject CreateFontOf(int points, int weight, int dpi) {
    LOGFONTA font{};
    // A negative height asks for the size of the characters without the internal leading. At 96
    // dpi 8 points become -11 and 12 points -16.
    font.lfHeight = -MulDiv(points, dpi, 72);
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    // The face name has room for 31 characters and the terminator, which a longer kFontFace would
    // overrun.
    std::strcpy(font.lfFaceName, kFontFace);
    return TGdiObject(CreateFontIndirectA(&font));
}

struct TKindStyle {
    const char* windowClass;
    DWORD style;
    DWORD exStyle;
};

TKindStyle StyleOf(TControlKind kind, const char* richEditClass) {
    constexpr DWORD tab = WS_TABSTOP;
    switch (kind) {
        case K::Button: return {WC_BUTTONA, tab | BS_PUSHBUTTON, 0};
        case K::DefaultButton: return {WC_BUTTONA, tab | BS_DEFPUSHBUTTON, 0};
        // Without SS_NOPREFIX an ampersand in the caption marks the access key; the other labels
        // show it as it is.
        case K::KeyLabel: return {WC_STATICA, SS_LEFT, 0};
        case K::Label:
        case K::BoldLabel:
        case K::TitleLabel: return {WC_STATICA, SS_LEFT | SS_NOPREFIX, 0};
        case K::Panel:
        case K::WhitePanel: return {kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case K::Picture: return {WC_STATICA, SS_BITMAP | SS_REALSIZECONTROL, 0};
        case K::Separator: return {WC_STATICA, SS_ETCHEDHORZ, 0};
        case K::CheckListBox:
            return {WC_LISTVIEWA, tab | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                    WS_EX_CLIENTEDGE};
        case K::RichText:
            // The class name comes from the caller. If no loaded library has registered it, the
            // creation fails and CreateControls goes on without this control.
            return {richEditClass, tab | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE};
        // No tab stop here: CreateControl gives it only to the button that opens a group.
        case K::RadioButton: return {WC_BUTTONA, BS_AUTORADIOBUTTON, 0};
        case K::Edit: return {WC_EDITA, tab | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case K::ListBox:
            return {WC_LISTBOXA, tab | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE};
        case K::DropDownList: return {WC_COMBOBOXA, tab | CBS_DROPDOWNLIST | WS_VSCROLL, 0};
        case K::CheckBox: return {WC_BUTTONA, tab | BS_AUTOCHECKBOX, 0};
        case K::ProgressBar: return {PROGRESS_CLASSA, 0, 0};
        case K::TreeView:
            return {WC_TREEVIEWA, tab | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                    WS_EX_CLIENTEDGE};
    }
    return {WC_STATICA, 0, 0};
}

HFONT FontOf(TControlKind kind, const TWizardFonts& fonts) {
    const TGdiObject& font = kind == K::TitleLabel ? fonts.title : kind == K::BoldLabel ? fonts.bold : fonts.normal;
    return static_cast<HFONT>(font.get());
}

// What the kind needs beyond its styles.
void PrepareKind(const TControlLayout& entry, HWND control, int dpi) {
    switch (entry.kind) {
        case K::CheckListBox: {
            ListView_SetExtendedListViewStyle(control, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
            LVCOLUMNA column{};
            column.mask = LVCF_WIDTH;
            // A report view shows its items only when it has a column, even with the header
            // hidden.
            SendMessageA(control, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
            // For the last column this width means the rest of the list's width.
            ListView_SetColumnWidth(control, 0, LVSCW_AUTOSIZE_USEHEADER);
            break;
        }
        case K::TreeView:
            SendMessageA(control, TVM_SETINDENT, static_cast<WPARAM>(MulDiv(kTreeIndent, dpi, 96)), 0);
            break;
        case K::RichText:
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

// Returns null when Windows refuses the control. The font is set without a redraw, before the
// settings that depend on the kind.
HWND CreateControl(const TControlLayout& entry, HWND parent, const TWizardFonts& fonts, const char* richEditClass,
                   int dpi) {
    const TKindStyle kind = StyleOf(entry.kind, richEditClass);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style | entry.style;
    if (!(entry.state & kHidden)) style |= WS_VISIBLE;
    if (entry.state & kDisabled) style |= WS_DISABLED;
    // Tab enters a radio group at its first button, and the arrow keys move within the group.
    if (entry.kind == K::RadioButton && (entry.style & WS_GROUP)) style |= WS_TABSTOP;
    const RECT place = ScaledRect(entry.rect, dpi);
    // A panel takes its colour along to WM_NCCREATE.
    void* panelColor = nullptr;
    // Only PanelProc reads this value; the other kinds get null.
    if (entry.kind == K::Panel || entry.kind == K::WhitePanel)
        panelColor = reinterpret_cast<void*>(static_cast<INT_PTR>(entry.kind == K::WhitePanel ? COLOR_WINDOW
                                                                                              : COLOR_BTNFACE));
    const HWND control = CreateWindowExA(kind.exStyle, kind.windowClass, entry.caption, style, place.left, place.top,
                                         place.right - place.left, place.bottom - place.top, parent,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)),
                                         GetModuleHandleA(nullptr), panelColor);
    if (!control) return nullptr;
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(entry.kind, fonts)), FALSE);
    PrepareKind(entry, control, dpi);
    return control;
}

}  // namespace

// WM_SETFONT does not hand over ownership, so the result has to be kept for as long as any control
// is in use.
TWizardFonts CreateWizardFonts(int dpi) {
    return {CreateFontOf(kFontPoints, FW_NORMAL, dpi), CreateFontOf(kFontPoints, FW_BOLD, dpi),
            CreateFontOf(kTitlePoints, FW_BOLD, dpi)};
}

// Falls back to 96, the scale of the layout table, when the screen gives no device context or no
// usable value.
int ScreenDpi() {
    TWindowDc screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
    return dpi > 0 ? dpi : 96;
}

// At 144 dpi neighbours 5 to 10 and 10 to 15 become 8 to 15 and 15 to 23. A scaled width of 8 for
// both would make the first one end at 16, over its neighbour.
RECT ScaledRect(const TLayoutRect& rect, int dpi) {
    // Edges, not sizes, are scaled, so that neighbours stay neighbours.
    return {MulDiv(rect.left, dpi, 96), MulDiv(rect.top, dpi, 96), MulDiv(rect.left + rect.width, dpi, 96),
            MulDiv(rect.bottom(), dpi, 96)};
}

// The param reaches the procedure in the creation messages, before this function returns the
// window.
TWindow CreateWizardFrame(WNDPROC procedure, void* param, int dpi) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterClasses(instance, procedure);
    // A fixed dialog frame: no sizing border, no maximise or minimise box.
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    constexpr DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
    RECT frame{0, 0, MulDiv(kClientWidth, dpi, 96), MulDiv(kClientHeight, dpi, 96)};
    // Grows the scaled client area to the outer size. The styles must be the ones used for the
    // creation, or the client area comes out wrong; left and top turn negative, hence the
    // subtractions below.
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT desktop{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
    // Centres on the work area, which leaves out the taskbar: a window 500 wide on an area from 0
    // to 1024 starts at 262.
    const int left = desktop.left + (desktop.right - desktop.left - width) / 2;
    const int top = desktop.top + (desktop.bottom - desktop.top - height) / 2;
    return TWindow(CreateWindowExA(exStyle, kWizardWindowClass, kCaption, style, left, top, width, height, nullptr,
                                   nullptr, instance, param));
}

std::vector<TControlWindow> CreateControls(HWND frame, TfrmInstallationWizard& form, const TWizardFonts& fonts,
                                           const char* richEditClass, int dpi) {
    std::vector<TControlWindow> controls;
    controls.reserve(WizardLayout().size());
    // A panel must stand in the table before its controls, since a parent not found yet puts the
    // control on the frame itself. The order also sets the order of the Tab key.
    for (const auto& entry : WizardLayout()) {
        const TControlWindow* parent = FindControlWindow(controls, entry.parent);
        const HWND control = CreateControl(entry, parent ? parent->hwnd : frame, fonts, richEditClass, dpi);
        // The list keeps the entry's address, so the table must stay in place as long as the list
        // is used. The parent pointer is no longer needed when push_back may move the elements.
        if (control) controls.push_back({&entry, control, form.FindControl(entry.id), {}});
    }
    return controls;
}

// Answers the colour messages of controls so that their text blends into the panel behind it. The
// brush belongs to the system and must not be deleted.
LRESULT ControlBackground(HDC dc, int colorIndex) {
    SetBkColor(dc, GetSysColor(colorIndex));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(colorIndex));
}

std::vector<TGdiObject> ShowPictures(const std::vector<TControlWindow>& controls, int dpi) {
    std::vector<TGdiObject> pictures;
    for (const auto& c : controls) {
        TWizardPicture picture;
        switch (c.layout->id) {
            case idImage1: picture = TWizardPicture::Welcome; break;
            case idImage2: picture = TWizardPicture::Header; break;
            case idImage3: picture = TWizardPicture::Users; break;
            case idImage4: picture = TWizardPicture::Directory; break;
            // The continue belongs to the loop, not the switch: controls that are no picture are
            // passed over.
            default: continue;
        }
        // An empty bitmap control has shrunk to nothing: its size is the table's.
        const RECT place = ScaledRect(c.layout->rect, dpi);
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        TGdiObject bitmap = DrawWizardPicture(picture, width, height);
        SendMessageA(c.hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.get()));
        // Keeping the z-order leaves the Tab order as the table made it.
        SetWindowPos(c.hwnd, nullptr, place.left, place.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        // The control goes on using the bitmap's handle, so the caller has to keep the returned
        // list while the pictures are shown.
        pictures.push_back(std::move(bitmap));
    }
    return pictures;
}

}  // namespace tarvo
