// Whether Windows can make a folder of the path a person typed, before the
// installation tries.
#pragma once

#include <optional>
#include <string>

#include "base/TextIds.h"

namespace tarvo {

// Why the path cannot be an installation folder, as a text for the person;
// none when its form is sound. Only the text is looked at, not the disk.
std::optional<TTextId> FolderFormProblem(const std::string& path);

// The folder page's whole check, which the command line's folder passes too:
// the form, then the drive (the drive is the problem's argument then).
struct TFolderProblem {
    TTextId Id;
    std::string Argument;  // empty when the text takes none
};
std::optional<TFolderProblem> InstallFolderProblem(const std::string& path);

// A folder below the Start menu's: no drive, none of the characters a name refuses.
bool ShortcutFolderRefused(const std::string& folder);

}  // namespace tarvo
