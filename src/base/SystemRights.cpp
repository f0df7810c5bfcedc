#include "base/SystemRights.h"

#include <windows.h>

#include "base/TarvoErrors.h"
#include "base/WinHandles.h"

namespace tarvo {

bool EnablePrivilege(const std::string& privilegeName, bool enable) {
    SetLastError(0);
    TKernelHandle token;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.receive())) {
        TOKEN_PRIVILEGES privileges{};
        privileges.PrivilegeCount = 1;
        if (LookupPrivilegeValueA(nullptr, privilegeName.c_str(), &privileges.Privileges[0].Luid)) {
            privileges.Privileges[0].Attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
            TOKEN_PRIVILEGES previous{};
            DWORD previousSize = sizeof previous;
            AdjustTokenPrivileges(token.get(), FALSE, &privileges, sizeof previous, &previous, &previousSize);
        }
    }
    const DWORD error = GetLastError();
    if (error != 0) throw ETarvoError(SystemErrorText(error));
    return true;
}

}  // namespace tarvo
