// The uninstall document as the removal run sees it: the root's child elements,
// each with its name in lower case.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/XmlDocument.h"

namespace tarvo {

class TRemovalEntry {
public:
    TRemovalEntry(std::string kind, TXmlNode node) : Kind(std::move(kind)), node_(std::move(node)) {}

    // The element's name in lower case: "hotsyncpath", "unnotify", "removeconduit", ...
    std::string Kind;
    // The attribute of exactly that name; empty when the entry has none.
    std::string Attribute(const std::string& name) const;
    std::optional<std::string> OptionalAttribute(const std::string& name) const { return node_.Attribute(name); }
    std::string Text() const { return node_.Text(); }

private:
    TXmlNode node_;
};

// The root's child elements of a record or document.
std::vector<TRemovalEntry> RemovalEntries(const TXmlNode& root);

// Loads the document (UTF-16 with a byte-order mark as the engine writes it, or
// any encoding the XML engine recognises). Only the engine's own documents are
// trusted: one outside the system directory, one the XML engine cannot read and
// one with another root raise ETarvoError, each with its own message.
class TRemovalDocument {
public:
    explicit TRemovalDocument(const std::string& path);
    const std::vector<TRemovalEntry>& Entries() const { return entries_; }
    // The product the document's file name gives; empty when it gives none.
    const std::string& ProductName() const { return productName_; }

private:
    static TXmlDocument LoadTrusted(const std::string& path);

    std::string productName_;
    TXmlDocument document_;
    std::vector<TRemovalEntry> entries_;
};

}  // namespace tarvo
