#include "base/WaitNotice.h"

#include <algorithm>

#include "base/Programs.h"

namespace tarvo {
namespace {

constexpr wchar_t kWaitWindowClass[] = L"TarvoWaitWindow";
constexpr int kWaitWidth = 275;
constexpr int kWaitHeight = 151;
constexpr int kLabelLeft = 30;
constexpr int kLabelTop = 35;

LRESULT CALLBACK WaitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETCURSOR) {
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterWaitWindowClass(HINSTANCE instance) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WaitWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_WAIT);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWaitWindowClass;
    RegisterClassW(&windowClass);  // already registered by an earlier notice: fine
}

// The text's size as the window system draws it in the label's font.
SIZE TextExtent(HWND label, HFONT font, const std::wstring& text) {
    RECT bounds{0, 0, 0, 0};
    const TWindowDc dc(label);
    if (dc.get()) {
        const TSelectedObject selected(dc.get(), font);
        DrawTextW(dc.get(), text.c_str(), -1, &bounds, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
    }
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// The label is as large as its text; a longer text than the English one widens
// the window, so that it keeps its margin on the right too.
void AddLabel(HWND window, HINSTANCE instance, const std::wstring& text) {
    HWND label = CreateWindowW(L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, kLabelLeft,
                               kLabelTop, 0, 0, window, nullptr, instance, nullptr);
    if (!label) return;
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const SIZE extent = TextExtent(label, font, text);
    SetWindowPos(label, nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(window, &client);
    const int frame = kWaitWidth - (client.right - client.left);
    const int width = std::max(kWaitWidth, static_cast<int>(extent.cx) + 2 * kLabelLeft + frame);
    if (width > kWaitWidth)
        SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - kWaitHeight) / 2, width, kWaitHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// Its label is a plain static control: the common controls library, which
// would take longer to load than the whole window, is left to the wizard.
TWaitNotice::TWaitNotice(HWND owner, const std::wstring& caption, const std::wstring& text) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterWaitWindowClass(instance);
    const int left = (GetSystemMetrics(SM_CXSCREEN) - kWaitWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - kWaitHeight) / 2;
    // A caption with a single fixed border and no system menu: no border icons.
    window_.reset(CreateWindowExW(0, kWaitWindowClass, caption.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_CLIPSIBLINGS,
                                  left, top, kWaitWidth, kWaitHeight, owner, nullptr, instance, nullptr));
    if (window_) {
        AddLabel(window_.get(), instance, text);
        ShowWindow(window_.get(), SW_SHOW);
        BringWindowToTop(window_.get());
        UpdateWindow(window_.get());
    }
    previousCursor_ = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    ProcessPendingMessages();
}

TWaitNotice::~TWaitNotice() {
    SetCursor(previousCursor_);
    if (window_) ShowWindow(window_.get(), SW_HIDE);
}

}  // namespace tarvo
