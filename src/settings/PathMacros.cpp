/*
 * Replaces folder macros in a path with values from a TMacroEnvironment. Each step pairs a macro's
 * spelling with the method that supplies its folder; ExpandPathMacros picks the steps of the
 * requested set, and ApplyAll feeds the result of one step to the next. Order matters: in each set
 * a macro followed by a backslash is replaced before its bare form. DesktopMacroValues hands out
 * the desktop steps as macro and value pairs instead.
 */
#include "settings/PathMacros.h"

#include "base/TextUtils.h"

namespace tarvo {
namespace {

using TValue = std::string (TMacroEnvironment::*)();

struct TStep {
    const char* macro;
    TValue value;
};

// The slash forms take the text's backslash away because the value brings its own: with
// C:\Windows\System32, "$SYSDIR\a.dll" becomes "C:\Windows\System32\a.dll". Replacing the bare
// form first would leave two backslashes.
const TStep kSysDirSlash{"$SYSDIR\\", &TMacroEnvironment::SystemFolder};
const TStep kWinDirSlash{"$WINDIR\\", &TMacroEnvironment::WindowsFolder};
const TStep kProgFilesSlash{"$PROGFILESDIR\\", &TMacroEnvironment::ProgramFilesFolder};
const TStep kHotSyncSlash{"$HOTSYNCDIR\\", &TMacroEnvironment::HotSyncDirectory};
const TStep kInstallSlash{"$USERINSTALLDIR\\", &TMacroEnvironment::InstallDirectory};
const TStep kSysDir{"$SYSDIR", &TMacroEnvironment::SystemFolder};
const TStep kWinDir{"$WINDIR", &TMacroEnvironment::WindowsFolder};
const TStep kProgFiles{"$PROGFILESDIR", &TMacroEnvironment::ProgramFilesFolder};
const TStep kHotSync{"$HOTSYNCDIR", &TMacroEnvironment::HotSyncDirectory};
const TStep kInstall{"$USERINSTALLDIR", &TMacroEnvironment::InstallDirectory};

// The desktop set, in the order its macros are replaced.
const std::initializer_list<TStep> kDesktopSteps = {kInstallSlash, kHotSyncSlash, kSysDirSlash, kWinDirSlash,
                                                    kInstall,      kHotSync,      kSysDir,      kWinDir};

std::string Value(const TStep& step, TMacroEnvironment& environment) {
    return IncludeTrailingPathDelimiter((environment.*step.value)());
}

std::string Apply(const std::string& text, const TStep& step, TMacroEnvironment& environment) {
    // Only ask for a value the text needs: some values cost a look-up.
    if (!ContainsText(text, step.macro)) return text;
    return ReplaceText(text, step.macro, Value(step, environment));
}

std::string ApplyAll(std::string text, std::initializer_list<TStep> steps, TMacroEnvironment& environment) {
    // A macro inside an inserted value is still expanded if its step comes later in the list, but
    // not if it came earlier.
    for (const auto& step : steps) text = Apply(text, step, environment);
    return text;
}

}  // namespace

// A macro without a step in the chosen set stays in the text: $USERINSTALLDIR under Load and
// RunStart, $PROGFILESDIR under Desktop.
std::string ExpandPathMacros(const std::string& text, TMacroSet set, TMacroEnvironment& environment) {
    switch (set) {
        case TMacroSet::Load: {
            std::string result = ApplyAll(text, {kSysDirSlash, kWinDirSlash, kProgFilesSlash}, environment);
            // The search runs on the result so far, so a macro brought in by one of the three
            // values above counts too.
            if (UpperCase(result).find("$HOTSYNCDIR") != std::string::npos)
                result = ApplyAll(result, {kHotSyncSlash, kHotSync}, environment);
            return ApplyAll(result, {kSysDir, kWinDir, kProgFiles}, environment);
        }
        case TMacroSet::RunStart:
            return ApplyAll(
                text,
                {kHotSyncSlash, kSysDirSlash, kWinDirSlash, kProgFilesSlash, kHotSync, kSysDir, kWinDir, kProgFiles},
                environment);
        case TMacroSet::Desktop:
            return ApplyAll(text, kDesktopSteps, environment);
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> DesktopMacroValues(TMacroEnvironment& environment) {
    std::vector<std::pair<std::string, std::string>> values;
    // Every value is asked for, needed or not, and each of the four folders twice, once per
    // spelling.
    for (const auto& step : kDesktopSteps) values.emplace_back(step.macro, Value(step, environment));
    return values;
}

}  // namespace tarvo
