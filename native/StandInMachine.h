// Paths between the stand-in machine and Linux, for the native build.
#pragma once

#include <optional>
#include <string>

namespace tarvo {

// A Linux path as the stand-in machine names it: "/work/p" is "Z:\work\p"; a
// relative one is taken from the working directory.
std::string StandInPathOf(const std::string& linuxPath);

// The Linux file a path of the stand-in machine names, letter case as on the
// disk; none off drive Z: or where a part of it is missing.
std::optional<std::string> LinuxPathOf(const std::string& path);

}  // namespace tarvo
