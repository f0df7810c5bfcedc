// The entry that names a file for the removal: a new file's before it is
// placed, a found file's as its count is raised. The removal deletes the file
// or gives up the product's use of it.
#include "base/SharedUseCounts.h"
#include "changes/Changes.h"
#include "changes/EntryRemovals.h"

namespace tarvo {
namespace {

bool NamesFile(const TRecordEntry& entry, const TRemovalContext&) { return entry.IsDeletionOf(kDeletionFile); }

void RemoveFile(const TRecordEntry& entry, TRemovalContext& context) {
    if (!NamesUseTaken(entry)) return;
    if (context.Files.Remove(entry.DeletionPath()) == kDeferredToRestart) context.Outcome.restartNeeded = true;
}

}  // namespace

const TEntryRemoval kFileRemoval{TRemovalPass::FilesAndRegistry, NamesFile, RemoveFile};

namespace changes {

TChange FileRecorded(const std::string& path) { return Recorded(path, {TRecordEntry::Deletion(kDeletionFile, path)}); }

TChange FoundFileCounted(const std::string& path) {
    TChange change = SharedUseRaised(path, true);
    change.WhileMade = {TRecordEntry::FileWhileCounted(path, SharedUseCount(path).value_or(0))};
    return change;
}

}  // namespace changes
}  // namespace tarvo
