// The engine's only window onto the platform's XML engine (MSXML 3.0 over COM).
// Everything outside this file sees 8-bit texts and plain node objects.
#pragma once

#include <msxml2.h>

#include <optional>
#include <string>
#include <vector>

#include "base/WinHandles.h"

namespace tarvo {

class TXmlNode {
public:
    explicit TXmlNode(TComPtr<IXMLDOMNode> node) : node_(std::move(node)) {}

    std::string Name() const;
    bool IsElement() const;
    bool HasChildNodes() const;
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

private:
    TComPtr<IXMLDOMNode> node_;
};

class TXmlDocument {
public:
    // A document that is not well-formed raises ESettingsError with the engine's
    // description and where it breaks; an unusable engine raises EXMLEngineError.
    // Element texts are kept as written; whitespace-only text nodes (the layout),
    // comments and processing instructions are left out.
    static TXmlDocument LoadFromFile(const std::string& path);
    static TXmlDocument LoadFromText(const std::wstring& text);

    TXmlNode Root() const;
    void SaveToFile(const std::string& path) const;

private:
    static TComPtr<IXMLDOMDocument> CreateEngine();
    // The engine's reason, with the line and column where it can be found.
    static void RaiseParseError(IXMLDOMDocument* document, const std::string& bytes);

    TComPtr<IXMLDOMDocument> document_;
};

}  // namespace tarvo
