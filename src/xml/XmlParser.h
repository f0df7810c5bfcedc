// The engine's XML reader: a document's bytes to text, and text to a tree of
// elements and text pieces. Pure: no files, no system state.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo {

// One node of a read document: an element with its attributes and children, or
// a piece of text. A CDATA section stays a piece of its own.
struct TXmlNodeData {
    enum class TKind { Element, Text, CData };
    TKind kind = TKind::Element;
    std::wstring name;
    std::wstring value;
    // Where the element's start tag opens (1-based), for messages about it.
    long line = 0;
    long column = 0;
    std::vector<std::pair<std::wstring, std::wstring>> attributes;
    std::vector<std::unique_ptr<TXmlNodeData>> children;
};

// Where and why a document is not well-formed.
class TXmlSyntaxError : public std::exception {
public:
    TXmlSyntaxError(long line, long column, std::string reason)
        : line_(line), column_(column), reason_(std::move(reason)) {}
    const char* what() const noexcept override { return reason_.c_str(); }
    long Line() const { return line_; }
    long Column() const { return column_; }

private:
    long line_;
    long column_;
    std::string reason_;
};

// The root element of a well-formed document. Line ends read as "\n".
// Comments, processing instructions and whitespace-only text are left out, and
// the text on both sides of a comment is one piece. A document type is
// refused, so only the five predefined entities are known.
std::unique_ptr<TXmlNodeData> ParseXml(const std::wstring& text);

// A document's bytes as text. A byte-order mark decides the encoding, else the
// XML declaration's encoding, else UTF-8; a declaration that contradicts the
// mark, bytes that are not of the encoding, and an encoding this system has no
// code page for raise TXmlSyntaxError.
std::wstring DecodeXmlBytes(const std::string& bytes);

}  // namespace tarvo
