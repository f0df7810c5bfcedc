#include "settings/LaunchSettings.h"

#include "base/TextUtils.h"
#include "xml/vlxmlUtils.h"

namespace tarvo {

const TPalmInstallerFile* LaunchedFile(const std::vector<std::unique_ptr<TPalmInstallerFile>>& files,
                                       const std::string& fileName) {
    const std::string wanted = ReplaceText(fileName, "/", "\\");
    for (const auto& file : files)
        if (SameText(file->fileName, wanted)) return file.get();
    return nullptr;
}

std::string LaunchProblem(const TPalmInstallerFile* file, const std::string& fileName) {
    const std::string named = "launchAfterInstallation names \"" + fileName + "\"";
    if (fileName.empty()) return "launchAfterInstallation needs the fileName of the program it starts";
    if (!file) return named + ", which no installationFile installs";
    if (file->IsHandheldFile()) return named + ", which goes to the handheld; only a desktop file can be started";
    if (file->IsRunOnly()) return named + ", which is run from the product's folder and never installed";
    if (ContainsText(file->destination, "$PALMUSERDIR"))
        return named + ", which is installed once for each HotSync user; only a file installed once can be started";
    return {};
}

void ReadLaunchAfterInstallation(TXmlNode& root, TSettingsModel& settings) {
    if (!HasDescendant(root, "launchAfterInstallation")) return;
    TXmlNode node = root.ChildElementOrAdd("launchAfterInstallation");
    auto& launch = settings.launchAfterInstallation;
    launch.present = true;
    launch.fileName = ReadChildString(node, "fileName", "");
    launch.parameters = ReadChildString(node, "parameters", "");
    const std::string problem = LaunchProblem(LaunchedFile(settings.InstallerFiles, launch.fileName), launch.fileName);
    if (!problem.empty()) throw SettingsErrorAt(node.ChildElementOrAdd("fileName"), problem);
}

}  // namespace tarvo
