// Whether Windows can make a folder of the path a person typed, before the
// installation tries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/TextIds.h"

namespace tarvo {

// Why the path cannot be an installation folder, as a text for the person;
// none when its form is sound. Only the text is looked at, not the disk.
std::optional<TTextId> FolderFormProblem(const std::string& path);

// The file that stands where one of the path's folders would have to be made
// (C:\windows\win.ini for C:\windows\win.ini\Tides); empty when none does.
std::string FileInTheWayOf(const std::string& path);

// Whether a drive with that much free space takes the installation; a drive
// whose free space the system cannot tell is not refused for it.
bool HasRoomFor(int64_t needed, std::optional<uint64_t> freeBytes);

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
