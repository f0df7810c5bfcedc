// The free space a folder would be made in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarvo {

// The bytes free to this user on the volume of the path's nearest existing
// parent (a folder that does not exist yet lies there once made); none when
// no part of the path exists or the system cannot tell.
std::optional<uint64_t> FreeBytesForFolder(const std::string& path);

}  // namespace tarvo
