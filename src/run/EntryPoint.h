#pragma once

#include <map>
#include <string>

namespace tarvo {

class TUserInterface;
class TWizardHost;
struct TCommandLine;

// A packed setup program's product, unpacked for this run into a folder that
// goes when the run ends: the product's files there may be moved out, and
// some lie elsewhere in the folder than they are named (TRunEnvironment).
struct TUnpackedProduct {
    std::map<std::string, std::string> spreadFiles;  // as TRunEnvironment::SpreadFiles
    std::string startedAs;                           // the setup program the person started
};

// The whole run after start-up, as the command line read once asks it: its
// refusal, help or check, one run at a time, rights, engine object, then
// uninstall or install (the wizard shown through wizardHost,
// or walked unattended with /quiet, whose boxes go to the log instead of ui).
// programPath empty means the running program; unpacked when it is a packed
// product's (its spread files are taken over). Answers the process exit code (run/ExitCodes.h).
int RunTarvo(TUserInterface& ui, TWizardHost& wizardHost, const TCommandLine& line, const std::string& programPath = "",
             TUnpackedProduct* unpacked = nullptr);

}  // namespace tarvo
