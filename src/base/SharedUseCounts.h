// The system's shared-use counts of installed files (SharedDLLs).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/FileCopying.h"
#include "base/WinHandles.h"

namespace tarvo {

// One more user of a file; a file that was there before without a count of its
// own also keeps one for its earlier owner.
void AddSharedDllReference(const std::string& path, bool existedBefore = false);
// Lowers the count; the last user deletes the file. Answers the deletion's
// result, kDoneNow when the file stays.
TFileResult ReleaseSharedDll(const std::string& path);
// None when the file has no count.
std::optional<int32_t> SharedUseCount(const std::string& path);
// Puts a file's count back as it was read before (none: the value is deleted).
void RestoreSharedUseCount(const std::string& path, std::optional<int32_t> count);
// The same counts through one open key, for a caller that reads many of them.
class TSharedUseCounts {
public:
    TSharedUseCounts();
    std::optional<int32_t> Count(const std::string& path) const;
    // As ReleaseSharedDll.
    TFileResult Release(const std::string& path);

private:
    TRegistryKey key_;
};

}  // namespace tarvo
