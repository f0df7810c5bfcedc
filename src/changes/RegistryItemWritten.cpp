// A registry value written below a key, and the keys made for it: the keys
// that were not there and a new value are recorded for the removal, a value
// found with its type and data, put back at removal (while it still holds what
// was written, when that is known). After a failure both are put back as they
// were. Keys, "<root name>\<key>", go only when empty.
#include <windows.h>

#include "base/Registry.h"
#include "base/RegistryItems.h"
#include "base/TextUtils.h"
#include "changes/Changes.h"
#include "changes/EntryRemovals.h"

namespace tarvo {
namespace {

constexpr char kSharedDllsKeyName[] = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

bool NamesCreatedKey(const TRecordEntry& entry, const TRemovalContext&) {
    return entry.IsDeletionOf(kDeletionRegistryKey) && ParseRegistryPlace(entry.DeletionPath()).has_value();
}

void RemoveCreatedKey(const TRecordEntry& entry, TRemovalContext&) {
    if (const auto place = ParseRegistryPlace(entry.DeletionPath())) RemoveEmptyRegistryKey(place->Root, place->Key);
}

// The shared-use counts are never a product's values.
std::optional<TRegistryPlace> ProductValuePlace(const std::string& keyPath) {
    const auto place = ParseRegistryPlace(keyPath);
    if (!place || (place->Root == HKEY_LOCAL_MACHINE && SameText(place->Key, kSharedDllsKeyName))) return std::nullopt;
    return place;
}

bool NamesValue(const TRecordEntry& entry, const TRemovalContext&) {
    return entry.IsDeletionOf(kDeletionRegistryValue);
}

void RemoveValue(const TRecordEntry& entry, TRemovalContext&) {
    const auto valueName = entry.ValueName();
    const auto place = ProductValuePlace(entry.DeletionPath());
    if (valueName && place) DeleteRegistryValue(place->Root, place->Key, *valueName);
}

bool NamesReplacedValue(const TRecordEntry& entry, const TRemovalContext&) {
    return entry.IsDeletionOf(kDeletionReplacedRegistryValue);
}

// Unless it has changed since (it no longer holds what was written): then it
// is someone else's by now.
void PutBackValue(const TRecordEntry& entry, TRemovalContext&) {
    const auto earlier = entry.EarlierValue();
    const auto place = earlier ? ProductValuePlace(entry.DeletionPath()) : std::nullopt;
    if (!place) return;
    const TRegistryKey key = OpenRegistryKey(place->Root, place->Key, KEY_READ | KEY_SET_VALUE);
    if (!key) return;
    if (const auto written = entry.WrittenValue()) {
        const auto now = ReadRegistryValue(key.get(), earlier->Name);
        if (!now || now->Type != written->Type || now->Data != written->Data) return;
    }
    WriteRegistryValue(key.get(), *earlier);
}

}  // namespace

const TEntryRemoval kCreatedKeyRemoval{TRemovalPass::FilesAndRegistry, NamesCreatedKey, RemoveCreatedKey, true};
const TEntryRemoval kRegistryValueRemoval{TRemovalPass::FilesAndRegistry, NamesValue, RemoveValue};
const TEntryRemoval kReplacedValueRemoval{TRemovalPass::FilesAndRegistry, NamesReplacedValue, PutBackValue};

namespace changes {

TChange RegistryItemWritten(HKEY root, const std::string& key, const std::optional<std::string>& valueName,
                            std::function<void()> write, const std::optional<TRegistryValue>& written) {
    const auto missing = MissingRegistryKeys(root, key);
    TChange change{"write registry value " + key + "\\" + valueName.value_or(""), {}, nullptr, std::move(write)};
    for (const auto& created : missing)
        change.Removal.push_back(TRecordEntry::Deletion(kDeletionRegistryKey, RegistryPlaceText(root, created)));
    const std::optional<TRegistrySnapshot> previous =
        valueName ? std::optional(TRegistrySnapshot::OfValue(root, key, *valueName)) : std::nullopt;
    if (previous && previous->Values().empty())
        change.Removal.push_back(TRecordEntry::RegistryValue(RegistryPlaceText(root, key), *valueName));
    else if (previous)
        change.Removal.push_back(
            TRecordEntry::ReplacedRegistryValue(RegistryPlaceText(root, key), previous->Values().front(), written));
    change.Undo = [root, missing, previous] {
        if (previous) previous->Restore();
        for (auto level = missing.rbegin(); level != missing.rend(); ++level) RemoveEmptyRegistryKey(root, *level);
    };
    return change;
}

TChange RegistryFileImported(const std::string& fileName, std::function<void()> import) {
    return {"import " + fileName, {}, nullptr, std::move(import)};
}

TChange RegistryKeyTakenOver(const std::string& keyPath) {
    return Recorded(keyPath, {TRecordEntry::Deletion(kDeletionRegistryKey, keyPath)});
}

}  // namespace changes
}  // namespace tarvo
