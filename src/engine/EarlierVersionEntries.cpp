#include "engine/EarlierVersionEntries.h"

#include <set>

#include "base/TextUtils.h"
#include "engine/UninstallListEntry.h"

namespace tarvo {
namespace {

bool IsValueEntry(const TRecordEntry& entry) {
    return entry.IsDeletionOf(kDeletionRegistryValue) || entry.IsDeletionOf(kDeletionReplacedRegistryValue);
}

bool IsKnownDeletion(const TRecordEntry& entry) {
    return entry.IsDeletionOf(kDeletionFile) || entry.IsDeletionOf(kDeletionDirectory) ||
           entry.IsDeletionOf(kDeletionRegistryKey) || IsValueEntry(entry);
}

// Equal for entries that undo the same thing, however each installation found
// it: a value one added and the other wrote over, a creator entered from
// another conduit path.
std::string ThingOf(const TRecordEntry& entry) {
    if (entry.Kind() == TRecordKind::RemoveConduit) return "CONDUIT|" + UpperCase(entry.CreatorId());
    if (IsValueEntry(entry))
        return "VALUE|" + UpperCase(entry.DeletionPath()) + "|" + UpperCase(entry.ValueName().value_or(""));
    return entry.Identity();
}

bool MayGo(const TRecordEntry& entry, const std::string& productName) {
    switch (entry.Kind()) {
        case TRecordKind::RemoveConduit:
        case TRecordKind::UnRegisterDll:
        case TRecordKind::UnNotify:
            return true;
        case TRecordKind::Deletion:
            return IsKnownDeletion(entry) && !(entry.IsDeletionOf(kDeletionRegistryKey) &&
                                               SameText(entry.DeletionPath(), kUninstallListKey + productName));
        default:
            return false;
    }
}

}  // namespace

std::vector<TRecordEntry> EntriesNoLongerInstalled(const TRecordMerge& merge, const std::string& productName) {
    std::set<std::string> takenOver;
    for (const auto& entry : merge.own) takenOver.insert(ThingOf(entry));
    std::vector<TRecordEntry> gone;
    for (const auto& entry : merge.added)
        if (MayGo(entry, productName) && !takenOver.count(ThingOf(entry))) gone.push_back(entry);
    return gone;
}

}  // namespace tarvo
