// Finding the Conduit Manager entry that holds a given conduit.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/vlInstallUtilities.h"
#include "palm/ConduitManagerKey.h"

namespace tarvo {
namespace {

constexpr int kConduitManagerKeyLength = 256;

std::vector<std::string> SubkeyNames(HKEY key) {
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index) {
        char name[256] = {};
        DWORD length = sizeof name;
        const LONG result = RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result == ERROR_SUCCESS) names.emplace_back(name, length);
    }
    return names;
}

// A missing value, or one that holds no text, reads as empty.
std::string ReadString(HKEY key, const char* name) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0)
        return {};
    std::string value(size, '\0');
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) != ERROR_SUCCESS)
        return {};
    value.resize(std::min<std::string::size_type>(size, value.find('\0')));
    return value;
}

bool IsApplicationKey(const std::string& name) { return LowerCase(name.substr(0, 11)) == "application"; }

std::vector<const char*> ValuesToCompare(int kind) {
    if (kind == kJavaConduit) return {"ClassName"};
    if (kind == kComConduit) return {"COMClient"};
    return {"conduit", "COMClient", "ClassName"};
}

bool HoldsConduit(HKEY entry, const std::string& wantedName, int kind) {
    for (const char* valueName : ValuesToCompare(kind)) {
        const std::string held = LowerCase(ExtractFileName(ReadString(entry, valueName)));
        // An entry without the value must not pass for the conduit.
        if (!held.empty() && held == wantedName) return true;
    }
    return false;
}

}  // namespace

std::string ConduitManagerBaseKey(const TPalmBinding& palm) {
    if (!palm.InstallAide) return {};
    char buffer[kConduitManagerKeyLength] = {};
    const int length = LoadStringA(palm.InstallAide.get(), palm::kConduitManagerKeyResource, buffer,
                                   kConduitManagerKeyLength);
    return std::string(buffer, length > 0 ? length : 0);
}

std::string FindConduitKey(const std::string& baseKey, const std::string& fileName, int kind) {
    const std::string normalized = NormalizeRegistryKey(baseKey);
    TRegistryKey base;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, RegistryKeyName(normalized).c_str(), 0, KEY_READ,
                      base.receive()) != ERROR_SUCCESS)
        throw EConduitRegistryError("Problem Finding Registry Key");

    const std::string wantedName = LowerCase(ExtractFileName(fileName));
    for (const std::string& name : SubkeyNames(base.get())) {
        if (!IsApplicationKey(name)) continue;
        TRegistryKey entry;
        if (RegOpenKeyExA(base.get(), name.c_str(), 0, KEY_READ, entry.receive()) != ERROR_SUCCESS) continue;
        if (HoldsConduit(entry.get(), wantedName, kind)) return normalized + name;
    }
    return {};
}

}  // namespace tarvo
