// A conduit's key, "Application<n>" somewhere below Software, recorded at the
// end of an installation: the removal deletes it with what is below it. A key
// of that name elsewhere is no conduit's and stays.
#include "base/TextUtils.h"
#include "changes/Changes.h"
#include "changes/EntryRemovals.h"
#include "changes/MachineKeys.h"

namespace tarvo {
namespace {

// "Application" and a number, as the Conduit Manager names its entries.
bool IsConduitEntryName(const std::string& name) {
    constexpr std::string::size_type prefix = 11;
    return name.size() > prefix && SameText(name.substr(0, prefix), "Application") &&
           name.find_first_not_of("0123456789", prefix) == std::string::npos;
}

// Software, at least one key of a vendor, then the entry.
bool NamesConduitKey(const TRecordEntry& entry, const TRemovalContext&) {
    if (!entry.IsDeletionOf(kDeletionRegistryKey)) return false;
    const std::string name = MachineKeyName(entry.DeletionPath());
    constexpr char kSoftware[] = "SOFTWARE\\";
    const std::string::size_type last = name.rfind('\\');
    return !name.empty() && StartsWith(UpperCase(name), kSoftware) && last != std::string::npos &&
           last >= sizeof kSoftware && IsConduitEntryName(name.substr(last + 1));
}

void DeleteConduitKey(const TRecordEntry& entry, TRemovalContext&) { DeleteMachineRegistryKey(entry.DeletionPath()); }

}  // namespace

const TEntryRemoval kConduitKeyRemoval{TRemovalPass::FilesAndRegistry, NamesConduitKey, DeleteConduitKey};

namespace changes {

TChange ConduitKeyRecorded(const std::string& keyPath) {
    return Recorded(keyPath, {TRecordEntry::Deletion(kDeletionRegistryKey, keyPath)});
}

}  // namespace changes
}  // namespace tarvo
