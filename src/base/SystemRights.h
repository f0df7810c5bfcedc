// The system's family and the engine process's own privileges.
#pragma once

#include <string>

namespace tarvo {

bool IsWindowsNT();
// Switches one privilege of the engine's process; raises the system's error text on failure.
bool EnablePrivilege(const std::string& privilegeName, bool enable);

}  // namespace tarvo
