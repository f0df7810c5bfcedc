// The names of the cabinet's members, as files below the unpacking folder.
#pragma once

#include <optional>
#include <string>

namespace tarvo::launcher {

// The member's path relative to the folder, with backslashes; none when the
// name could lead out of the folder or name something else than a file in it:
// empty, rooted ("\x", "\\server"), with a drive or stream (":"), a "." or ".."
// part, a part Windows would shorten (trailing dot or blank, so "..." and ".. "
// too), an empty part, a character no file name has, or a device name.
std::optional<std::wstring> MemberPathInFolder(std::wstring name);

}  // namespace tarvo::launcher
