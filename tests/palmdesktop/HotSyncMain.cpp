// hotsync.exe: the HotSync Manager's window of class "KittyHawk". It stays,
// hidden, until it receives the restart message, and journals start and end.
#include <windows.h>

#include <string>

#include "Journal.h"
#include "StandInLayout.h"

using namespace tarvo::standin;

namespace {

LRESULT CALLBACK HotSyncWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kHotSyncRestartMessage) {
        AppendJournalLine("hotsync.exe end (" + std::to_string(wParam) + ", " + std::to_string(lParam) + ")");
        DestroyWindow(window);
        return 0;
    }
    if (message == WM_CLOSE) {
        AppendJournalLine("hotsync.exe closed");
        DestroyWindow(window);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    AppendJournalLine("hotsync.exe start");
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = HotSyncWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kHotSyncWindowClass;
    if (!RegisterClassA(&windowClass)) return 1;
    // Not shown: like the real manager, it lives in the background.
    const HWND window = CreateWindowA(kHotSyncWindowClass, "HotSync Manager", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                      CW_USEDEFAULT, 200, 100, nullptr, nullptr, instance, nullptr);
    if (!window) {
        AppendJournalLine("hotsync.exe no window");
        return 2;
    }
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
