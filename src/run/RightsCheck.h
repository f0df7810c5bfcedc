// Who may install.
#pragma once

namespace tarvo {

class TUserInterface;
struct TCommandLine;

// True when the user is an administrator or power user, or the command line
// gave "forceadmin" (after a warning).
bool CheckInstallRights(TUserInterface& ui, const TCommandLine& line);

}  // namespace tarvo
