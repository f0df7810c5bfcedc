// Keys below HKEY_LOCAL_MACHINE that an uninstall document names without a
// root, "\<key>": the product's list entry and its conduits' keys.
#pragma once

#include <string>

namespace tarvo {

// The key's name for the registry functions, without the leading backslash
// (Wine refuses it). Empty when the path names no key of its own: the root
// itself, or a path ending in a delimiter, which would address its parent
// ("\Software\...\Uninstall\" for a product without a name).
std::string MachineKeyName(const std::string& keyPath);
// Deletes the key with everything below it; a path that names no key, or a
// key that does not exist, is passed over.
void DeleteMachineRegistryKey(const std::string& keyPath);

}  // namespace tarvo
