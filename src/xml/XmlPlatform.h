// What the XML reader needs from the system it runs on, kept apart so that the
// reader itself builds anywhere (the fuzz target builds it on Linux).
#pragma once

#include <string>

namespace tarvo {

// Bytes from `start` on, in the named 8-bit or multi-byte encoding ("" is UTF-8),
// as UTF-16 text. Bytes that are not of that encoding, and an encoding the
// system cannot read, raise TXmlSyntaxError.
std::wstring DecodeWithCodePage(const std::string& bytes, size_t start, const std::string& encoding);

// A name from a document as the text of a message about it.
std::string XmlMessageText(const std::wstring& text);

}  // namespace tarvo
