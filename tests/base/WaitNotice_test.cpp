// The small window a silent run shows while it waits on HotSync.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "base/TextUtils.h"
#include "base/WaitNotice.h"

namespace tarvo {
namespace {

bool HaveDisplay() {
    HWND probe = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!probe) return false;
    DestroyWindow(probe);
    return true;
}

// What the wait window looked like while it was shown.
struct TWaitWindowState {
    bool found = false;
    bool visible = false;
    RECT bounds{};
    LONG_PTR style = 0;
    std::string labelClass;
    std::string labelText;
    POINT labelPosition{};
    int rightMargin = 0;  // between the label and the window's inner edge
    bool hourglass = false;
};

// Finds the window titled "Tarvo" among this thread's windows.
HWND FindWaitWindow() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) CALLBACK -> BOOL {
            char caption[32] = {};
            GetWindowTextA(window, caption, sizeof caption);
            if (std::string(caption) != "Tarvo") return TRUE;
            *reinterpret_cast<HWND*>(parameter) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

TWaitWindowState WaitWindowState() {
    TWaitWindowState state;
    const HWND window = FindWaitWindow();
    state.hourglass = GetCursor() == LoadCursorA(nullptr, IDC_WAIT);
    if (!window) return state;
    state.found = true;
    state.visible = IsWindowVisible(window);
    GetWindowRect(window, &state.bounds);
    state.style = GetWindowLongPtrA(window, GWL_STYLE);
    if (HWND label = GetWindow(window, GW_CHILD)) {
        char name[32] = {};
        GetClassNameA(label, name, sizeof name);
        state.labelClass = name;
        char text[128] = {};
        GetWindowTextA(label, text, sizeof text);
        state.labelText = text;
        RECT labelBounds{};
        GetWindowRect(label, &labelBounds);
        state.labelPosition = {labelBounds.left, labelBounds.top};
        ScreenToClient(window, &state.labelPosition);
        POINT labelRight{labelBounds.right, labelBounds.top};
        ScreenToClient(window, &labelRight);
        RECT client{};
        GetClientRect(window, &client);
        state.rightMargin = client.right - labelRight.x;
    }
    return state;
}

LRESULT CALLBACK ObserverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP)
        *reinterpret_cast<TWaitWindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA)) = WaitWindowState();
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(WaitNotice, ShowsItsTextCentredWithTheHourglassUntilItEnds) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs a display";
    // A message waiting before the notice is handled while it shows.
    WNDCLASSA observerClass{};
    observerClass.lpfnWndProc = ObserverProc;
    observerClass.hInstance = GetModuleHandleA(nullptr);
    observerClass.lpszClassName = "TarvoWaitObserver";
    RegisterClassA(&observerClass);
    const HWND observer = CreateWindowA(observerClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        observerClass.hInstance, nullptr);
    ASSERT_NE(observer, nullptr);
    TWaitWindowState seen;
    SetWindowLongPtrA(observer, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&seen));
    const HCURSOR before = SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    PostMessageA(observer, WM_APP, 0, 0);

    {
        const TWaitNotice notice(nullptr, L"Tarvo",
                                 L"Please wait while Tarvo restarts HotSync.\n\rThis may take a while...");
    }

    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.visible);
    // At least 275 wide: as wide as the text needs to keep the label's left margin on its right too.
    const int width = seen.bounds.right - seen.bounds.left;
    EXPECT_GE(width, 275);
    EXPECT_TRUE(width == 275 || seen.rightMargin == 30) << width << " " << seen.rightMargin;
    EXPECT_GE(seen.rightMargin, 30);
    EXPECT_EQ(seen.bounds.bottom - seen.bounds.top, 151);
    EXPECT_EQ(seen.bounds.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(seen.bounds.top, (GetSystemMetrics(SM_CYSCREEN) - 151) / 2);
    EXPECT_EQ(seen.style & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(seen.style & (WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    EXPECT_EQ(LowerCase(seen.labelClass), "static");
    EXPECT_EQ(seen.labelText, "Please wait while Tarvo restarts HotSync.\n\rThis may take a while...");
    EXPECT_EQ(seen.labelPosition.x, 30);
    EXPECT_EQ(seen.labelPosition.y, 35);
    EXPECT_TRUE(seen.hourglass);

    EXPECT_EQ(FindWaitWindow(), nullptr);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    SetCursor(before);
    DestroyWindow(observer);
}

// A text longer than the English one widens the window: the label keeps its
// margin on the right, the window stays centred.
TEST(WaitNotice, ALongerTextWidensTheWindowAndKeepsItsMargin) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs a display";
    const std::wstring text =
        L"Bitte warten Sie, w\u00e4hrend Tarvo HotSync neu startet und alle Verkn\u00fcpfungen pr\u00fcft.\n\rDies "
        L"kann eine Weile dauern...";
    const TWaitNotice notice(nullptr, L"Tarvo", text);
    const TWaitWindowState seen = WaitWindowState();
    ASSERT_TRUE(seen.found);
    wchar_t shown[256] = {};
    GetWindowTextW(GetWindow(FindWaitWindow(), GW_CHILD), shown, 256);
    EXPECT_EQ(std::wstring(shown), text);
    const int width = seen.bounds.right - seen.bounds.left;
    EXPECT_GT(width, 275);
    EXPECT_EQ(seen.rightMargin, 30);
    EXPECT_EQ(seen.bounds.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
}

}  // namespace
}  // namespace tarvo
