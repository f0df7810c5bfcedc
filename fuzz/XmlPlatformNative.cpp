// The XML reader's system needs off Windows, for the fuzz target: UTF-8 is the
// only encoding read (as Windows would read it, into UTF-16 units), and every
// other encoding name is refused as one the system cannot read.
#include <string>

#include "settings/XmlParser.h"
#include "settings/XmlPlatform.h"

namespace tarvo {
namespace {

// The code point at bytes[at], its length in `size`; -1 for bytes that are not
// UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
long Utf8CodePoint(const std::string& bytes, size_t at, size_t& size) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    size = 1;
    if (lead < 0x80) return lead;
    long value = 0;
    long least = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    if (at + size > bytes.size()) return -1;
    for (size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) return -1;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return -1;
    return value;
}

}  // namespace

std::wstring DecodeWithCodePage(const std::string& bytes, size_t start, const std::string& encoding) {
    if (!encoding.empty()) throw TXmlSyntaxError(1, 1, "The encoding \"" + encoding + "\" is not supported.");
    std::wstring text;
    long line = 1;
    for (size_t at = start; at < bytes.size();) {
        size_t size = 0;
        long value = Utf8CodePoint(bytes, at, size);
        if (value < 0) throw TXmlSyntaxError(line, 1, "The line holds bytes that are not UTF-8.");
        if (value == '\n') ++line;
        if (value >= 0x10000) {
            value -= 0x10000;
            text.push_back(static_cast<wchar_t>(0xD800 + (value >> 10)));
            text.push_back(static_cast<wchar_t>(0xDC00 + (value & 0x3FF)));
        } else {
            text.push_back(static_cast<wchar_t>(value));
        }
        at += size;
    }
    return text;
}

std::string XmlMessageText(const std::wstring& text) {
    std::string result;
    for (const wchar_t c : text) result.push_back(c > 0 && c < 0x80 ? static_cast<char>(c) : '?');
    return result;
}

}  // namespace tarvo
