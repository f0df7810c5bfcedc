// The path macros' values on this machine and for this run.
#pragma once

#include "settings/PathMacros.h"

namespace tarvo {

class TPalmInstaller;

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

// ExpandPathMacros with the engine's own environment.
std::string ExpandPathMacros(const std::string& text, TMacroSet set, const TPalmInstaller& installer);

}  // namespace tarvo
