// What a registry file (as the system's registry editor imports it) writes:
// its keys and the values in them. Removals ("[-key]", "name"=-) write nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvo {

struct TRegistryFileItem {
    std::string Key;                       // "<root name>\<key>" as the file names it
    std::optional<std::string> ValueName;  // none for the key itself; "" for its default value
    bool operator==(const TRegistryFileItem&) const = default;
};

// The file's text: 8-bit, or UTF-16 with its byte-order mark.
std::vector<TRegistryFileItem> RegistryFileItems(const std::string& text);

}  // namespace tarvo
