#include "run/CommandLineSwitches.h"

#include <algorithm>

#include "base/TextUtils.h"
#include "wizard/FolderCheck.h"

namespace tarvo {
namespace {

bool IsDelimiter(char c) { return c == '/' || c == '-'; }

// One "/" or "-" before a word; "--u" stays a word, as the engine always read it.
bool IsSwitch(const std::string& argument) {
    return argument.size() > 1 && IsDelimiter(argument[0]) && !IsDelimiter(argument[1]);
}

// The switch's name in lower case; empty for any other argument.
std::string KnownSwitch(const std::string& argument) {
    static const char* const kNames[] = {"quiet", "s",     "norestart", "log", "lang", "allowdowngrade", "?",
                                         "help",  "check", "strict",    "u",   "dir",  "group"};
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

// Reads to the end, so that /quiet and /log count wherever they stand; the
// first fault is the one told.
void ReadStrictly(const std::vector<std::string>& arguments, TCommandLine& line) {
    const auto refuse = [&](TTextId reason, const std::string& argument = {}) {
        if (line.refusal) return;
        line.refusal = reason;
        line.refusedArgument = argument;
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
        } else if (name == "allowdowngrade") {
            line.allowDowngrade = true;
        } else if (name == "?" || name == "help") {
            line.help = true;
        } else if (name == "log") {
            if (!TakeValue(arguments, i, value) || value.empty()) refuse(TTextId::LogNeedsFileName);
            line.logPath = value;
        } else if (name == "lang") {
            if (!TakeValue(arguments, i, value) || value.empty()) {
                refuse(TTextId::LangNeedsTag);
            } else {
                line.language = LanguageOfTag(value);
                if (!line.language) refuse(TTextId::UnknownLanguage, value);
            }
        } else if (name == "dir") {
            if (!TakeValue(arguments, i, value) || value.empty()) refuse(TTextId::DirNeedsFolder);
            line.installDirectory = value;
        } else if (name == "group") {
            if (!TakeValue(arguments, i, value) || value.empty()) refuse(TTextId::GroupNeedsFolder);
            line.shortcutFolder = value;
        } else if (name == "check") {
            line.check = true;
            if (TakeValue(arguments, i, value)) line.checkFolder = value;
        } else if (name == "strict") {
            line.strict = true;
        } else if (engineWord && (line.removal || line.forceAdmin)) {
            refuse(TTextId::EngineWordsTogether);
        } else if (name == "u" || word == "u") {
            if (!TakeValue(arguments, i, value) || value.empty()) refuse(TTextId::UninstallNeedsDocument);
            line.removal = true;
            line.removalDocument = value;
        } else if (word == "forceadmin") {
            line.forceAdmin = true;
        } else {
            refuse(TTextId::UnknownArgument, argument);
        }
    }
}

// Without a switch only the first argument chooses the road, compared exactly;
// the removal's document is the second, and every other word is passed over.
void ReadRunMode(const std::vector<std::string>& arguments, TCommandLine& line) {
    const std::string mode = arguments.empty() ? std::string() : StripSwitch(arguments.front());
    line.removal = mode == "u";
    if (line.removal && arguments.size() > 1) line.removalDocument = arguments[1];
    line.forceAdmin = mode == "forceadmin";
}

}  // namespace

std::string StripSwitch(const std::string& text) {
    if (!text.empty() && IsDelimiter(text[0])) return text.substr(1);
    return text;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    const bool switches = std::any_of(arguments.begin(), arguments.end(), IsSwitch);
    if (!switches) {
        ReadRunMode(arguments, line);
        return line;
    }
    ReadStrictly(arguments, line);
    if (line.strict && !line.check && !line.refusal) {
        line.refusal = TTextId::UnknownArgument;
        line.refusedArgument = "/strict";
    }
    if (line.check && (line.removal || line.forceAdmin || line.help)) {
        line.refusal = TTextId::CheckWithOtherRoads;
        line.refusedArgument.clear();
    }
    return line;
}

std::wstring RefusalReason(const TCommandLine& line, TLanguage language) {
    return line.refusal ? Text(language, *line.refusal, {ToWide(line.refusedArgument)}) : std::wstring();
}

std::wstring FolderSwitchProblem(const TCommandLine& line, TLanguage language) {
    if (!line.installDirectory.empty()) {
        if (const auto problem = InstallFolderProblem(line.installDirectory)) {
            const std::wstring why = Text(language, problem->Id, {ToWide(problem->Argument)});
            return Text(language, TTextId::DirFolderRefused, {why});
        }
    }
    if (!line.shortcutFolder.empty() && ShortcutFolderRefused(line.shortcutFolder))
        return Text(language, TTextId::GroupFolderRefused, {Text(language, TTextId::ShortcutPathInvalid)});
    return {};
}

}  // namespace tarvo
