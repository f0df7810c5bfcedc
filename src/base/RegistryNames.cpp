#include "base/RegistryNames.h"

#include "base/TextUtils.h"

namespace tarvo {
namespace {

const char* const kEngineBooksKeys[] = {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs",
                                        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                                        "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs",
                                        "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"};

}  // namespace

std::string RegistryKeyName(const std::string& keyPath) {
    const std::string::size_type start = keyPath.find_first_not_of('\\');
    return start == std::string::npos ? std::string() : keyPath.substr(start);
}

bool IsEngineBooksKey(const std::string& key) {
    const std::string name = RegistryKeyName(key) + "\\";
    for (const char* books : kEngineBooksKeys) {
        const size_t length = std::char_traits<char>::length(books);
        if (name.size() > length && name[length] == '\\' && SameText(name.substr(0, length), books)) return true;
    }
    return false;
}

}  // namespace tarvo
