// Making HotSync Manager pick up newly registered conduits, behind a small
// window that asks the user to wait.
#include <windows.h>

#include <optional>
#include <string>

#include "engine/TarvoTypes.h"
#include "base/GuiHandles.h"
#include "base/TextUtils.h"
#include "base/UserInterface.h"
#include "palm/LibraryBinding.h"
#include "base/WinHandles.h"
#include "base/Programs.h"

namespace tarvo {
namespace {

constexpr char kWaitWindowClass[] = "TarvoWaitWindow";
constexpr char kWaitCaption[] = "Tarvo";
constexpr const char* kWaitText = kHotSyncWaitText;
constexpr int kWaitWidth = 275;
constexpr int kWaitHeight = 151;
constexpr int kLabelLeft = 30;
constexpr int kLabelTop = 35;

constexpr char kHotSyncWindowClass[] = "KittyHawk";
constexpr UINT kHotSyncRestartMessage = 48837;

LRESULT CALLBACK WaitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETCURSOR) {
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterWaitWindowClass(HINSTANCE instance) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WaitWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_WAIT);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWaitWindowClass;
    RegisterClassA(&windowClass);  // already registered by an earlier restart: fine
}

// The label is as large as its text, as the window system draws it.
SIZE TextExtent(HWND label, HFONT font) {
    RECT bounds{0, 0, 0, 0};
    const TWindowDc dc(label);
    if (dc.get()) {
        const TSelectedObject selected(dc.get(), font);
        DrawTextA(dc.get(), kWaitText, -1, &bounds, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
    }
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void AddLabel(HWND window, HINSTANCE instance) {
    HWND label = CreateWindowA("STATIC", kWaitText, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, kLabelLeft,
                               kLabelTop, 0, 0, window, nullptr, instance, nullptr);
    if (!label) return;
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const SIZE extent = TextExtent(label, font);
    SetWindowPos(label, nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Shown while HotSync restarts, with the hourglass cursor. Without a display
// the window cannot be made, and the restart goes on without it. Its label is
// a plain static control: the common controls library, which would take longer
// to load than the whole window, is left to the wizard.
class TWaitWindow {
public:
    explicit TWaitWindow(HWND owner) {
        const HINSTANCE instance = GetModuleHandleA(nullptr);
        RegisterWaitWindowClass(instance);
        const int left = (GetSystemMetrics(SM_CXSCREEN) - kWaitWidth) / 2;
        const int top = (GetSystemMetrics(SM_CYSCREEN) - kWaitHeight) / 2;
        // A caption with a single fixed border and no system menu: no border icons.
        window_.reset(CreateWindowExA(0, kWaitWindowClass, kWaitCaption, WS_OVERLAPPED | WS_CAPTION | WS_CLIPSIBLINGS,
                                      left, top, kWaitWidth, kWaitHeight, owner, nullptr, instance, nullptr));
        if (window_) {
            AddLabel(window_.get(), instance);
            ShowWindow(window_.get(), SW_SHOW);
            BringWindowToTop(window_.get());
            UpdateWindow(window_.get());
        }
        previousCursor_ = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        ProcessPendingMessages();
    }
    ~TWaitWindow() {
        SetCursor(previousCursor_);
        if (window_) ShowWindow(window_.get(), SW_HIDE);
    }
    TWaitWindow(const TWaitWindow&) = delete;
    TWaitWindow& operator=(const TWaitWindow&) = delete;

private:
    TWindow window_;
    HCURSOR previousCursor_ = nullptr;
};

// Asks HotSync Manager itself to restart. Answers whether it was asked.
bool RestartThroughHotSyncApi(TPalmInstaller& installer) {
    // Loaded, the library stays for the rest of the run: HotSync may still be
    // working on the request when the call returns.
    installer.Palm.HotSyncApi.reset(LoadPalmLibraryFromPath(JoinPath(installer.Palm.HotSyncDirectory, "hsAPI.dll")));
    if (!installer.Palm.HotSyncApi) return false;
    installer.Log.WriteLog("restarting hotsync");
    const auto setAppStatus = GetEntryPoint<palm::THsSetAppStatus>(installer.Palm.HotSyncApi.get(), "HsSetAppStatus");
    if (!setAppStatus) return false;
    setAppStatus(palm::kHotSyncStatusRestart, 0);
    return true;
}

// Asks the running HotSync Manager to end, then starts it again.
void RestartHotSyncProgram(TPalmInstaller& installer) {
    installer.Log.WriteLog("Using old hotsync restart method");
    // Posting to no window would put the message in this thread's own queue.
    if (HWND hotSync = FindWindowA(kHotSyncWindowClass, nullptr)) PostMessageA(hotSync, kHotSyncRestartMessage, 1, 0);
    ShellExecuteAndWait("", JoinPath(installer.Palm.HotSyncDirectory, "hotsync.exe"), "", "", kShowDefault, false);
}

}  // namespace

void TPalmInstaller::RestartHotSync(bool showWaitWindow) {
    {
        std::optional<TWaitWindow> waitWindow;
        if (showWaitWindow) waitWindow.emplace(UI.OwnerWindow());
        if (!RestartThroughHotSyncApi(*this)) RestartHotSyncProgram(*this);
    }
    Log.WriteLog("HotSync Restarted");
}

}  // namespace tarvo
