// The product's entry in the list of installed programs: put back whole after a
// failure. The removal only notes its entry; the caller deletes the list entry
// last, so that a removal stopped on its way is started again from it.
#include "base/Registry.h"
#include "base/RegistryNames.h"
#include "base/TextUtils.h"
#include "changes/Changes.h"
#include "changes/EntryRemovals.h"
#include "changes/MachineKeys.h"
#include "engine/UninstallListEntry.h"

namespace tarvo {
namespace {

bool NamesListEntry(const TRecordEntry& entry, const TRemovalContext& context) {
    if (!entry.IsDeletionOf(kDeletionRegistryKey)) return false;
    const std::string name = MachineKeyName(entry.DeletionPath());
    return !name.empty() && !context.ProductName.empty() &&
           SameText(name, RegistryKeyName(kUninstallListKey + context.ProductName));
}

void NoteListEntry(const TRecordEntry&, TRemovalContext& context) { context.Outcome.listEntryRecorded = true; }

}  // namespace

const TEntryRemoval kListEntryRemoval{TRemovalPass::FilesAndRegistry, NamesListEntry, NoteListEntry};

namespace changes {

TChange ListEntryWritten(const std::string& productName, std::function<void()> write) {
    const TRegistrySnapshot entry =
        TRegistrySnapshot::OfKey(HKEY_LOCAL_MACHINE, RegistryKeyName(kUninstallListKey + productName));
    return {"enter " + productName + " in the list of installed programs",
            {},
            [entry] { entry.Restore(); },
            std::move(write)};
}

TRecordEntry ListEntryRecord(const std::string& productName) {
    return TRecordEntry::Deletion(kDeletionRegistryKey, kUninstallListKey + productName);
}

}  // namespace changes
}  // namespace tarvo
