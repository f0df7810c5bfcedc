// A file written over by the product's own. The new copy waits beside it under
// a fresh name until it is whole; the document names that copy meanwhile, and
// the removal deletes such a copy wherever it lies.
#include <memory>

#include "base/FileCopying.h"
#include "base/FileMoving.h"
#include "base/LinkSafety.h"
#include "changes/Changes.h"
#include "changes/EntryRemovals.h"

namespace tarvo {
namespace {

bool NamesStagedFile(const TRecordEntry& entry, const TRemovalContext&) {
    return entry.IsDeletionOf(kDeletionStagedFile);
}

void RemoveStagedFile(const TRecordEntry& entry, TRemovalContext&) { DeleteFileWhereNamed(entry.DeletionPath()); }

}  // namespace

const TEntryRemoval kStagedFileRemoval{TRemovalPass::FilesAndRegistry, NamesStagedFile, RemoveStagedFile};

namespace changes {

TChange FileReplaced(const std::string& source, const std::string& target, bool inUse) {
    TChange change{"replace " + target, {}, nullptr, nullptr};
    if (inUse) {
        // Only what this replacement adds to the system's list is taken back.
        auto added = std::make_shared<std::string>();
        change.Undo = [added] { TakeBackPendingRenames(*added); };
        change.Do = [source, target, added] {
            const std::string before = PendingRenames();
            ReplaceFileAtNextStart(source, target);
            const std::string after = PendingRenames();
            if (after.size() > before.size() && after.compare(0, before.size(), before) == 0)
                *added = after.substr(before.size());
        };
        return change;
    }
    const std::string staged = FreshNameBeside(target);
    change.Writes = {target};
    change.WhileMade = {TRecordEntry::Deletion(kDeletionStagedFile, staged)};
    change.Do = [source, target, staged] { ReplaceFileWhole(source, target, staged); };
    return change;
}

}  // namespace changes
}  // namespace tarvo
