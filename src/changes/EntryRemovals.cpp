/*
 * Pairs each recorded entry with the first table row that names it, then runs the rows' removals
 * pass by pass. RemoveRecordedEntries sets the HotSync folder in the context before the first
 * pass, because the notifier and conduit rows reach the Conduit Manager through it. All entries
 * are matched before anything is removed, so no removal can change which row another entry gets.
 */
#include "changes/EntryRemovals.h"

#include <algorithm>

#include "base/FilePaths.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "changes/Changes.h"
#include "palm/LibraryBinding.h"

namespace tarvo {
namespace {

// An entry belongs to the first row that names it: a key entry is a created
// key, the list entry or a conduit's key, in this order.
const TEntryRemoval* const kEntryRemovals[] = {
    &kNotifierRemoval,      &kConduitRemoval,       &kLibraryRemoval,   &kFileRemoval,
    &kStagedFileRemoval,    &kCreatedKeyRemoval,    &kListEntryRemoval, &kConduitKeyRemoval,
    &kRegistryValueRemoval, &kReplacedValueRemoval, &kDirectoryRemoval,
};

constexpr TRemovalPass kPasses[] = {TRemovalPass::Notifiers, TRemovalPass::Conduits, TRemovalPass::Libraries,
                                    TRemovalPass::FilesAndRegistry, TRemovalPass::Directories};

constexpr char kConduitManagerLibrary[] = "CondMgr.dll";

const TEntryRemoval* RowOf(const TRecordEntry& entry, const TRemovalContext& context) {
    for (const TEntryRemoval* row : kEntryRemovals)
        if (row->Names(entry, context)) return row;
    return nullptr;
}

// Empty when no entry records a folder; ConduitManager then gives none, and notifier and conduit
// entries are left alone.
std::string HotSyncFolderOf(const std::vector<TRecordEntry>& entries) {
    std::string directory;  // the last one wins
    for (const auto& entry : entries)
        if (entry.Kind() == TRecordKind::HotSyncPath) directory = entry.Text();
    return directory;
}

// Delimiters in the path, without a trailing one.
std::ptrdiff_t Depth(const std::string& path) {
    // "C:\A\B\" and "C:\A\B" both count 2, so a trailing delimiter does not make a folder look
    // deeper than its sibling.
    return std::count(path.begin(), path.end(), '\\') - (!path.empty() && path.back() == '\\' ? 1 : 0);
}

void RemovePass(TRemovalPass pass, const std::vector<TRecordEntry>& entries,
                const std::vector<const TEntryRemoval*>& rows, TRemovalContext& context) {
    std::vector<size_t> later;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TEntryRemoval* row = rows[i];
        if (!row || row->Pass != pass) continue;
        if (row->DeepestFirst)
            later.push_back(i);
        else
            row->Remove(entries[i], context);
    }
    // A child has more delimiters than its parent and so goes first; entries of equal depth keep
    // the record's order.
    std::stable_sort(later.begin(), later.end(), [&](size_t a, size_t b) {
        return Depth(entries[a].DeletionPath()) > Depth(entries[b].DeletionPath());
    });
    for (const size_t i : later) rows[i]->Remove(entries[i], context);
}

}  // namespace

namespace changes {

TRecordEntry HotSyncFolderRecord(const std::string& hotSyncDirectory) {
    return TRecordEntry::HotSyncPath(hotSyncDirectory);
}

}  // namespace changes

std::optional<TLibraryHandle> TRemovalContext::ConduitManager() const {
    const std::string library = JoinPath(HotSyncDirectory, kConduitManagerLibrary);
    if (HotSyncDirectory.empty() || !DirectoryExists(HotSyncDirectory) || !FileExists(library)) return std::nullopt;
    TLibraryHandle loaded(LoadPalmLibraryFromPath(library));
    // Nothing here catches this, so the remaining entries and passes are not reached.
    if (!loaded) throw EConduitRegistryError("Problem calling Conduit Manager library");
    return loaded;
}

void RemoveRecordedEntries(const std::vector<TRecordEntry>& entries, TRemovalContext& context,
                           const std::function<void(TRemovalPass)>& beginning) {
    context.HotSyncDirectory = HotSyncFolderOf(entries);
    std::vector<const TEntryRemoval*> rows;
    rows.reserve(entries.size());
    // An unmatched entry still gets a null row, which keeps rows[i] in step with entries[i];
    // RemovePass skips it.
    for (const auto& entry : entries) rows.push_back(RowOf(entry, context));
    for (const TRemovalPass pass : kPasses) {
        if (beginning) beginning(pass);
        RemovePass(pass, entries, rows, context);
    }
}

}  // namespace tarvo
