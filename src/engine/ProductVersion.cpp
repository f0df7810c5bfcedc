#include "engine/ProductVersion.h"

#include <algorithm>
#include <vector>

#include "base/FilePaths.h"
#include "base/Registry.h"
#include "base/TextUtils.h"
#include "engine/UninstallListEntry.h"

namespace tarvo {
namespace {

// The parts without their leading zeros; none when a part is empty or not all digits.
std::optional<std::vector<std::string>> VersionParts(const std::string& version) {
    const std::string text = Trim(version);
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = std::min(text.find('.', start), text.size());
        const std::string part = text.substr(start, end - start);
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const std::string::size_type first = part.find_first_not_of('0');
        parts.push_back(first == std::string::npos ? std::string() : part.substr(first));
        if (end == text.size()) return parts;
        start = end + 1;
    }
}

// Numbers of any length: the longer one is the larger.
int CompareParts(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return (order > 0) - (order < 0);
}

}  // namespace

std::optional<int> CompareVersions(const std::string& a, const std::string& b) {
    const auto left = VersionParts(a);
    const auto right = VersionParts(b);
    if (!left || !right) return std::nullopt;
    const size_t count = std::max(left->size(), right->size());
    for (size_t i = 0; i < count; ++i) {
        const std::string none;
        const int order = CompareParts(i < left->size() ? (*left)[i] : none, i < right->size() ? (*right)[i] : none);
        if (order != 0) return order;
    }
    return 0;
}

TVersionChange VersionChangeOf(const std::string& installed, const std::string& installing) {
    const std::optional<int> order = CompareVersions(installing, installed);
    if (!order || *order == 0) return TVersionChange::None;
    return *order > 0 ? TVersionChange::Upgrade : TVersionChange::Downgrade;
}

std::string InstalledVersion(const std::string& productName) {
    if (ProductDocumentPath(productName).empty()) return {};
    const TRegistryKey entry = OpenRegistryKey(HKEY_LOCAL_MACHINE, RegistryKeyName(kUninstallListKey + productName));
    if (!entry) return {};
    return ReadRegistryString(entry.get(), "DisplayVersion").value_or("");
}

}  // namespace tarvo
