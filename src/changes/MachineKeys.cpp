#include "changes/MachineKeys.h"

#include <windows.h>

#include "base/Registry.h"
#include "base/RegistryNames.h"
#include "base/TextUtils.h"

namespace tarvo {

std::string MachineKeyName(const std::string& keyPath) {
    const std::string name = RegistryKeyName(keyPath);
    // More than one leading delimiter names no key the engine writes.
    if (name.empty() || StartsWith(keyPath, "\\\\") || name.back() == '\\') return {};
    return name;
}

void DeleteMachineRegistryKey(const std::string& keyPath) {
    const std::string name = MachineKeyName(keyPath);
    if (name.empty()) return;
    // A key that is not there is passed over.
    if (!OpenRegistryKey(HKEY_LOCAL_MACHINE, name, KEY_READ | KEY_WRITE)) return;
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, name);
}

}  // namespace tarvo
