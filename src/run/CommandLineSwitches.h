// The command line: the engine's run-mode arguments ("/u <document>",
// "forceadmin") and the deployment switches (/quiet, /norestart, /log, /?).
#pragma once

#include <string>
#include <vector>

namespace tarvo {

struct TCommandLine {
    bool quiet = false;      // /quiet or /S
    bool noRestart = false;  // /norestart
    bool help = false;       // /? or /help
    std::string logPath;     // /log <file>; empty: none given
    bool check = false;      // /check [folder]: report on the product's settings, change nothing
    std::string checkFolder;  // empty: the folder the program lies in
    // The arguments as the engine reads them (the run mode first, then the
    // removal's document), without the deployment switches.
    std::vector<std::string> engineArguments;
    std::string error;  // not empty: the command line is refused with this message
};

// Without any switch (a word after one "/" or "-") the arguments stay exactly as
// given, and are read as the engine always read them ("u <document>",
// "forceadmin", other words ignored). With one, every argument must be known:
// the switches (any letter case, "/" or "-"), "u" with its document (given back
// as "/u"), and "forceadmin", anywhere after the program name. A switch that
// needs a value and has none, or has another switch in its place, is refused.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of /? : every switch, one a line.
std::string SwitchesHelpText();

}  // namespace tarvo
