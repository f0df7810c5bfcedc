// Programs that installation files ask to run once the installation is done.
#include <string>
#include <vector>

#include "base/CommandLine.h"
#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Programs.h"

namespace tarvo {
namespace {

std::string InstallerUserNames(const std::vector<TInstallerUser>& users) {
    std::string names;
    for (const TInstallerUser& user : users) {
        if (!names.empty()) names += ',';
        names += user.UserName;
    }
    return names;
}

// User names and paths come from outside the vendor's text: each is quoted so
// that it can neither end its argument nor add another.
std::string PostInstallParameters(const TPalmInstaller& installer, const std::string& parameters) {
    TInstallerMacroEnvironment environment(installer);
    TPlaceholderValues values = DesktopMacroValues(environment);
    values.emplace_back("{?username?}", InstallerUserNames(installer.Plan.InstallerUsers));
    values.emplace_back("{?conduitPath?}", installer.Palm.HotSyncDirectory);
    return InsertCommandLineValues(parameters, values);
}

// Where the program is started from; empty when it was to be installed but is not there.
std::string PostInstallProgram(const TPalmInstaller& installer, const TPalmInstallerFile& file) {
    if (file.postInstall.doNotInstall) return installer.Run.ProductFile(file.fileName);
    const std::string destination = ExpandPathMacros(file.destination, TMacroSet::Desktop, installer);
    const std::string program = JoinPath(destination, file.fileName);
    return FileExists(program) ? program : std::string();
}

}  // namespace

void TPalmInstaller::ExecutePostInstall() {
    const auto& files = Settings.InstallerFiles;
    for (size_t i = 0; i < files.size(); ++i) {
        const TPalmInstallerFile& file = *files[i];
        if (!file.executeAfterInstallation) continue;
        if (file.postInstall.onlyExecuteIfSelected && !IsFileWanted(i)) continue;
        Log.WriteLog("executing post install executable " + file.fileName);
        const std::string parameters = PostInstallParameters(*this, file.postInstall.parameters);
        const std::string program = PostInstallProgram(*this, file);
        if (program.empty()) continue;
        // A program that will not start is passed over; its exit code is not examined.
        ShellExecuteAndWait("", program, parameters, "", kShowDefault, !file.postInstall.doNotWaitForCompletion);
    }
}

}  // namespace tarvo
