#include "uninstall/RemovalDocument.h"

#include <optional>

#include "base/TarvoErrors.h"
#include "base/TextError.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "engine/UninstallListEntry.h"

namespace tarvo {

TXmlDocument TRemovalDocument::LoadTrusted(const std::string& path) {
    // Installations write their documents there; a removal reads no other.
    if (!PathLiesIn(CanonicalPath(SpelledWhereItLies(path)), CanonicalPath(GetSystemFolder()), false))
        throw ETextError(TTextId::RemovalDocumentOutside, {ToWide(path)});
    std::optional<TXmlDocument> document;
    try {
        document = TXmlDocument::LoadFromFile(path);
    } catch (const ESettingsError&) {
        throw ETextError(TTextId::RemovalDocumentDamaged, {ToWide(path)});
    }
    if (!SameText(document->Root().Name(), "TarvoRemoval"))
        throw ETextError(TTextId::RemovalDocumentForeign, {ToWide(path)});
    return std::move(*document);
}

TRemovalDocument::TRemovalDocument(const std::string& path)
    : productName_(DocumentProductName(path).value_or("")), document_(LoadTrusted(path)) {
    entries_ = RecordEntries(document_.Root());
}

}  // namespace tarvo
