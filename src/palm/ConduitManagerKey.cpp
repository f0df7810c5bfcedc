// Finding the Conduit Manager entry that holds a given conduit.
#include <windows.h>

#include <string>
#include <vector>

#include "base/TextUtils.h"
#include "base/Registry.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/RegistryNames.h"
#include "base/TarvoErrors.h"
#include "palm/ConduitManagerKey.h"

namespace tarvo {
namespace {

constexpr int kConduitManagerKeyLength = 256;

// A missing value, or one that holds no text, reads as empty.
std::string ReadString(HKEY key, const char* name) { return ReadRegistryString(key, name).value_or(""); }

// Comparing the first 11 characters is a prefix test: "Application0" and "APPLICATION12" pass,
// while a name shorter than the word cannot match.
bool IsApplicationKey(const std::string& name) { return LowerCase(name.substr(0, 11)) == "application"; }

// The Java and COM kinds each narrow the search to one value; kNativeConduit and any other number
// try all three.
std::vector<const char*> ValuesToCompare(int kind) {
    if (kind == kJavaConduit) return {"ClassName"};
    if (kind == kComConduit) return {"COMClient"};
    return {"conduit", "COMClient", "ClassName"};
}

// wantedName must arrive in lower case and without a directory, because only the held side is
// reduced here.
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
    const int length =
        LoadStringA(palm.InstallAide.get(), palm::kConduitManagerKeyResource, buffer, kConduitManagerKeyLength);
    // LoadStringA answers 0 when the resource is missing, which makes the result empty.
    return std::string(buffer, length > 0 ? length : 0);
}

std::string FindConduitKey(const std::string& baseKey, const std::string& fileName, int kind) {
    const std::string normalized = NormalizeRegistryKey(baseKey);
    const TRegistryKey base = OpenRegistryKey(HKEY_CURRENT_USER, RegistryKeyName(normalized));
    // A base key that cannot be opened is an error, unlike a base key without a matching entry,
    // which gives an empty answer.
    if (!base) throw EConduitRegistryError("Problem Finding Registry Key");

    const std::string wantedName = LowerCase(ExtractFileName(fileName));
    for (const std::string& name : RegistrySubkeyNames(base.get())) {
        if (!IsApplicationKey(name)) continue;
        const TRegistryKey entry = OpenRegistryKey(base.get(), name);
        // The first match in enumeration order wins, and an entry that will not open is skipped.
        // The name is appended without a separator, so the normalized base has to end in one.
        if (entry && HoldsConduit(entry.get(), wantedName, kind)) return normalized + name;
    }
    return {};
}

}  // namespace tarvo
