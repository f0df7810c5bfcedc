// Starting a program through the shell and waiting for its end.
#include <windows.h>
#include <shellapi.h>

#include "base/WinHandles.h"
#include "base/Programs.h"

namespace tarvo {
namespace {

constexpr DWORD kInputIdleTimeoutMs = 10000;
constexpr DWORD kPollIntervalMs = 100;

const char* OptionalText(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

void ProcessPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The application's own loop must still see it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        DispatchWindowMessage(message);
    }
}

void DispatchWindowMessage(MSG& message) {
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && (GetWindowLongW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && IsDialogMessageW(root, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int32_t ShellExecuteAndWait(const std::string& verb, const std::string& file, const std::string& parameters,
                            const std::string& directory, int showMode, bool wait) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // No shell error box: a program that will not start is passed over quietly.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = OptionalText(verb);
    info.lpFile = file.c_str();
    info.lpParameters = OptionalText(parameters);
    info.lpDirectory = OptionalText(directory);
    info.nShow = showMode;
    if (!ShellExecuteExA(&info)) return -1;
    // The shell may have handed the file to a program that already runs.
    TKernelHandle process(info.hProcess);
    if (!process) return wait ? -1 : 0;

    WaitForInputIdle(process.get(), kInputIdleTimeoutMs);
    if (!wait) return 0;

    DWORD waited;
    while ((waited = WaitForSingleObject(process.get(), kPollIntervalMs)) == WAIT_TIMEOUT) ProcessPendingMessages();
    DWORD exitCode = 0;
    if (waited != WAIT_OBJECT_0 || !GetExitCodeProcess(process.get(), &exitCode)) return -1;
    return static_cast<int32_t>(exitCode);
}

}  // namespace tarvo
