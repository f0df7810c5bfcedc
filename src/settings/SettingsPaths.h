// What the settings' paths may be: file names inside the product's folder, link
// names inside their folder, destinations that are full paths.
#pragma once

#include <string>

#include "settings/FileSettings.h"
#include "settings/PathMacros.h"

namespace tarvo {

// "C:\..." (or "C:/...") and "\\server\share\...": a path that names the same
// place whatever the working directory and drive.
bool IsFullPath(const std::string& path);

// Whether an expanded destination is a full path; "$PALMUSERDIR" in capitals
// (each HotSync user's folder, put in per user) counts as one.
bool IsFullDestination(const std::string& expanded);

// Whether name, taken beside folder (a full path stands as it is), ends up
// outside it: "..\x", "C:\Other\x", "C:x". An empty name stays.
bool HasLeftItsFolder(const std::string& folder, const std::string& name);
inline bool FileNameStaysInside(const std::string& folder, const std::string& name) {
    return !HasLeftItsFolder(folder, name);
}

// The name a product file gets below its destination: its path relative to the
// product's folder ("maps\sky1.dat"), also when the document gives it in full.
std::string InstalledFileName(const std::string& productDirectory, const std::string& fileName);

// Why a desktop file's destination would not make a full path once its macros
// are expanded; empty when it does. installationPath is the installation folder
// as loaded; askedInWizard: the wizard's directory page supplies one when empty.
// Values looked up later ($HOTSYNCDIR, $PALMUSERDIR) count as full paths.
std::string DestinationProblem(const TPalmInstallerFile& file, const std::string& installationPath, bool askedInWizard,
                               TMacroEnvironment& environment);

}  // namespace tarvo
