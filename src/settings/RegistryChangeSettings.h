// One registry value that the product writes after its files are installed.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace tarvo {

class TXmlNode;

class TRegChanges {
public:
    explicit TRegChanges(TXmlNode node);
    TRegChanges() = default;

    HKEY rootKey = HKEY_CURRENT_USER;
    std::string hivePath;
    std::string Name;
    std::string stringValue;
    int32_t integerValue = 0;
    bool isStringValue = false;
};

// "HKEY_CLASSES_ROOT", "HKEY_USERS", "HKEY_LOCAL_MACHINE", exactly; anything else HKEY_CURRENT_USER.
HKEY RootKeyFromText(const std::string& text);

}  // namespace tarvo
