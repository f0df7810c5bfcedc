// Registry keys and values named by one text, "<root name>\<key path>", as the
// uninstall document records what an installation added to the registry.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/RegistryNames.h"

namespace tarvo {

// "HKEY_LOCAL_MACHINE" and its kin; empty for a root the engine does not write.
std::string RootKeyName(HKEY root);

struct TRegistryPlace {
    HKEY Root = nullptr;
    std::string Key;  // below the root, without leading delimiters
};
// None when the text names no key below one of the roots.
std::optional<TRegistryPlace> ParseRegistryPlace(const std::string& path);
std::string RegistryPlaceText(HKEY root, const std::string& key);

bool RegistryKeyPresent(HKEY root, const std::string& key);
bool RegistryValuePresent(HKEY root, const std::string& key, const std::string& valueName);
// Every key of the path that does not exist yet, the topmost first.
std::vector<std::string> MissingRegistryKeys(HKEY root, const std::string& key);

// A value that is not there is passed over.
void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& valueName);
// Only a key that holds neither values nor keys.
void RemoveEmptyRegistryKey(HKEY root, const std::string& key);

}  // namespace tarvo
