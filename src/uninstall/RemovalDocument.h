// The uninstall document as the removal run sees it: the root's child elements.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/RecordEntry.h"
#include "xml/XmlDocument.h"

namespace tarvo {

// Loads the document (UTF-16 with a byte-order mark as the engine writes it, or
// any encoding the XML reader recognises). Only the engine's own documents are
// trusted: one outside the system directory, one the XML reader cannot read and
// one with another root raise ETarvoError, each with its own message.
class TRemovalDocument {
public:
    explicit TRemovalDocument(const std::string& path);
    const std::vector<TRecordEntry>& Entries() const { return entries_; }
    // The product the document's file name gives; empty when it gives none.
    const std::string& ProductName() const { return productName_; }

private:
    static TXmlDocument LoadTrusted(const std::string& path);

    std::string productName_;
    TXmlDocument document_;
    std::vector<TRecordEntry> entries_;
};

}  // namespace tarvo
