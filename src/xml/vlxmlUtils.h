// Readers shared by every settings record. A value is looked for anywhere below
// the node, but read from the node's direct child of that name.
#pragma once

#include <cstdint>
#include <string>

#include "xml/XmlDocument.h"

namespace tarvo {

// Depth first over the whole subtree; text nodes count as children.
bool HasDescendant(const TXmlNode& node, const std::string& name);
std::string ReadChildString(TXmlNode& node, const std::string& name, const std::string& defaultValue);
bool ReadChildBool(TXmlNode& node, const std::string& name, bool defaultValue);
int32_t ReadChildInt(TXmlNode& node, const std::string& name, int32_t defaultValue);

// A text only shown to the person (a description, a caption), read as UTF-8
// so that it keeps every character whatever the system's code page; the
// default is taken as it is.
std::string ReadChildDisplayText(TXmlNode& node, const std::string& name, const std::string& defaultValue);

// The direct child's text without a presence test: a missing child is added empty.
std::string ChildText(TXmlNode& node, const std::string& name);
bool ChildBool(TXmlNode& node, const std::string& name);
int32_t ChildInt(TXmlNode& node, const std::string& name);

// The conversions of element texts; raise on anything else, the empty text included.
bool TextToBool(const std::string& text);
int32_t TextToInt(const std::string& text);

}  // namespace tarvo
