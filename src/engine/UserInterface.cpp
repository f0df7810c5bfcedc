#include "engine/UserInterface.h"

#include <windows.h>

#include "engine/RightsCheck.h"

namespace tarvo {

int TWindowsUserInterface::ShowMessage(const std::string& text, const std::string& caption, unsigned flags) {
    return MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(), flags);
}

void TWindowsUserInterface::RestartSystem() {
    EnablePrivilege("SeShutdownPrivilege", true);
    // EWX_REBOOT | EWX_FORCE; a refused restart is not reported.
    ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
}

}  // namespace tarvo
