// The registry, through one set of calls: keys opened or made below a root,
// values of every type read and written as they are stored, and a key's values
// kept to be put back after a failed installation.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/WinHandles.h"

namespace tarvo {

// A value as the registry stores it: its type and its bytes.
struct TRegistryValue {
    std::string Name;
    DWORD Type = REG_NONE;
    std::string Data;

    static TRegistryValue String(const std::string& name, const std::string& text, DWORD type = REG_SZ);
    static TRegistryValue Dword(const std::string& name, DWORD value);
    bool operator==(const TRegistryValue&) const = default;
};

// Empty when the key is not there or does not grant the access.
TRegistryKey OpenRegistryKey(HKEY root, const std::string& key, REGSAM access = KEY_READ);
// Opens the key, making it and the keys above it where missing; empty on failure.
TRegistryKey CreateRegistryKey(HKEY root, const std::string& key, REGSAM access = KEY_READ | KEY_WRITE);

std::optional<TRegistryValue> ReadRegistryValue(HKEY key, const std::string& name);
// Text up to its first zero; none for a missing value or one that is no string.
std::optional<std::string> ReadRegistryString(HKEY key, const std::string& name);
// None for a missing value; a value of another type or size is none too.
std::optional<DWORD> ReadRegistryDword(HKEY key, const std::string& name);
// Every value of the key, whatever its type, in the registry's order.
std::vector<TRegistryValue> ReadRegistryValues(HKEY key);
std::vector<std::string> RegistrySubkeyNames(HKEY key);

bool WriteRegistryValue(HKEY key, const TRegistryValue& value);
// A value that is not there counts as deleted.
bool DeleteRegistryValue(HKEY key, const std::string& name);
// The key with everything below it.
void DeleteRegistryTree(HKEY root, const std::string& key);
bool RegistryKeyIsEmpty(HKEY root, const std::string& key);
// Only a key that holds neither values nor keys.
void DeleteRegistryKeyIfEmpty(HKEY root, const std::string& key);

// A key's values (or one of them) as they were, put back by Restore: values
// written since are deleted, and a key that was not there goes again.
class TRegistrySnapshot {
public:
    // The whole key: Restore makes it again with exactly these values.
    static TRegistrySnapshot OfKey(HKEY root, const std::string& key);
    // One value: Restore writes it back, or deletes it when it was not there.
    static TRegistrySnapshot OfValue(HKEY root, const std::string& key, const std::string& valueName);

    void Restore() const;
    bool KeyExisted() const { return keyExisted_; }
    const std::vector<TRegistryValue>& Values() const { return values_; }

private:
    HKEY root_ = nullptr;
    std::string key_;
    std::optional<std::string> valueName_;  // none: the whole key
    bool keyExisted_ = false;
    std::vector<TRegistryValue> values_;
};

}  // namespace tarvo
