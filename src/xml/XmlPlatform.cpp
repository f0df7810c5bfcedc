// The XML reader's needs on Windows: the system's code pages and its 8-bit text.
#include "xml/XmlPlatform.h"

#include <windows.h>

#include <cstring>

#include "base/TextUtils.h"
#include "xml/XmlParser.h"

namespace tarvo {
namespace {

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
        {"", CP_UTF8},        {"utf-8", CP_UTF8},      {"utf8", CP_UTF8}, {"us-ascii", 20127},
        {"ascii", 20127},     {"iso-8859-1", 1252},    {"latin1", 1252},  {"l1", 1252},
        {"iso_8859-1", 1252}, {"shift_jis", 932},      {"sjis", 932},     {"x-sjis", 932},
        {"euc-jp", 20932},    {"gb2312", 936},         {"gbk", 936},      {"big5", 950},
        {"euc-kr", 949},      {"ks_c_5601-1987", 949}, {"koi8-r", 20866}, {"koi8-u", 21866},
    };
    for (const auto& [known, page] : named)
        if (name == known) return page;
    // ISO 8859-1 is read as the system does, as its Windows superset.
    if (const UINT part = NumberAfter(name, "iso-8859-"); part >= 2 && part <= 15) return 28590 + part;
    for (const char* prefix : {"windows-", "cp", "ibm"})
        if (const UINT page = NumberAfter(name, prefix)) return page;
    return 0;
}

}  // namespace

// Line by line, so that bytes of another encoding are found on their line.
std::wstring DecodeWithCodePage(const std::string& bytes, size_t start, const std::string& encoding) {
    const UINT codePage = CodePageOf(encoding);
    if (codePage == 0 || !IsValidCodePage(codePage))
        throw TXmlSyntaxError(1, 1, "The encoding \"" + encoding + "\" is not supported.");
    const std::string shownName = encoding.empty() ? "UTF-8" : encoding;
    std::wstring text;
    long line = 1;
    for (size_t begin = start; begin < bytes.size(); ++line) {
        size_t end = bytes.find('\n', begin);
        end = end == std::string::npos ? bytes.size() : end + 1;
        const int size = static_cast<int>(end - begin);
        const int wide = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data() + begin, size, nullptr, 0);
        if (wide <= 0) throw TXmlSyntaxError(line, 1, "The line holds bytes that are not " + shownName + ".");
        const size_t at = text.size();
        text.resize(at + static_cast<size_t>(wide));
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data() + begin, size, &text[at], wide);
        begin = end;
    }
    return text;
}

std::string XmlMessageText(const std::wstring& text) { return FromWide(text); }

}  // namespace tarvo
