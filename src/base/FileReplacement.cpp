// Whether an installation may replace a file that is already where it goes.
#include <windows.h>

#include "base/FilePaths.h"
#include "base/FileVersions.h"

namespace tarvo {
namespace {

// Someone wrote to the file after it was made: a copy keeps its source's time
// of writing and gets a new time of creation, an edit moves the writing later.
bool ChangedSinceCreation(const std::string& path) {
    const auto data = FileAttributeData(path);
    return data && CompareFileTime(&data->ftLastWriteTime, &data->ftCreationTime) > 0;
}

}  // namespace

bool ReplacementAllowed(const std::optional<TFileVersion>& source, const std::optional<TFileVersion>& target,
                        bool targetChangedSinceCreation) {
    if (target) return source && *source > *target;
    return !targetChangedSinceCreation;
}

bool MayReplaceExistingFile(const std::string& source, const std::string& target) {
    return ReplacementAllowed(FindFileVersion(source), FindFileVersion(target), ChangedSinceCreation(target));
}

}  // namespace tarvo
