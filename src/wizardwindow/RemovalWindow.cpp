#include "wizardwindow/RemovalWindow.h"

#include <commctrl.h>

#include "base/CommonControls.h"
#include "base/Programs.h"
#include "base/TextUtils.h"
#include "pictures/WizardPictures.h"
#include "wizard/WizardLayout.h"

namespace tarvo {
namespace {

// Places in 96-DPI pixels, as the wizard's progress page has them, on a
// narrower window.
constexpr int kWindowWidth = 420;
constexpr int kWindowHeight = 138;
constexpr int kHeaderHeight = 59;
constexpr TLayoutRect kTitle{20, 10, 330, 14};
constexpr TLayoutRect kDetails{36, 26, 314, 28};
constexpr TLayoutRect kPicture{kWindowWidth - 59, 5, 49, 49};
constexpr TLayoutRect kSeparator{0, kHeaderHeight, kWindowWidth, 2};
constexpr TLayoutRect kStatus{20, 77, kWindowWidth - 40, 14};
constexpr TLayoutRect kBar{20, 97, kWindowWidth - 40, 18};

// The controls of the header band come first.
enum : int { idTitle = 1, idDetails, idPicture, idSeparator, idStatus, idBar };

// The header band white, the rest in the dialog colour; nothing to cancel.
LRESULT CALLBACK RemovalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE: {
            const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            break;
        }
        case WM_ERASEBKGND: {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            RECT all{};
            GetClientRect(window, &all);
            FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
            all.bottom = static_cast<LONG>(GetWindowLongPtrW(window, GWLP_USERDATA));
            FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
            return 1;
        }
        case WM_CTLCOLORSTATIC: {
            const bool header = GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) <= idPicture;
            return ControlBackground(reinterpret_cast<HDC>(wParam), header ? COLOR_WINDOW : COLOR_BTNFACE);
        }
        case WM_CLOSE:
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterRemovalWindowClass(HINSTANCE instance) {
    static const std::wstring className = ToWide(kRemovalWindowClass);
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof frame;
    frame.lpfnWndProc = RemovalWindowProc;
    frame.hInstance = instance;
    frame.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32514));  // IDC_WAIT
    frame.lpszClassName = className.c_str();
    RegisterClassExW(&frame);  // fails harmlessly when registered before
}

TWindow CreateFrame(const std::wstring& caption, int dpi) {
    RegisterRemovalWindowClass(GetModuleHandleW(nullptr));
    // The header's height in pixels reaches the procedure's WM_NCCREATE.
    void* headerHeight = reinterpret_cast<void*>(static_cast<INT_PTR>(MulDiv(kHeaderHeight, dpi, 96)));
    TWindow window =
        CreateCentredFrame(ToWide(kRemovalWindowClass), caption, {kWindowWidth, kWindowHeight}, 0, dpi, headerHeight);
    // A removal under way cannot be stopped halfway.
    if (window) EnableMenuItem(GetSystemMenu(window.get(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    return window;
}

}  // namespace

bool TRemovalWindow::Begin(const std::string& productName) {
    const int dpi = ScreenDpi();
    window_ = CreateFrame(Text(ui_.Language(), TTextId::CaptionTarvoRemoval), dpi);
    if (!window_) return true;
    CreateControls(productName, dpi);
    owner_.emplace(ui_, window_.get());
    ShowWindow(window_.get(), SW_SHOW);
    SetForegroundWindow(window_.get());
    UpdateWindow(window_.get());
    ProcessPendingMessages();
    return true;
}

void TRemovalWindow::CreateControls(const std::string& productName, int dpi) {
    const TLanguage language = ui_.Language();
    fonts_ = CreateWizardFonts(language, dpi);
    const HWND title = AddControl(WC_STATICW, Text(language, TTextId::RemovalProgressTitle), SS_LEFT | SS_NOPREFIX,
                                  idTitle, ScaledRect(kTitle, dpi));
    if (title) SendMessageW(title, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.bold.get()), FALSE);
    AddControl(WC_STATICW, Text(language, TTextId::RemovingProduct, {ToWide(productName)}), SS_LEFT | SS_NOPREFIX,
               idDetails, ScaledRect(kDetails, dpi));
    const RECT picturePlace = ScaledRect(kPicture, dpi);
    const HWND picture = AddControl(WC_STATICW, L"", SS_BITMAP | SS_REALSIZECONTROL, idPicture, picturePlace);
    picture_ = DrawWizardPicture(TWizardPicture::Header, picturePlace.right - picturePlace.left,
                                 picturePlace.bottom - picturePlace.top);
    if (picture) {
        SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture_.get()));
        // An image control takes the bitmap's size; the table's place stands.
        SetWindowPos(picture, nullptr, picturePlace.left, picturePlace.top, picturePlace.right - picturePlace.left,
                     picturePlace.bottom - picturePlace.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    AddControl(WC_STATICW, L"", SS_ETCHEDHORZ, idSeparator, ScaledRect(kSeparator, dpi));
    status_ = AddControl(WC_STATICW, L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, idStatus, ScaledRect(kStatus, dpi));
    // Without the common controls there is no bar; the status line still tells.
    if (InitializeCommonControls()) bar_ = AddControl(PROGRESS_CLASSW, L"", 0, idBar, ScaledRect(kBar, dpi));
}

HWND TRemovalWindow::AddControl(const wchar_t* windowClass, const std::wstring& text, DWORD style, int id,
                                const RECT& place) {
    const HWND control =
        CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, window_.get(),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.normal.get()), FALSE);
    return control;
}

void TRemovalWindow::Status(TTextId status) {
    if (!status_) return;
    SetWindowTextW(status_, Text(ui_.Language(), status).c_str());
    ProcessPendingMessages();
}

void TRemovalWindow::Progress(size_t done, size_t total) {
    if (!bar_) return;
    SendMessageW(bar_, PBM_SETRANGE32, 0, static_cast<LPARAM>(total));
    SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(done), 0);
    ProcessPendingMessages();
}

}  // namespace tarvo
