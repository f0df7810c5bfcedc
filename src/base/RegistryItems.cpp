#include "base/RegistryItems.h"

#include "base/Registry.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/RegistryNames.h"

namespace tarvo {
namespace {

struct TRootName {
    HKEY Root;
    const char* Name;
};
const TRootName kRoots[] = {{HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
                            {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
                            {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
                            {HKEY_USERS, "HKEY_USERS"},
                            {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}};

}  // namespace

std::string RootKeyName(HKEY root) {
    for (const auto& entry : kRoots)
        if (entry.Root == root) return entry.Name;
    // RegistryPlaceText then yields a text starting with the backslash, which ParseRegistryPlace
    // refuses because no root has an empty name.
    return {};
}

std::optional<TRegistryPlace> ParseRegistryPlace(const std::string& path) {
    const std::string::size_type delimiter = path.find('\\');
    if (delimiter == std::string::npos) return std::nullopt;
    // The cut at the delimiter keeps the backslash before the key: "HKEY_USERS\A\B" is split at 10
    // and passes on "\A\B".
    const std::string key = ExcludeTrailingPathDelimiter(RegistryKeyName(path.substr(delimiter)));
    if (key.empty()) return std::nullopt;
    for (const auto& entry : kRoots)
        if (SameText(path.substr(0, delimiter), entry.Name)) return TRegistryPlace{entry.Root, key};
    return std::nullopt;
}

std::string RegistryPlaceText(HKEY root, const std::string& key) { return RootKeyName(root) + "\\" + key; }

// A key that refuses read access counts as absent too, and so for MissingRegistryKeys.
bool RegistryKeyPresent(HKEY root, const std::string& key) { return static_cast<bool>(OpenRegistryKey(root, key)); }

bool RegistryValuePresent(HKEY root, const std::string& key, const std::string& valueName) {
    const TRegistryKey opened = OpenRegistryKey(root, key);
    return opened && ReadRegistryValue(opened.get(), valueName).has_value();
}

// Climbs from the deepest key and stops at the first one present. With only "A" there, "A\B\C"
// gives "A\B", then "A\B\C".
std::vector<std::string> MissingRegistryKeys(HKEY root, const std::string& key) {
    std::vector<std::string> missing;
    std::string path = ExcludeTrailingPathDelimiter(key);
    while (!path.empty() && !RegistryKeyPresent(root, path)) {
        missing.insert(missing.begin(), path);
        const std::string::size_type delimiter = path.rfind('\\');
        path = delimiter == std::string::npos ? std::string() : path.substr(0, delimiter);
    }
    return missing;
}

void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& valueName) {
    // Asks for no more than the right to set values, which is what deleting one needs.
    if (const TRegistryKey opened = OpenRegistryKey(root, key, KEY_SET_VALUE))
        DeleteRegistryValue(opened.get(), valueName);
}

void RemoveEmptyRegistryKey(HKEY root, const std::string& key) { DeleteRegistryKeyIfEmpty(root, key); }

}  // namespace tarvo
