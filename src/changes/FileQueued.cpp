// A file that Palm Desktop's call puts into a user's install or card queue,
// with the queue's folder when the call makes that too. Its entries are the
// folder's and the file's, so that a removal before the next HotSync takes it
// out of the queue again.
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/TextUtils.h"
#include "changes/Changes.h"

namespace tarvo::changes {

TChange FileQueued(const std::string& queuedPath, bool newFolder, std::function<void()> queue) {
    const std::string folder = ExcludeTrailingPathDelimiter(ExtractFilePath(queuedPath));
    TChange change{"queue " + queuedPath, {}, nullptr, std::move(queue), true};
    if (newFolder) change.Removal.push_back(TRecordEntry::Deletion(kDeletionDirectory, folder));
    change.Removal.push_back(TRecordEntry::Deletion(kDeletionFile, queuedPath));
    change.Undo = [queuedPath, folder, newFolder] {
        DeleteInstalledFile(queuedPath);
        if (newFolder) RemoveEmptyDirectory(folder);
    };
    return change;
}

TChange FileQueuedAgain(const std::string& queuedPath, bool recordedBefore, std::function<void()> queue) {
    TChange change{"queue " + queuedPath, {}, nullptr, std::move(queue)};
    if (recordedBefore) change.Removal.push_back(TRecordEntry::Deletion(kDeletionFile, queuedPath));
    return change;
}

}  // namespace tarvo::changes
