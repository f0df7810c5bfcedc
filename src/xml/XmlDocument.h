// A read XML document and its nodes, as the settings and the uninstall documents
// are walked. Everything outside sees 8-bit texts in the system code page.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TarvoErrors.h"
#include "xml/XmlParser.h"

namespace tarvo {

class TXmlNode {
public:
    // owner keeps the whole tree alive as long as any of its nodes is used.
    TXmlNode(std::shared_ptr<TXmlNodeData> owner, TXmlNodeData* node, std::string path = {})
        : owner_(std::move(owner)), node_(node), path_(std::move(path)) {}

    // An element's name; "#text" and "#cdata-section" for the pieces of text.
    std::string Name() const;
    bool IsElement() const;
    bool HasChildNodes() const;
    // Whether a node of that name (as Name() tells it) lies anywhere below.
    bool HasDescendant(const std::string& name) const;
    std::vector<TXmlNode> ChildNodes() const;
    // The first direct child element of exactly that name.
    std::optional<TXmlNode> ChildElement(const std::string& name) const;
    TXmlNode AppendElement(const std::string& name);
    // The direct child element of that name, added empty when there is none.
    TXmlNode ChildElementOrAdd(const std::string& name);
    // The element's text when its content is at most one text piece; an error otherwise.
    std::string Text() const;
    // The same text before it is turned into the system code page.
    std::wstring WideText() const;
    std::optional<std::string> Attribute(const std::string& name) const;

    // Where the element's start tag opens; an element added by the readers
    // stands where its parent does.
    long Line() const { return node_->line; }
    long Column() const { return node_->column; }
    // The element's path below the root, a position after a name that several
    // siblings share: "installationFile[3]/shortCut/windowState".
    const std::string& Path() const { return path_; }
    // "Line 12, column 7, installationFile[3]/shortCut/windowState", for messages.
    std::string Where() const;

private:
    std::string ChildPath(const TXmlNodeData& child) const;
    // The path of a child element: its name, and its place among namesakes when it has any (position > 0).
    std::string StepPath(const std::wstring& name, int position) const;

    std::shared_ptr<TXmlNodeData> owner_;
    TXmlNodeData* node_;
    std::string path_;
};

// A settings error that says where it stands: node.Where() + ": " + message.
ESettingsError SettingsErrorAt(const TXmlNode& node, const std::string& message);

class TXmlDocument {
public:
    // A document that is not well-formed raises ESettingsError with the line and
    // column where it breaks and the reason. Element texts are kept as written
    // (line ends as "\n"); whitespace-only text (the layout), comments and
    // processing instructions are left out.
    static TXmlDocument LoadFromFile(const std::string& path);
    static TXmlDocument LoadFromText(const std::wstring& text);

    TXmlNode Root() const;

private:
    std::shared_ptr<TXmlNodeData> root_;
};

}  // namespace tarvo
