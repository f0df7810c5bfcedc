// Who may install, and switching the engine's own privileges.
#pragma once

#include <string>
#include <vector>

namespace tarvo {

class TUserInterface;

// The text without one leading "-" or "/".
std::string StripSwitch(const std::string& text);
// The first command-line argument after StripSwitch; empty when there is none.
std::string RunModeArgument(const std::vector<std::string>& arguments);
bool IsWindowsNT();
// True when the user is an administrator or power user, or "forceadmin" was given
// (after a warning).
bool CheckInstallRights(TUserInterface& ui, const std::vector<std::string>& arguments);
// Switches one privilege of the engine's process; raises the system's error text on failure.
bool EnablePrivilege(const std::string& privilegeName, bool enable);

}  // namespace tarvo
