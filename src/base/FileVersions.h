// Files' version resources, and when an installation may replace a file by them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvo {

using TFileVersion = std::array<uint32_t, 4>;  // major, minor, release, build
TFileVersion GetFileVersion(const std::string& path);
// None when the file has no version information.
std::optional<TFileVersion> FindFileVersion(const std::string& path);
bool IsNewerVersion(const std::string& source, const std::string& target);

// Whether an installation may put source over the file already at target, by the
// rules of Windows' own installer: a file with a version gives way only to a
// higher version; one without gives way unless it was changed after it was made.
bool MayReplaceExistingFile(const std::string& source, const std::string& target);
bool ReplacementAllowed(const std::optional<TFileVersion>& source, const std::optional<TFileVersion>& target,
                        bool targetChangedSinceCreation);

}  // namespace tarvo
