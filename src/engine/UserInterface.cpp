#include "engine/UserInterface.h"

#include <windows.h>
#include <commctrl.h>

#include "engine/RightsCheck.h"
#include "engine/WinHandles.h"

namespace tarvo {

void InitializeCommonControls() {
    using TInitCommonControlsEx = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    // Stays loaded for the rest of the run: the windows made from its classes need it.
    HMODULE library = LoadLibraryA("comctl32.dll");
    if (!library) return;
    if (auto initialize = GetEntryPoint<TInitCommonControlsEx>(library, "InitCommonControlsEx")) {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        initialize(&controls);
    }
}

int TWindowsUserInterface::ShowMessage(const std::string& text, const std::string& caption, unsigned flags) {
    return MessageBoxA(owner_, text.c_str(), caption.c_str(), flags);
}

void TWindowsUserInterface::RestartSystem() {
    EnablePrivilege("SeShutdownPrivilege", true);
    // EWX_REBOOT | EWX_FORCE; a refused restart is not reported.
    ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
}

}  // namespace tarvo
