// The check's findings on where an installation would put things: what loads
// and installs without a word, but not where the vendor meant it to go.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "settings/FileSettings.h"
#include "settings/RegistryChangeSettings.h"
#include "settings/SettingsSchema.h"

namespace tarvo {

// A destination that ends in the file's own name (an error: a folder of that
// name is made), or in the folder the fileName starts with (a warning: the
// folder is doubled).
std::optional<TSettingsFinding> CheckFilePlace(const TPalmInstallerFile& file);

// defaultShortCutPath is a folder below the Start menu's Programs folder: a
// macro in it names a folder literally.
std::optional<TSettingsFinding> CheckShortcutFolder(const TXmlNode& root);

// A startupDirectory in quotes becomes a working directory with quotes in it.
std::optional<TSettingsFinding> CheckStartupDirectory(const TXmlNode& shortCut);

// A hivePath that starts with a root's name is taken below rootKey as well.
std::optional<TSettingsFinding> CheckHivePathRoot(const TXmlNode& value, const TRegChanges& change);

// A registry file's conduitReplacementFilename must name one of the product's
// conduit files (conduitFiles: their names without folders, in upper case):
// else the registry file is not imported.
std::optional<TSettingsFinding> CheckConduitReplacement(const TXmlNode& registryFile,
                                                        const std::set<std::string>& conduitFiles);

}  // namespace tarvo
