// The path macros of the settings ($SYSDIR, $WINDIR, ...) and the three fixed
// sequences in which they are replaced.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarvo {

enum class TMacroSet {
    Load,      // defaultPCInstallationPath while the settings are loaded
    RunStart,  // InstallDirectory at the start of the installation run
    Desktop,   // destinations, shortcut folders, conduit class paths, post-install parameters
};

// Where macro values come from. Every value is asked for afresh at each step.
class TMacroEnvironment {
public:
    virtual ~TMacroEnvironment() = default;
    virtual std::string SystemFolder() = 0;
    virtual std::string WindowsFolder() = 0;
    virtual std::string ProgramFilesFolder() = 0;
    // For the load set this is asked only when the text names $HOTSYNCDIR.
    virtual std::string HotSyncDirectory() = 0;
    virtual std::string InstallDirectory() = 0;
};

std::string ExpandPathMacros(const std::string& text, TMacroSet set, TMacroEnvironment& environment);

// The desktop set's macros in their order, each with its value (ending in a
// delimiter), for callers that put the values in themselves.
std::vector<std::pair<std::string, std::string>> DesktopMacroValues(TMacroEnvironment& environment);

}  // namespace tarvo
