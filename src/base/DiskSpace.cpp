#include "base/DiskSpace.h"

#include <windows.h>

#include "base/FilePaths.h"
#include "base/TextUtils.h"

namespace tarvo {

std::optional<uint64_t> FreeBytesForFolder(const std::string& path) {
    const std::string existing = NearestExistingDir(path);
    if (existing.empty()) return std::nullopt;
    ULARGE_INTEGER available{};
    // A mounted folder is a volume of its own: asked of the folder, not of its drive.
    if (!GetDiskFreeSpaceExW(ExtendedPath(IncludeTrailingPathDelimiter(existing)).c_str(), &available, nullptr,
                             nullptr))
        return std::nullopt;
    return available.QuadPart;
}

}  // namespace tarvo
