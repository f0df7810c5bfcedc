// Registry key names as text alone, without asking the registry: what the
// settings check and the engine both read them by.
#pragma once

#include <string>

namespace tarvo {

// A key path as the registry functions take it: without the leading backslashes
// the settings and the uninstall document write.
std::string RegistryKeyName(const std::string& keyPath);
// Whether the key (below its root, leading delimiters allowed) is, or lies
// below, one the engine keeps its own books in: the shared-use counts and the
// list of installed programs, in either registry view. A value a product
// writes there could not be told from the books, and would outlive its removal.
bool IsEngineBooksKey(const std::string& key);

}  // namespace tarvo
