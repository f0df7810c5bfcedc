// Starts a program and tells how long it took until its first window was on
// the screen and drawn: shown, its thread answering, and no window of it left
// with anything to paint. Prints the milliseconds; ends the program it started.
// Usage: bench_first_window.exe PROGRAM [ARGUMENTS...]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct TSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window)) return TRUE;
    search->found = window;
    return FALSE;
}

BOOL CALLBACK AnyToPaint(HWND window, LPARAM data) {
    if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(data) = true;
        return FALSE;
    }
    return TRUE;
}

bool Drawn(HWND window) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer)) return false;
    bool toPaint = GetUpdateRect(window, nullptr, FALSE) != FALSE;
    if (!toPaint) EnumChildWindows(window, AnyToPaint, reinterpret_cast<LPARAM>(&toPaint));
    return !toPaint;
}

double Seconds() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / frequency.QuadPart;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    std::wstring commandLine;
    for (int i = 1; i < argc; ++i) commandLine += std::wstring(i > 1 ? L" \"" : L"\"") + argv[i] + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    const double start = Seconds();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return 1;
    int result = 1;
    while (Seconds() - start < 30) {
        TSearch search{started.dwProcessId, nullptr};
        EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
        if (search.found && Drawn(search.found)) {
            std::printf("%.1f\n", (Seconds() - start) * 1000);
            result = 0;
            break;
        }
        if (WaitForSingleObject(started.hProcess, 1) == WAIT_OBJECT_0) break;
    }
    TerminateProcess(started.hProcess, 0);
    WaitForSingleObject(started.hProcess, 5000);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return result;
}
