#include "uninstall/RemovalDocument.h"

#include <optional>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "engine/UninstallListEntry.h"

namespace tarvo {

TXmlDocument TRemovalDocument::LoadTrusted(const std::string& path) {
    // Installations write their documents there; a removal reads no other.
    if (!PathLiesIn(CanonicalPath(path), CanonicalPath(GetSystemFolder()), false))
        throw ETarvoError("This uninstall document is not in the system directory: " + path);
    std::optional<TXmlDocument> document;
    try {
        document = TXmlDocument::LoadFromFile(path);
    } catch (const ESettingsError&) {
        throw ETarvoError("This uninstall document is damaged and cannot be read: " + path);
    }
    if (!SameText(document->Root().Name(), "TarvoRemoval"))
        throw ETarvoError("This file is not a Tarvo uninstall document: " + path);
    return std::move(*document);
}

TRemovalDocument::TRemovalDocument(const std::string& path)
    : productName_(DocumentProductName(path).value_or("")), document_(LoadTrusted(path)) {
    entries_ = RecordEntries(document_.Root());
}

}  // namespace tarvo
