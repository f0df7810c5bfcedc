#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PalmSetup.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "base/Programs.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

using Lines = std::vector<std::string>;

std::vector<HWND> WindowsOfClass(const char* className) {
    struct TSearch {
        const char* className;
        std::vector<HWND> found;
    } search{className, {}};
    EnumWindows(
        [](HWND window, LPARAM parameter) CALLBACK -> BOOL {
            auto& s = *reinterpret_cast<TSearch*>(parameter);
            char name[64] = {};
            GetClassNameA(window, name, sizeof name);
            if (std::string(name) == s.className) s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool Await(const std::function<bool()>& condition) {
    for (int i = 0; i < 100; ++i) {
        if (condition()) return true;
        Sleep(100);
    }
    return condition();
}

bool Contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Windows (and so the stand-in's hotsync.exe) need a display.
bool HaveDisplay() {
    HWND probe = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!probe) return false;
    DestroyWindow(probe);
    return true;
}

class HotSyncRestartTest : public testing::Test {
protected:
    void TearDown() override {
        standin::StopHotSync();
        installer_.reset();  // releases hsAPI.dll before it is removed
        EXPECT_EQ(standin::RemoveStandIn(), std::vector<std::string>{});
    }

    void InstallPalmDesktop(bool hsApi) {
        standin::TStandInSetup setup;
        setup.HsApi = hsApi;
        standin::InstallStandIn(setup);
        installer_ = std::make_unique<TPalmInstaller>(ui_);
        installer_->Log.Path = product_.path() + "install.log";
        installer_->Log.Enable();
        installer_->Palm.HotSyncDirectory = standin::StandInHotSyncDirectory();
    }

    // A HotSync Manager that runs before the restart.
    void StartHotSync() {
        ShellExecuteAndWait("", HotSyncProgram(), "", "", SW_SHOWDEFAULT, false);
        ASSERT_TRUE(Await([] { return WindowsOfClass("KittyHawk").size() == 1; }));
        standin::ClearJournal();
    }

    std::string HotSyncProgram() const { return installer_->Palm.HotSyncDirectory + "hotsync.exe"; }
    std::string HsApiPath() const { return installer_->Palm.HotSyncDirectory + "hsAPI.dll"; }
    Lines LogLines() const { return test::SplitLines(test::ReadFile(installer_->Log.Path)); }

    test::TScriptedUserInterface ui_;
    test::TScratchDirectory product_;
    std::unique_ptr<TPalmInstaller> installer_;
};

TEST_F(HotSyncRestartTest, AsksHotSyncThroughItsLibraryAndStartsNothing) {
    // Without a display there is no wait window and no HotSync window; the restart goes on.
    const bool display = HaveDisplay();
    InstallPalmDesktop(true);
    if (display) StartHotSync();

    installer_->RestartHotSync();

    EXPECT_EQ(standin::ReadJournalCalls(), Lines{"HsSetAppStatus(2, 0)"});
    if (display) {
        EXPECT_EQ(WindowsOfClass("KittyHawk").size(), 1u);
    }
    EXPECT_EQ(LogLines(), (Lines{"restarting hotsync", "HotSync Restarted"}));
    // HotSync may still be working on the request: the library stays for the run.
    const std::string library = HsApiPath();
    EXPECT_NE(GetModuleHandleA(library.c_str()), nullptr);
    installer_.reset();
    EXPECT_EQ(GetModuleHandleA(library.c_str()), nullptr);
}

TEST_F(HotSyncRestartTest, WithoutTheLibraryEndsTheRunningHotSyncAndStartsItAgain) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs a display";
    InstallPalmDesktop(false);
    StartHotSync();
    const HWND old = WindowsOfClass("KittyHawk").front();

    installer_->RestartHotSync();

    ASSERT_TRUE(Await([] {
        const Lines calls = standin::ReadJournalCalls();
        return Contains(calls, "hotsync.exe end (1, 0)") && Contains(calls, "hotsync.exe start");
    }));
    Lines calls = standin::ReadJournalCalls();
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (Lines{"hotsync.exe end (1, 0)", "hotsync.exe start"}));
    ASSERT_TRUE(Await([&] {
        const std::vector<HWND> windows = WindowsOfClass("KittyHawk");
        return windows.size() == 1 && windows.front() != old;
    }));
    EXPECT_EQ(LogLines(), (Lines{"Using old hotsync restart method", "HotSync Restarted"}));
}

TEST_F(HotSyncRestartTest, ALibraryWithoutTheFunctionFallsBackToStartingHotSync) {
    InstallPalmDesktop(true);
    const std::string variant = test::BinaryDirectory() + "late-variants\\no-appstatus\\hsAPI.dll";
    ASSERT_TRUE(CopyFileA(variant.c_str(), HsApiPath().c_str(), FALSE));
    standin::ClearJournal();

    installer_->RestartHotSync();

    // Without a display the stand-in starts, journals that it has no window, and ends.
    ASSERT_TRUE(Await([] { return !standin::ReadJournalCalls().empty(); }));
    EXPECT_EQ(standin::ReadJournalCalls().front(), "hotsync.exe start");
    EXPECT_FALSE(Contains(standin::ReadJournalCalls(), "HsSetAppStatus(2, 0)"));
    EXPECT_EQ(LogLines(), (Lines{"restarting hotsync", "Using old hotsync restart method", "HotSync Restarted"}));
}

// What the wait window looked like while the restart ran.
struct TWaitWindowState {
    bool found = false;
    bool visible = false;
    RECT bounds{};
    LONG_PTR style = 0;
    std::string labelClass;
    std::string labelText;
    POINT labelPosition{};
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
    }
    return state;
}

LRESULT CALLBACK ObserverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP)
        *reinterpret_cast<TWaitWindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA)) = WaitWindowState();
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(HotSyncRestartTest, ShowsTheWaitWindowWhileItRestarts) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs a display";
    InstallPalmDesktop(true);
    // A message waiting before the restart is handled while the wait window shows.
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

    installer_->RestartHotSync();

    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.bounds.right - seen.bounds.left, 275);
    EXPECT_EQ(seen.bounds.bottom - seen.bounds.top, 151);
    EXPECT_EQ(seen.bounds.left, (GetSystemMetrics(SM_CXSCREEN) - 275) / 2);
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

}  // namespace
}  // namespace tarvo
