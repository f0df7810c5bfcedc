// A document's bytes to text: DecodeXmlBytes of XmlParser.h.
#include <windows.h>

#include <cstring>

#include "base/TextUtils.h"
#include "settings/XmlParser.h"

namespace tarvo {
namespace {

constexpr UINT kUtf16 = 1200;

// The size is passed separately because some prefixes contain zero bytes, at which a plain C
// string would end.
bool StartsWithBytes(const std::string& bytes, const char* prefix, size_t size) {
    return bytes.size() >= size && bytes.compare(0, size, prefix, size) == 0;
}

// The encoding the declaration names, when the document starts with one.
std::string DeclaredEncoding(const std::string& bytes) {
    if (!StartsWithBytes(bytes, "<?xml", 5)) return {};
    // Cutting at "?>" keeps an "encoding" further down in the document from being taken for the
    // declaration's. Without a "?>" the whole document is searched.
    const std::string declaration = bytes.substr(0, bytes.find("?>"));
    std::string::size_type at = declaration.find("encoding");
    if (at == std::string::npos) return {};
    // 8 is the length of "encoding". Blanks are allowed on both sides of the equals sign.
    at = declaration.find_first_not_of(" \t\r\n", at + 8);
    if (at == std::string::npos || declaration[at] != '=') return {};
    at = declaration.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string::npos || (declaration[at] != '"' && declaration[at] != '\'')) return {};
    // The closing quote must be the same character as the opening one. A value that is never
    // closed counts as no encoding at all.
    const std::string::size_type end = declaration.find(declaration[at], at + 1);
    return end == std::string::npos ? std::string() : declaration.substr(at + 1, end - at - 1);
}

// Gives the number that makes up the whole rest of the name, else 0: "windows-1251" with
// "windows-" gives 1251, while "cp" alone or "cp12a" gives 0. The limit of five digits keeps stoul
// from overflowing.
UINT NumberAfter(const std::string& name, const char* prefix) {
    if (!StartsWith(name, prefix) || name.size() == std::strlen(prefix)) return 0;
    const std::string digits = name.substr(std::strlen(prefix));
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 5) return 0;
    return static_cast<UINT>(std::stoul(digits));
}

// The system's code page for an encoding name; 0 when there is none.
UINT CodePageOf(const std::string& encoding) {
    const std::string name = LowerCase(encoding);
    static const std::pair<const char*, UINT> named[] = {
        {"utf-8", CP_UTF8},      {"utf8", CP_UTF8},         {"utf-16", kUtf16},      {"unicode", kUtf16},
        {"ucs-2", kUtf16},       {"us-ascii", 20127},       {"ascii", 20127},        {"iso-8859-1", 1252},
        {"latin1", 1252},        {"l1", 1252},              {"iso_8859-1", 1252},    {"shift_jis", 932},
        {"sjis", 932},           {"x-sjis", 932},           {"euc-jp", 20932},       {"gb2312", 936},
        {"gbk", 936},            {"big5", 950},             {"euc-kr", 949},         {"ks_c_5601-1987", 949},
        {"koi8-r", 20866},       {"koi8-u", 21866},
    };
    // The table goes first so that "iso-8859-1" ends up as 1252. The parts 2 to 15 are computed
    // below, for example "iso-8859-2" as 28590 + 2 = 28592.
    for (const auto& [known, page] : named)
        if (name == known) return page;
    // ISO 8859-1 is read as the system does, as its Windows superset.
    if (const UINT part = NumberAfter(name, "iso-8859-"); part >= 2 && part <= 15) return 28590 + part;
    for (const char* prefix : {"windows-", "cp", "ibm"})
        if (const UINT page = NumberAfter(name, prefix)) return page;
    return 0;
}

std::wstring Utf16Text(const std::string& bytes, size_t start, bool bigEndian) {
    // An odd number of bytes cannot be split into 16-bit units. Start is 0 or the length of a byte
    // order mark already matched, so the subtraction cannot wrap.
    if ((bytes.size() - start) % 2 != 0) throw TXmlSyntaxError(1, 1, "The document ends in half a UTF-16 character.");
    std::wstring text;
    text.reserve((bytes.size() - start) / 2);
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // The bytes 3C 00 in hex give "<" in little-endian order, 00 3C in big-endian order.
        // Surrogate pairs pass through as two units.
        text.push_back(static_cast<wchar_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return text;
}

// Line by line, so that bytes of another encoding are found on their line.
std::wstring CodePageText(const std::string& bytes, size_t start, UINT codePage, const std::string& encoding) {
    std::wstring text;
    long line = 1;
    // Each round takes at least one byte, the line break included, so MultiByteToWideChar is never
    // called with a size of 0, which it would report as a failure.
    for (size_t begin = start; begin < bytes.size(); ++line) {
        size_t end = bytes.find('\n', begin);
        end = end == std::string::npos ? bytes.size() : end + 1;
        const int size = static_cast<int>(end - begin);
        // The first call measures and the second converts. With MB_ERR_INVALID_CHARS bad bytes
        // make the call fail; otherwise they could be replaced or dropped unnoticed.
        const int wide = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data() + begin, size, nullptr, 0);
        if (wide <= 0) throw TXmlSyntaxError(line, 1, "The line holds bytes that are not " + encoding + ".");
        const size_t at = text.size();
        text.resize(at + static_cast<size_t>(wide));
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data() + begin, size, &text[at], wide);
        begin = end;
    }
    return text;
}

}  // namespace

// The bytes decide before the declaration does: a byte order mark wins over any encoding named in
// the text. Without a mark and without a declared encoding the document is read as UTF-8.
std::wstring DecodeXmlBytes(const std::string& bytes) {
    if (StartsWithBytes(bytes, "\xEF\xBB\xBF", 3)) return CodePageText(bytes, 3, CP_UTF8, "UTF-8");
    if (StartsWithBytes(bytes, "\xFF\xFE", 2)) return Utf16Text(bytes, 2, false);
    if (StartsWithBytes(bytes, "\xFE\xFF", 2)) return Utf16Text(bytes, 2, true);
    // UTF-16 without a mark is recognised by the "<?" of its declaration. Start is 0 here because
    // there is no mark to skip.
    if (StartsWithBytes(bytes, "<\0?\0", 4)) return Utf16Text(bytes, 0, false);
    if (StartsWithBytes(bytes, "\0<\0?", 4)) return Utf16Text(bytes, 0, true);
    const std::string encoding = DeclaredEncoding(bytes);
    if (encoding.empty()) return CodePageText(bytes, 0, CP_UTF8, "UTF-8");
    const UINT codePage = CodePageOf(encoding);
    // DeclaredEncoding has matched "<?xml" as single bytes, so the document cannot be UTF-16,
    // whatever it says.
    if (codePage == kUtf16) throw TXmlSyntaxError(1, 1, "The document says it is UTF-16, but its bytes are not.");
    if (codePage == 0 || !IsValidCodePage(codePage))
        throw TXmlSyntaxError(1, 1, "The encoding \"" + encoding + "\" is not supported.");
    return CodePageText(bytes, 0, codePage, encoding);
}

}  // namespace tarvo
