/*
 * Keeps creators and notifiers in the registry below HKEY_CURRENT_USER, so they outlast a single
 * call and can be seen from other processes. A creator is installed first, which gives it a
 * numbered entry; the setters and the removal then find that entry again by its creator ID and
 * refuse an ID they do not find. Notifiers are values of one separate key, and both finding and
 * removing one go through the same lookup. Failures are returned as error codes.
 */
#include "ConduitStore.h"

#include <windows.h>

#include "StandInLayout.h"
#include "StandInState.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo::standin {
namespace {

bool IsEmpty(const char* text) { return !text || !*text; }

std::string EntryKey(const std::string& name) { return std::string(kConduitManagerKey) + "\\" + name; }

// "Application" has 11 letters and at least one more character must follow: "Application12"
// passes, "Application" alone does not. What follows is not checked for digits.
bool IsEntryName(const std::string& name) { return name.size() > 11 && SameText(name.substr(0, 11), "Application"); }

// The lowest Application<N> that is not taken yet.
std::string FreeEntryKey() {
    const auto names = SubkeyNames(kConduitManagerKey);
    // Gaps are filled first: with Application0 and Application2 taken, the answer is Application1.
    for (int n = 0;; ++n) {
        const std::string candidate = "Application" + std::to_string(n);
        bool taken = false;
        for (const auto& name : names) taken = taken || SameText(name, candidate);
        if (!taken) return EntryKey(candidate);
    }
}

// Whether any notifier is registered, and whether this one is.
struct TNotifierLookup {
    bool any = false;
    bool found = false;
};

TNotifierLookup LookUpNotifier(const char* path) {
    TNotifierLookup lookup;
    TRegistryKey key;
    // A key that cannot be opened, for example because nothing was ever registered, counts as no
    // notifiers.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kNotifiersKey, 0, KEY_READ, key.receive()) != ERROR_SUCCESS) return lookup;
    DWORD count = 0;
    RegQueryInfoKeyA(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr,
                     nullptr);
    // The count is of values, not subkeys. After the last notifier is removed the key remains with
    // no values, and any is false again.
    lookup.any = count > 0;
    // Value names compare without regard to case, like paths.
    lookup.found =
        !IsEmpty(path) && RegQueryValueExA(key.get(), path, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    return lookup;
}

}  // namespace

std::string FindCreatorKey(const std::string& creatorId) {
    for (const auto& name : SubkeyNames(kConduitManagerKey)) {
        if (!IsEntryName(name)) continue;
        // The ID is compared exactly, while entry names are compared without case.
        if (ReadStringValue(EntryKey(name), kCreatorValue) == creatorId) return EntryKey(name);
    }
    return {};
}

int32_t InstallCreator(const char* creatorId, int32_t conduitType) {
    if (IsEmpty(creatorId)) return kErrBadArgument;
    // Keeps one entry per creator, which FindCreatorKey relies on because it stops at the first
    // match.
    if (!FindCreatorKey(creatorId).empty()) return kErrCreatorExists;
    const std::string key = FreeEntryKey();
    WriteStringValue(key, kCreatorValue, creatorId);
    WriteDwordValue(key, kConduitTypeValue, static_cast<uint32_t>(conduitType));
    return kOk;
}

int32_t SetCreatorString(const char* creatorId, const char* valueName, const char* value) {
    // An empty value is allowed and gets written; a null one is refused.
    if (IsEmpty(creatorId) || IsEmpty(valueName) || !value) return kErrBadArgument;
    const std::string key = FindCreatorKey(creatorId);
    if (key.empty()) return kErrUnknownCreator;
    WriteStringValue(key, valueName, value);
    return kOk;
}

int32_t SetCreatorNumber(const char* creatorId, const char* valueName, int32_t value) {
    if (IsEmpty(creatorId)) return kErrBadArgument;
    const std::string key = FindCreatorKey(creatorId);
    if (key.empty()) return kErrUnknownCreator;
    WriteDwordValue(key, valueName, static_cast<uint32_t>(value));
    return kOk;
}

int32_t RemoveCreator(const char* creatorId) {
    if (IsEmpty(creatorId)) return kErrBadArgument;
    const std::string key = FindCreatorKey(creatorId);
    if (key.empty()) return kErrUnknownCreator;
    // RegDeleteTreeA removes the key itself along with its contents, so its number is free for the
    // next creator.
    return RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str()) == ERROR_SUCCESS ? kOk : kErrFailed;
}

int32_t RegisterNotifier(const char* path) {
    if (IsEmpty(path)) return kErrBadArgument;
    // The path is the value's name as well as its data. Lookups go by the name, and a second
    // registration overwrites the first.
    WriteStringValue(kNotifiersKey, path, path);
    return kOk;
}

int32_t FindNotifier(const char* path) {
    const TNotifierLookup lookup = LookUpNotifier(path);
    if (!lookup.any) return kErrNoNotifiers;
    return lookup.found ? kOk : kErrUnknownNotifier;
}

int32_t UnregisterNotifier(const char* path) {
    const TNotifierLookup lookup = LookUpNotifier(path);
    // Checked before found, so an empty list gives its own error code rather than that of an
    // unknown path.
    if (!lookup.any) return kErrNoNotifiers;
    if (!lookup.found) return kErrUnknownNotifier;
    TRegistryKey key;
    // Deleting a value needs KEY_SET_VALUE, and the lookup's handle was opened just for reading.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kNotifiersKey, 0, KEY_SET_VALUE, key.receive()) != ERROR_SUCCESS)
        return kErrFailed;
    return RegDeleteValueA(key.get(), path) == ERROR_SUCCESS ? kOk : kErrFailed;
}

}  // namespace tarvo::standin
