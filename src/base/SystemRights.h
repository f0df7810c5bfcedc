// The engine process's own privileges.
#pragma once

#include <string>

namespace tarvo {

// Switches one privilege of the engine's process; raises the system's error text on failure.
bool EnablePrivilege(const std::string& privilegeName, bool enable);

}  // namespace tarvo
