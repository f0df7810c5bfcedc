#include "settings/ConduitSettings.h"

#include "base/TarvoErrors.h"
#include "xml/vlxmlUtils.h"

namespace tarvo {

TJavaConduitSettings::TJavaConduitSettings(TXmlNode node) {
    try {
        ClassPath = ChildText(node, "ClassPath");
        ClassName = ChildText(node, "ClassName");
    } catch (...) {
        RethrowWithPrefix("Error loading Java settings from XML Node: ");
    }
}

TComConduitSettings::TComConduitSettings(TXmlNode node) {
    try {
        COMClient = ChildText(node, "COMClient");
    } catch (...) {
        RethrowWithPrefix("Error loading COM settings from XML Node: ");
    }
}

TConduitSettings::TConduitSettings(TXmlNode node) {
    try {
        fileName = ChildText(node, "fileName");
        creatorID = ChildText(node, "creatorID");
        priority = static_cast<int16_t>(ChildInt(node, "priority"));
        // From here on a fallback of empty text is given; the three reads above have none.
        directory = ReadChildString(node, "directory", "");
        name = ReadChildString(node, "name", "");
        file = ReadChildString(node, "file", "");
        remote = ReadChildString(node, "remote", "");
        user = ReadChildString(node, "user", "");
        info = ReadChildString(node, "info", "");
        // Without the element COMSettings stays null; JavaSettings works the same way, and neither
        // excludes the other.
        if (HasDescendant(node, "COMSettings"))
            COMSettings = std::make_unique<TComConduitSettings>(node.ChildElementOrAdd("COMSettings"));
        if (HasDescendant(node, "JavaSettings"))
            JavaSettings = std::make_unique<TJavaConduitSettings>(node.ChildElementOrAdd("JavaSettings"));
    } catch (...) {
        RethrowWithPrefix("Error loading Conduit settings from XML Node: ");
    }
}

}  // namespace tarvo
