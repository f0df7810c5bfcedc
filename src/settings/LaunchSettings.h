// The program the wizard's final page offers to start once the product is
// installed (launchAfterInstallation): which installationFile it is, and
// whether that file can be started at all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "settings/SettingsModel.h"

namespace tarvo {

class TXmlNode;

// The installationFile of that fileName ("/" read as "\", any letter case, as
// the file system compares); null when the document has none.
const TPalmInstallerFile* LaunchedFile(const std::vector<std::unique_ptr<TPalmInstallerFile>>& files,
                                       const std::string& fileName);

// Why the file cannot be started after the installation (none of that name, a
// handheld file, one never installed or one installed per HotSync user);
// empty when it can.
std::string LaunchProblem(const TPalmInstallerFile* file, const std::string& fileName);

// Reads the launchAfterInstallation record, when the document has one, and
// refuses one whose file cannot be started; the installation files are read.
void ReadLaunchAfterInstallation(TXmlNode& root, TSettingsModel& settings);

}  // namespace tarvo
