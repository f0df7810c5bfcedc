// Who may install, and the run mode of the command line.
#pragma once

#include <string>
#include <vector>

namespace tarvo {

class TUserInterface;

// The text without one leading "-" or "/".
std::string StripSwitch(const std::string& text);
// The first command-line argument after StripSwitch; empty when there is none.
std::string RunModeArgument(const std::vector<std::string>& arguments);
// True when the user is an administrator or power user, or "forceadmin" was given
// (after a warning).
bool CheckInstallRights(TUserInterface& ui, const std::vector<std::string>& arguments);

}  // namespace tarvo
