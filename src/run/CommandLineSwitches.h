// The command line: the engine's run-mode arguments ("/u <document>",
// "forceadmin") and the deployment switches (/quiet, /norestart, /log, /lang,
// /allowdowngrade, /?).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/TextCatalogue.h"

namespace tarvo {

struct TCommandLine {
    bool quiet = false;                 // /quiet or /S
    bool noRestart = false;             // /norestart
    bool help = false;                  // /? or /help
    bool allowDowngrade = false;        // /allowdowngrade: an earlier version may go over a later one
    std::string logPath;                // /log <file>; empty: none given
    bool check = false;                 // /check [folder]: report on the product's settings, change nothing
    std::string checkFolder;            // empty: the folder the program lies in
    bool strict = false;                // /strict, with /check: warnings fail the check too
    std::optional<TLanguage> language;  // /lang <tag>; none: the user's interface language
    // The arguments as the engine reads them (the run mode first, then the
    // removal's document), without the deployment switches.
    std::vector<std::string> engineArguments;
    // The command line is refused for this reason (refusedArgument is its {1}).
    std::optional<TTextId> refusal;
    std::string refusedArgument;
};

// Without any switch (a word after one "/" or "-") the arguments stay exactly as
// given, and are read as the engine always read them ("u <document>",
// "forceadmin", other words ignored). With one, every argument must be known:
// the switches (any letter case, "/" or "-"), "u" with its document (given back
// as "/u"), and "forceadmin", anywhere after the program name. A switch that
// needs a value and has none, or has another switch in its place, is refused,
// and so is a /lang tag the catalogue does not speak.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Why the command line was refused, in a language; empty when it was not.
std::wstring RefusalReason(const TCommandLine& line, TLanguage language);

}  // namespace tarvo
