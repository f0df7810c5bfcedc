// The uninstall document as the removal run sees it: the root's child elements,
// each with its name in lower case.
#pragma once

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
    std::string Text() const { return node_.Text(); }

private:
    TXmlNode node_;
};

// Loads the document (UTF-16 with a byte-order mark as the engine writes it, or
// any encoding the XML engine recognises). Raises the XML engine's errors.
class TRemovalDocument {
public:
    explicit TRemovalDocument(const std::string& path);
    const std::vector<TRemovalEntry>& Entries() const { return entries_; }

private:
    TXmlDocument document_;
    std::vector<TRemovalEntry> entries_;
};

}  // namespace tarvo
