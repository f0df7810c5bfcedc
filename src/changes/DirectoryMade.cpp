// A directory an installation made, or took over from another product: made
// level by level, taken back after a failure, and removed when empty.
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/LinkSafety.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "changes/Changes.h"
#include "changes/EntryRemovals.h"

namespace tarvo {
namespace {

bool NamesDirectory(const TRecordEntry& entry, const TRemovalContext&) {
    return entry.IsDeletionOf(kDeletionDirectory);
}

// Only when it exists and is empty; a read-only one and one of any length too,
// but not one that a link leads elsewhere (a link in its place, or a level
// above it swapped for one).
void RemoveDirectory(const TRecordEntry& entry, TRemovalContext&) {
    const std::string path = entry.DeletionPath();
    if (path.empty() || !DirectoryExists(path) || !StaysWhereNamed(path)) return;
    RemoveEmptyDirectory(IncludeTrailingPathDelimiter(path));
}

}  // namespace

const TEntryRemoval kDirectoryRemoval{TRemovalPass::Directories, NamesDirectory, RemoveDirectory, true};

namespace changes {

TChange DirectoryMade(const std::string& path, const std::string& recordedAs) {
    return {"create " + path,
            {TRecordEntry::Deletion(kDeletionDirectory, recordedAs)},
            [path] { RemoveEmptyDirectory(path); },
            [path] {
                const DWORD error = CreateDirectoryLevels({path});
                if (error != ERROR_SUCCESS && !DirectoryExists(path)) throw ETarvoError(SystemErrorText(error));
            }};
}

TChange DirectoryTakenOver(const std::string& path) {
    return Recorded(path, {TRecordEntry::Deletion(kDeletionDirectory, path)});
}

}  // namespace changes
}  // namespace tarvo
