#pragma once

#include <string>
#include <vector>

namespace tarvo {

class TUserInterface;
class TWizardHost;

// The whole run after start-up: the command line, one run at a time, rights,
// engine object, then uninstall or install (the wizard shown through wizardHost,
// or walked unattended with /quiet, whose boxes go to the log instead of ui).
// programPath empty means the running program; productFolderDiscarded: its
// folder goes when the run ends (TRunEnvironment). Answers the process exit
// code (run/ExitCodes.h).
int RunTarvo(TUserInterface& ui, TWizardHost& wizardHost, const std::vector<std::string>& arguments,
             const std::string& programPath = "", bool productFolderDiscarded = false);

}  // namespace tarvo
