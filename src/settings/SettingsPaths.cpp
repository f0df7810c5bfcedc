/*
 * Tells full paths from relative ones, finds names that climb out of a folder, and derives the
 * name a product file gets below its destination. IsFullPath is the base of the rest:
 * HasLeftItsFolder and InstalledFileName branch on it, and DestinationProblem reaches it through
 * IsFullDestination once a TProbeEnvironment has supplied the macros' values.
 */
#include "settings/SettingsPaths.h"

#include <cctype>

#include "base/TextUtils.h"
#include "base/FilePaths.h"

namespace tarvo {
namespace {

bool IsDelimiter(char c) { return c == '\\' || c == '/'; }

// The machine's own folders, and stand-ins for what is only looked up when the
// files are installed: enough to tell a full path from a relative one.
class TProbeEnvironment : public TMacroEnvironment {
public:
    TProbeEnvironment(TMacroEnvironment& machine, std::string installationPath)
        : machine_(machine), installationPath_(std::move(installationPath)) {}
    std::string SystemFolder() override { return machine_.SystemFolder(); }
    std::string WindowsFolder() override { return machine_.WindowsFolder(); }
    std::string ProgramFilesFolder() override { return machine_.ProgramFilesFolder(); }
    std::string HotSyncDirectory() override { return "C:\\HotSync\\"; }
    std::string InstallDirectory() override { return installationPath_; }

private:
    // Held by reference, so the caller's environment must outlive the probe.
    TMacroEnvironment& machine_;
    std::string installationPath_;
};

}  // namespace

bool IsFullPath(const std::string& path) {
    if (path.size() >= 2 && IsDelimiter(path[0]) && IsDelimiter(path[1])) return true;
    // "C:\" is the shortest match; "C:" and "C:x" still depend on drive C's current folder. The
    // cast matters for bytes above 127: isalpha is undefined for negative values.
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
           IsDelimiter(path[2]);
}

bool IsFullDestination(const std::string& expanded) {
    std::string path = expanded;
    const std::string::size_type at = path.find("$PALMUSERDIR");
    // 12 is the length of "$PALMUSERDIR". Its position counts: "$PALMUSERDIR\Data" becomes a full
    // path, while "Data$PALMUSERDIR" becomes "DataC:\PalmUser\" and fails.
    if (at != std::string::npos) path.replace(at, 12, "C:\\PalmUser\\");
    return IsFullPath(path);
}

bool HasLeftItsFolder(const std::string& folder, const std::string& name) {
    if (name.empty()) return false;
    // "C:x" is relative to drive C's current folder, wherever that is.
    if (name.find(':') != std::string::npos && !IsFullPath(name)) return true;
    return !PathLiesIn(PathBeside(folder, name), folder, true);
}

std::string InstalledFileName(const std::string& productDirectory, const std::string& fileName) {
    if (!IsFullPath(fileName)) return fileName;
    const std::string folder = IncludeTrailingPathDelimiter(productDirectory);
    if (!PathLiesIn(fileName, folder, true)) return ExtractFileName(fileName);
    // Both paths go through FullPath so that the folder's length fits the file's prefix. With
    // "C:\Setup", the name "C:\Setup\maps\sky1.dat" loses 9 characters and leaves "maps\sky1.dat".
    return FullPath(fileName).substr(IncludeTrailingPathDelimiter(FullPath(folder)).size());
}

std::string DestinationProblem(const TPalmInstallerFile& file, const std::string& installationPath, bool askedInWizard,
                               TMacroEnvironment& environment) {
    const bool noFolder = installationPath.empty() && !askedInWizard;
    if (!file.destinationGiven && noFolder)
        return "The file \"" + file.fileName +
               "\" has no destination, and the product has no installation folder (defaultPCInstallationPath) "
               "to put it in";
    // The user has not chosen a folder yet, so "C:\Chosen\" stands in for it. Without the wizard
    // page an empty path stays empty.
    TProbeEnvironment probe(environment, installationPath.empty() && askedInWizard ? "C:\\Chosen\\" : installationPath);
    if (IsFullDestination(ExpandPathMacros(file.destination, TMacroSet::Desktop, probe))) return {};
    if (noFolder && ContainsText(file.destination, "$USERINSTALLDIR"))
        return "The destination \"" + file.destination +
               "\" needs the installation folder, and the product has none (defaultPCInstallationPath)";
    return "The destination \"" + file.destination +
           "\" is not a full path once its macros are expanded; a destination is a folder such as "
           "$USERINSTALLDIR, $USERINSTALLDIR\\Data, $SYSDIR, $WINDIR, $HOTSYNCDIR, $PALMUSERDIR or C:\\Folder";
}

}  // namespace tarvo
