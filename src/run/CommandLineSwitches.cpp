#include "run/CommandLineSwitches.h"

#include <algorithm>

#include "base/TextUtils.h"
#include "run/RightsCheck.h"

namespace tarvo {
namespace {

bool IsDelimiter(char c) { return c == '/' || c == '-'; }

// One "/" or "-" before a word; "--u" stays a word, as the engine always read it.
bool IsSwitch(const std::string& argument) {
    return argument.size() > 1 && IsDelimiter(argument[0]) && !IsDelimiter(argument[1]);
}

// The switch's name in lower case; empty for any other argument.
std::string KnownSwitch(const std::string& argument) {
    static const char* const kNames[] = {"quiet", "s", "norestart", "log", "?", "help", "check", "u"};
    if (!IsSwitch(argument)) return {};
    const std::string name = LowerCase(StripSwitch(argument));
    const bool known = std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return name == n; });
    return known ? name : std::string();
}

// The value after a switch; false when the command line ends before it or a
// switch stands in its place.
bool TakeValue(const std::vector<std::string>& arguments, size_t& i, std::string& value) {
    if (i + 1 >= arguments.size() || IsSwitch(arguments[i + 1])) return false;
    value = arguments[++i];
    return true;
}

std::string Refusal(const std::string& reason) { return reason + "\n\n" + SwitchesHelpText(); }

// Reads to the end, so that /quiet and /log count wherever they stand; the
// first fault is the one told.
void ReadStrictly(const std::vector<std::string>& arguments, TCommandLine& line) {
    const auto refuse = [&](const std::string& reason) {
        if (line.error.empty()) line.error = Refusal(reason);
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::string name = KnownSwitch(argument);
        const std::string word = StripSwitch(argument);  // as the engine reads its own arguments
        const bool engineWord = name == "u" || word == "u" || word == "forceadmin";
        std::string value;
        if (name == "quiet" || name == "s") {
            line.quiet = true;
        } else if (name == "norestart") {
            line.noRestart = true;
        } else if (name == "?" || name == "help") {
            line.help = true;
        } else if (name == "log") {
            if (!TakeValue(arguments, i, value) || value.empty()) refuse("/log needs a file name.");
            line.logPath = value;
        } else if (name == "check") {
            line.check = true;
            if (TakeValue(arguments, i, value)) line.checkFolder = value;
        } else if (engineWord && !line.engineArguments.empty()) {
            refuse("/u and forceadmin are given more than once or together.");
        } else if (name == "u" || word == "u") {
            if (!TakeValue(arguments, i, value) || value.empty()) refuse("/u needs an uninstall document.");
            line.engineArguments = {"/u", value};
        } else if (word == "forceadmin") {
            line.engineArguments = {argument};
        } else {
            refuse("Unknown command-line argument: " + argument);
        }
    }
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    const bool switches = std::any_of(arguments.begin(), arguments.end(), IsSwitch);
    if (!switches) {
        line.engineArguments = arguments;
        return line;
    }
    ReadStrictly(arguments, line);
    if (line.check && (!line.engineArguments.empty() || line.help))
        line.error = Refusal("/check is given with /u, forceadmin or /?.");
    return line;
}

std::string SwitchesHelpText() {
    return "Tarvo.exe [/quiet] [/norestart] [/log file] [/u document] [forceadmin]\n"
           "Tarvo.exe /check [folder] [/log file]\n\n"
           "/quiet, /S: no window and no box; the messages go to the log\n"
           "/norestart: never restart; exit code 3010 tells that a restart is needed\n"
           "/log file: write the log to this file (its folder must exist)\n"
           "/u document: remove the product of this uninstall document\n"
           "forceadmin: skip the check for administrator rights\n"
           "/check folder: report every error and warning of the product's settings.xml (default: beside "
           "Tarvo.exe) and change nothing; exit code 0 without errors, 1 with\n"
           "/?, /help: this list\n\n"
           "Exit codes: 0 done, 3010 restart needed, 1641 restarting, 1602 cancelled, 1603 failed, "
           "1618 another installation is running, 1639 bad command line";
}

}  // namespace tarvo
