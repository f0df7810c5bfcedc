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
    // The rootKey text was one of the known names (else the current user's root).
    bool rootKeyKnown = true;
    std::string where;
};

// "HKEY_CLASSES_ROOT"/"HKCR", "HKEY_USERS"/"HKU", "HKEY_LOCAL_MACHINE"/"HKLM",
// "HKEY_CURRENT_USER"/"HKCU", exactly; anything else HKEY_CURRENT_USER.
HKEY RootKeyFromText(const std::string& text);
// Whether the text is one of those names.
bool IsRootKeyName(const std::string& text);

}  // namespace tarvo
