#include "engine/InstallerMacros.h"

#include "base/Folders.h"
#include "engine/TarvoTypes.h"

namespace tarvo {

std::string ExpandPathMacros(const std::string& text, TMacroSet set, const TPalmInstaller& installer) {
    TInstallerMacroEnvironment environment(installer);
    return ExpandPathMacros(text, set, environment);
}

std::string TInstallerMacroEnvironment::SystemFolder() { return GetSystemFolder(); }
std::string TInstallerMacroEnvironment::WindowsFolder() { return GetWindowsFolder(); }
std::string TInstallerMacroEnvironment::ProgramFilesFolder() { return GetProgramFilesFolder(); }
std::string TInstallerMacroEnvironment::HotSyncDirectory() { return installer_.Palm.HotSyncDirectory; }
std::string TInstallerMacroEnvironment::InstallDirectory() { return installer_.Plan.InstallDirectory; }

}  // namespace tarvo
