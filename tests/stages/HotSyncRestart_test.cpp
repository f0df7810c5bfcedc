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

// Polls every 100 ms for about ten seconds and returns at the first success. The check after the
// loop still counts a change made during the last pause.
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
    // Tries the real thing: a one-pixel window without WS_VISIBLE, so nothing appears on the
    // screen.
    HWND probe = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!probe) return false;
    DestroyWindow(probe);
    return true;
}

class HotSyncRestartTest : public testing::Test {
protected:
    // HotSync is stopped first because files of a running process cannot be deleted. The
    // comparison at the end fails the test if RemoveStandIn returns anything.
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
        // Requires exactly one window, so a second HotSync already running would fail here too.
        ASSERT_TRUE(Await([] { return WindowsOfClass("KittyHawk").size() == 1; }));
        // Drops the calls of this start, so the journal holds only what the restart causes.
        standin::ClearJournal();
    }

    // The directory already ends in a backslash, so the name is appended directly.
    std::string HotSyncProgram() const { return installer_->Palm.HotSyncDirectory + "hotsync.exe"; }
    std::string HsApiPath() const { return installer_->Palm.HotSyncDirectory + "hsAPI.dll"; }
    Lines LogLines() const { return test::SplitLines(test::ReadFile(installer_->Log.Path)); }

    test::TScriptedUserInterface ui_;
    test::TScratchDirectory product_;
    // Held by pointer so that a test can destroy the installer early and watch the library being
    // released.
    std::unique_ptr<TPalmInstaller> installer_;
};

TEST_F(HotSyncRestartTest, AsksHotSyncThroughItsLibraryAndStartsNothing) {
    // Without a display there is no wait window and no HotSync window; the restart goes on.
    const bool display = HaveDisplay();
    InstallPalmDesktop(true);
    if (display) StartHotSync();

    installer_->RestartHotSync();

    // The single call proves that the running HotSync was neither ended nor started again.
    EXPECT_EQ(standin::ReadJournalCalls(), Lines{"HsSetAppStatus(2, 0)"});
    if (display) {
        EXPECT_EQ(WindowsOfClass("KittyHawk").size(), 1u);
    }
    EXPECT_EQ(LogLines(), (Lines{"restarting hotsync", "HotSync Restarted"}));
    // HotSync may still be working on the request: the library stays for the run.
    const std::string library = HsApiPath();
    // GetModuleHandleA does not add a reference, so the check itself cannot keep the library
    // loaded. The path was copied beforehand because HsApiPath needs the installer, which is about
    // to go.
    EXPECT_NE(GetModuleHandleA(library.c_str()), nullptr);
    installer_.reset();
    EXPECT_EQ(GetModuleHandleA(library.c_str()), nullptr);
}

TEST_F(HotSyncRestartTest, WithoutTheLibraryEndsTheRunningHotSyncAndStartsItAgain) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs a display";
    InstallPalmDesktop(false);
    StartHotSync();
    // Kept so that the new window can be told from the old one.
    const HWND old = WindowsOfClass("KittyHawk").front();

    installer_->RestartHotSync();

    ASSERT_TRUE(Await([] {
        const Lines calls = standin::ReadJournalCalls();
        return Contains(calls, "hotsync.exe end (1, 0)") && Contains(calls, "hotsync.exe start");
    }));
    Lines calls = standin::ReadJournalCalls();
    // The old process ending and the new one starting can be journaled in either order.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (Lines{"hotsync.exe end (1, 0)", "hotsync.exe start"}));
    // For a moment there may be two windows or none, so the test waits for exactly one that is not
    // the old one.
    ASSERT_TRUE(Await([&] {
        const std::vector<HWND> windows = WindowsOfClass("KittyHawk");
        return windows.size() == 1 && windows.front() != old;
    }));
    EXPECT_EQ(LogLines(), (Lines{"Using old hotsync restart method", "HotSync Restarted"}));
}

TEST_F(HotSyncRestartTest, ALibraryWithoutTheFunctionFallsBackToStartingHotSync) {
    InstallPalmDesktop(true);
    const std::string variant = test::BinaryDirectory() + "late-variants\\no-appstatus\\hsAPI.dll";
    // Replaces the installed library with one that loads but lacks the function, so the fallback
    // happens after loading, not for want of a file.
    ASSERT_TRUE(CopyFileA(variant.c_str(), HsApiPath().c_str(), FALSE));
    standin::ClearJournal();

    installer_->RestartHotSync();

    // Without a display the stand-in starts, journals that it has no window, and ends.
    ASSERT_TRUE(Await([] { return !standin::ReadJournalCalls().empty(); }));
    EXPECT_EQ(standin::ReadJournalCalls().front(), "hotsync.exe start");
    EXPECT_FALSE(Contains(standin::ReadJournalCalls(), "HsSetAppStatus(2, 0)"));
    // Both methods leave their line: the library was tried first, then the old method.
    EXPECT_EQ(LogLines(), (Lines{"restarting hotsync", "Using old hotsync restart method", "HotSync Restarted"}));
}

}  // namespace
}  // namespace tarvo
