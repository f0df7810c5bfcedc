// Where the link files of one shortcut go.
#pragma once

#include <string>
#include <vector>

#include "settings/FileSettings.h"

namespace tarvo {

// The link in the shortcut's folder, then its copies on the desktop and in the
// Quick Launch bar when the settings ask for them: the order of the uninstall
// document's entries.
std::vector<std::string> ShortcutLinkFiles(const TShortcutSettings& shortcut);

}  // namespace tarvo
