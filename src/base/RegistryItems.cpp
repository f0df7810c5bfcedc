#include "base/RegistryItems.h"

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/vlInstallUtilities.h"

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

TRegistryKey OpenKey(HKEY root, const std::string& key, REGSAM access) {
    TRegistryKey opened;
    RegOpenKeyExA(root, key.c_str(), 0, access, opened.receive());
    return opened;
}

}  // namespace

std::string RootKeyName(HKEY root) {
    for (const auto& entry : kRoots)
        if (entry.Root == root) return entry.Name;
    return {};
}

std::optional<TRegistryPlace> ParseRegistryPlace(const std::string& path) {
    const std::string::size_type delimiter = path.find('\\');
    if (delimiter == std::string::npos) return std::nullopt;
    const std::string key = ExcludeTrailingPathDelimiter(RegistryKeyName(path.substr(delimiter)));
    if (key.empty()) return std::nullopt;
    for (const auto& entry : kRoots)
        if (SameText(path.substr(0, delimiter), entry.Name)) return TRegistryPlace{entry.Root, key};
    return std::nullopt;
}

std::string RegistryPlaceText(HKEY root, const std::string& key) { return RootKeyName(root) + "\\" + key; }

bool RegistryKeyPresent(HKEY root, const std::string& key) { return static_cast<bool>(OpenKey(root, key, KEY_READ)); }

bool RegistryValuePresent(HKEY root, const std::string& key, const std::string& valueName) {
    const TRegistryKey opened = OpenKey(root, key, KEY_READ);
    return opened && RegQueryValueExA(opened.get(), valueName.c_str(), nullptr, nullptr, nullptr, nullptr) ==
                         ERROR_SUCCESS;
}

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
    if (const TRegistryKey opened = OpenKey(root, key, KEY_SET_VALUE)) RegDeleteValueA(opened.get(), valueName.c_str());
}

void RemoveEmptyRegistryKey(HKEY root, const std::string& key) {
    DWORD subkeys = 0, values = 0;
    {
        const TRegistryKey opened = OpenKey(root, key, KEY_READ);
        if (!opened || RegQueryInfoKeyA(opened.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                                        nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return;
    }
    if (subkeys == 0 && values == 0) RegDeleteKeyA(root, key.c_str());
}

}  // namespace tarvo
