// The path macros of the settings ($SYSDIR, $WINDIR, ...) and the three fixed
// sequences in which they are replaced.
#pragma once

#include <string>

namespace tarvo {

class TPalmInstaller;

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

// The machine's folders and the engine's HotSync and installation directories.
class TInstallerMacroEnvironment : public TMacroEnvironment {
public:
    explicit TInstallerMacroEnvironment(const TPalmInstaller& installer) : installer_(installer) {}
    std::string SystemFolder() override;
    std::string WindowsFolder() override;
    std::string ProgramFilesFolder() override;
    std::string HotSyncDirectory() override;
    std::string InstallDirectory() override;

private:
    const TPalmInstaller& installer_;
};

std::string ExpandPathMacros(const std::string& text, TMacroSet set, TMacroEnvironment& environment);
// The same with the engine's own environment.
std::string ExpandPathMacros(const std::string& text, TMacroSet set, const TPalmInstaller& installer);

}  // namespace tarvo
