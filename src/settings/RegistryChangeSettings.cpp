#include "settings/RegistryChangeSettings.h"

#include "base/TarvoErrors.h"
#include "settings/vlxmlUtils.h"

namespace tarvo {

HKEY RootKeyFromText(const std::string& text) {
    if (text == "HKEY_CLASSES_ROOT") return HKEY_CLASSES_ROOT;
    if (text == "HKEY_USERS") return HKEY_USERS;
    if (text == "HKEY_LOCAL_MACHINE") return HKEY_LOCAL_MACHINE;
    return HKEY_CURRENT_USER;
}

TRegChanges::TRegChanges(TXmlNode node) {
    try {
        rootKey = RootKeyFromText(ChildText(node, "rootKey"));
        hivePath = ChildText(node, "hivePath");
        Name = ChildText(node, "Name");
        isStringValue = ChildText(node, "valueType") == "stringValue";
        if (isStringValue)
            stringValue = ChildText(node, "stringValue");
        else
            integerValue = ChildInt(node, "integerValue");
    } catch (...) {
        RethrowWithPrefix("Error loading registry settings from XML Node: ");
    }
}

}  // namespace tarvo
