#include "uninstall/RemovalSteps.h"

#include <windows.h>

#include <optional>

#include "base/LinkSafety.h"
#include "base/TextUtils.h"
#include "uninstall/RemovalProgress.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"

namespace tarvo {

bool TRecordedFiles::GoesWithProduct(const std::string& path) {
    // A use given up by an earlier run: what is left of the file is others'.
    if (!StaysWhereNamed(path) || (progress_ && progress_->Released(path, counts_.Count(path)))) return false;
    if (const std::optional<int32_t> count = counts_.Count(path)) return *count <= 1;
    return !IsSystemFile(path);
}

TFileResult TRecordedFiles::Remove(const std::string& path) {
    const std::optional<int32_t> count = counts_.Count(path);
    // Most files are the product's alone: looked at and deleted through one handle.
    if (!count && !IsSystemFile(path)) {
        const TWhereNamedDeletion deletion = deletions_.Delete(path);
        if (deletion != TWhereNamedDeletion::NotDone) return kDoneNow;
    }
    // Reached through a link planted since, the file lies somewhere else now:
    // only a use of it is given up, nothing is deleted there.
    if (!StaysWhereNamed(path)) {
        if (count && *count > 1) ReleaseOnce(path);
        return kDoneNow;
    }
    if (count) return ReleaseOnce(path);
    return IsSystemFile(path) ? kDoneNow : DeleteFileOrDefer(path);
}

TFileResult TRecordedFiles::ReleaseOnce(const std::string& path) {
    if (!progress_) return counts_.Release(path);
    const std::optional<int32_t> count = counts_.Count(path);
    if (progress_->Released(path, count)) return kDoneNow;
    progress_->MarkReleased(path, count);
    return counts_.Release(path);
}

// Short names, "..", links: where the file really is decides. A file that is
// no link of its own lies where its directory really lies.
bool TRecordedFiles::IsSystemFile(const std::string& path) {
    const std::string directory = ExtractFilePath(path);
    const DWORD attributes = GetFileAttributesW(ExtendedPath(path).c_str());
    if (directory.size() < 3 || directory.back() != '\\' || path.find('/') != std::string::npos ||
        attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return IsInSystemFolders(CanonicalPath(path));
    const auto [place, added] = systemDirectories_.try_emplace(directory, false);
    if (added) place->second = IsInSystemFolders(JoinPath(CanonicalPath(directory), ExtractFileName(path)));
    return place->second;
}

}  // namespace tarvo
