// The command line, read once for the whole run: the run mode ("u <document>",
// "forceadmin") and the deployment switches (/quiet, /norestart, /log, /lang,
// /allowdowngrade, /dir, /group, /check, /?). Every road reads the one TCommandLine.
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
    std::string installDirectory;       // /dir <folder>; empty: the settings' folder
    std::string shortcutFolder;         // /group <Start menu folder>; empty: the settings' folder
    bool removal = false;               // "u": the removal road
    std::string removalDocument;        // the uninstall document after "u"; empty when none was given
    bool forceAdmin = false;            // "forceadmin": the rights check is skipped after a warning
    // The command line is refused for this reason (refusedArgument is its {1}).
    std::optional<TTextId> refusal;
    std::string refusedArgument;
};

// Without any switch (a word after one "/" or "-") the arguments are read as
// the engine always read them: the first one, after StripSwitch and compared
// exactly, is "u" (the second is the document) or "forceadmin", and other words
// are passed over. With one, every argument must be known: the switches (any
// letter case, "/" or "-"), "u" with its document, and "forceadmin", anywhere
// after the program name. A switch that
// needs a value and has none, or has another switch in its place, is refused,
// and so is a /lang tag the catalogue does not speak.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text without one leading "-" or "/".
std::string StripSwitch(const std::string& text);

// Why the command line was refused, in a language; empty when it was not.
std::wstring RefusalReason(const TCommandLine& line, TLanguage language);

// Why a folder the command line gives cannot be used, checked as the wizard's
// pages check it, in a language; empty when both can be (or none is given).
std::wstring FolderSwitchProblem(const TCommandLine& line, TLanguage language);

}  // namespace tarvo
