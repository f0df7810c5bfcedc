// The product's version as settings.xml gives it and as its entry in the list
// of installed programs holds it, compared as dotted numbers.
#pragma once

#include <optional>
#include <string>

namespace tarvo {

// Part by part as numbers ("3.10" after "3.9"; a missing part counts as 0, so
// "3.1" is "3.1.0"): below zero when a is earlier than b, zero when they are
// the same, above zero when a is later. None when either is not dotted numbers.
std::optional<int> CompareVersions(const std::string& a, const std::string& b);

// What installing a version does to the installed one. A version missing on
// either side, or one that is not dotted numbers, changes nothing: the
// installation goes over the installed product as it always did.
enum class TVersionChange { None, Upgrade, Downgrade };
TVersionChange VersionChangeOf(const std::string& installed, const std::string& installing);

// The DisplayVersion of the product's entry in the list of installed programs,
// when the entry is one Tarvo wrote for this product; empty otherwise.
std::string InstalledVersion(const std::string& productName);

}  // namespace tarvo
