#include "settings/RegistryChangeSettings.h"

#include "base/FilePaths.h"
#include "base/RegistryNames.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "xml/vlxmlUtils.h"

namespace tarvo {

namespace {

struct TRootName {
    const char* name;
    HKEY key;
};

const TRootName kRootNames[] = {
    {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {"HKCR", HKEY_CLASSES_ROOT},
    {"HKEY_USERS", HKEY_USERS},
    {"HKU", HKEY_USERS},
    {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {"HKLM", HKEY_LOCAL_MACHINE},
    {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {"HKCU", HKEY_CURRENT_USER},
};

}  // namespace

HKEY RootKeyFromText(const std::string& text) {
    for (const auto& root : kRootNames)
        if (text == root.name) return root.key;
    return HKEY_CURRENT_USER;
}

bool IsRootKeyName(const std::string& text) {
    for (const auto& root : kRootNames)
        if (text == root.name) return true;
    return false;
}

TRegChanges::TRegChanges(TXmlNode node) : where(node.Where()) {
    try {
        const std::string root = ChildText(node, "rootKey");
        rootKey = RootKeyFromText(root);
        rootKeyKnown = root.empty() || IsRootKeyName(root);
        hivePath = ChildText(node, "hivePath");
        // Without a key path the value would land in the root key itself, where
        // the removal cannot tell it from the system's own.
        const TXmlNode hivePathNode = node.IsElement() ? node.ChildElementOrAdd("hivePath") : node;
        if (Trim(hivePath).empty()) throw SettingsErrorAt(hivePathNode, "A registry value needs a hivePath");
        if (RegistryKeyName(Trim(hivePath)).empty())
            throw SettingsErrorAt(hivePathNode, "The hivePath names no key below the root");
        // The removal leaves what it finds there, as it must for the books' own values.
        if (IsEngineBooksKey(hivePath))
            throw SettingsErrorAt(hivePathNode,
                                  "The hivePath lies in the shared-use counts or the list of installed programs, "
                                  "which only the engine writes");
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
