// A document's bytes to text: DecodeXmlBytes of XmlParser.h. The byte-order
// mark and the declaration must agree; only the declaration names an encoding.
#include <optional>
#include <string_view>

#include "xml/XmlParser.h"
#include "xml/XmlPlatform.h"

namespace tarvo {
namespace {

// The encodings this file tells apart. Utf16 is a name that leaves the byte order open,
// Utf16Little and Utf16Big fix it, and Other covers every name FormOf does not recognise.
enum class TUnicodeForm { Utf8, Utf16, Utf16Little, Utf16Big, Other };

bool StartsWithBytes(const std::string& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && bytes.compare(0, prefix.size(), prefix) == 0;
}

// Encoding names are ASCII and compared without regard to case.
bool IsName(const std::string& name, std::string_view known) {
    // Only the document's name is folded to small letters, so known must be written in small
    // letters or nothing matches it.
    if (name.size() != known.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != known[i]) return false;
    }
    return true;
}

// Sorts a declared name into a form. "UCS-2" gives Utf16, which fits either byte order, while
// "UTF-16LE" gives Utf16Little, which CheckedUtf16 accepts only for little-endian bytes.
TUnicodeForm FormOf(const std::string& encoding) {
    if (IsName(encoding, "utf-8") || IsName(encoding, "utf8")) return TUnicodeForm::Utf8;
    for (std::string_view either : {"utf-16", "ucs-2", "iso-10646-ucs-2", "unicode"})
        if (IsName(encoding, either)) return TUnicodeForm::Utf16;
    if (IsName(encoding, "utf-16le")) return TUnicodeForm::Utf16Little;
    if (IsName(encoding, "utf-16be")) return TUnicodeForm::Utf16Big;
    return TUnicodeForm::Other;
}

// What DeclaredEncoding found. While present is false the other fields mean nothing, and line and
// column are 1-based for use in error messages.
struct TDeclaredEncoding {
    bool present = false;
    std::string name;
    // Where the name stands; the declaration may span lines.
    long line = 1;
    long column = 1;
};

void SetPosition(TDeclaredEncoding& declared, std::wstring_view text, size_t pos) {
    size_t lineStart = 0;
    for (size_t i = 0; i < pos; ++i) {
        if (text[i] == L'\n' || (text[i] == L'\r' && text[i + 1] != L'\n')) {
            ++declared.line;
            lineStart = i + 1;
        }
    }
    declared.column = static_cast<long>(pos - lineStart + 1);
}

// The encoding of the XML declaration that opens the text, read by the same
// grammar the parser checks: "<?xml" S version="..." (S encoding="...")?.
// Anything else, another processing instruction included, names none.
TDeclaredEncoding DeclaredEncoding(std::wstring_view text) {
    const auto isSpace = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; };
    size_t pos = 0;
    const auto skipSpace = [&] {
        const size_t start = pos;
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        return pos > start;
    };
    // Reads name="value" at pos and moves past the closing quote. After a failure pos may already
    // have moved, so the callers give up rather than try something else.
    const auto quoted = [&](std::wstring_view name) -> std::optional<std::wstring_view> {
        if (text.compare(pos, name.size(), name) != 0) return std::nullopt;
        pos += name.size();
        skipSpace();
        if (pos >= text.size() || text[pos] != L'=') return std::nullopt;
        ++pos;
        skipSpace();
        if (pos >= text.size() || (text[pos] != L'"' && text[pos] != L'\'')) return std::nullopt;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const size_t end = text.find(text[pos], pos + 1);
        if (end == std::wstring_view::npos) return std::nullopt;
        const std::wstring_view value = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        return value;
    };
    if (text.compare(0, 5, L"<?xml") != 0) return {};
    pos = 5;
    // The checks run from left to right, each moving pos for the next. "<?xml-stylesheet" already
    // stops at the first one, as no whitespace follows "<?xml".
    if (!skipSpace() || !quoted(L"version") || !skipSpace()) return {};
    const auto value = quoted(L"encoding");
    if (!value) return {};
    TDeclaredEncoding result;
    result.present = true;
    // Characters outside ASCII become '?', which occurs in no known name. Such an encoding is
    // therefore never mistaken for a known one, yet can still be shown in a message.
    for (const wchar_t c : *value) result.name.push_back(c > 0 && c < 0x80 ? static_cast<char>(c) : '?');
    // value is a view into text, so the distance between the two pointers is the index of the
    // name.
    SetPosition(result, text, static_cast<size_t>(value->data() - text.data()));
    return result;
}

// The declaration read from 8-bit bytes, whose declaration is ASCII.
TDeclaredEncoding DeclaredEncodingOfBytes(const std::string& bytes) {
    // Only the bytes up to the first '>' are widened, which spares copying the whole document.
    // Without any '>' end is npos and the loop runs over all bytes.
    const size_t end = bytes.find('>');
    std::wstring start;
    // The cast to unsigned keeps a byte such as 0xE9 at 0xE9; a negative char would otherwise be
    // sign-extended.
    for (size_t i = 0; i < bytes.size() && i <= end; ++i) start.push_back(static_cast<unsigned char>(bytes[i]));
    return DeclaredEncoding(start);
}

// Joins byte pairs from start on into UTF-16 units. The bytes 3C 00 give 0x003C, "<", in
// little-endian order, and 00 3C gives the same in big-endian order. Surrogates are copied
// unchecked. start must not exceed the size, or the subtraction wraps; the callers have already
// matched at least that many bytes.
std::wstring Utf16Text(const std::string& bytes, size_t start, bool bigEndian) {
    if ((bytes.size() - start) % 2 != 0) throw TXmlSyntaxError(1, 1, "The document ends in half a UTF-16 character.");
    std::wstring text;
    text.reserve((bytes.size() - start) / 2);
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text.push_back(static_cast<wchar_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return text;
}

[[noreturn]] void RefuseDeclared(const TDeclaredEncoding& declared, const std::string& what) {
    throw TXmlSyntaxError(declared.line, declared.column,
                          what + ", but the declaration says \"" + declared.name + "\".");
}

// UTF-16 text found by its mark or by its first characters: the declaration may
// name UTF-16 (either order) or the order found, nothing else.
std::wstring CheckedUtf16(const std::string& bytes, size_t start, bool bigEndian, bool marked) {
    // The text is decoded first because the declaration is itself written in UTF-16.
    std::wstring text = Utf16Text(bytes, start, bigEndian);
    const TDeclaredEncoding declared = DeclaredEncoding(text);
    const std::string found = bigEndian ? "big-endian UTF-16" : "little-endian UTF-16";
    if (!declared.present) {
        // A byte-order mark is enough on its own; without one the declaration has to confirm what
        // the first bytes suggest.
        if (marked) return text;
        throw TXmlSyntaxError(
            1, 1, "The document is " + found + " without a byte-order mark and without a declared encoding.");
    }
    const TUnicodeForm form = FormOf(declared.name);
    const TUnicodeForm order = bigEndian ? TUnicodeForm::Utf16Big : TUnicodeForm::Utf16Little;
    if (form != TUnicodeForm::Utf16 && form != order)
        RefuseDeclared(declared, marked ? "The byte-order mark says " + found : "The document is " + found);
    return text;
}

}  // namespace

// Tries the byte-order marks first, then "<?" written as unmarked UTF-16, and last the declaration
// read as 8-bit text. Each mark is skipped through the start index, so it does not reach the
// returned text.
std::wstring DecodeXmlBytes(const std::string& bytes) {
    if (StartsWithBytes(bytes, "\xEF\xBB\xBF")) {
        std::wstring text = DecodeWithCodePage(bytes, 3, "");
        const TDeclaredEncoding declared = DeclaredEncoding(text);
        if (declared.present && FormOf(declared.name) != TUnicodeForm::Utf8)
            RefuseDeclared(declared, "The byte-order mark says UTF-8");
        return text;
    }
    if (StartsWithBytes(bytes, "\xFF\xFE")) return CheckedUtf16(bytes, 2, false, true);
    if (StartsWithBytes(bytes, "\xFE\xFF")) return CheckedUtf16(bytes, 2, true, true);
    // The length is given because the literal holds NUL bytes. Without it the view would end at
    // the first NUL, and the big-endian pattern below would be empty and match every document.
    if (StartsWithBytes(bytes, std::string_view("<\0?\0", 4))) return CheckedUtf16(bytes, 0, false, false);
    if (StartsWithBytes(bytes, std::string_view("\0<\0?", 4))) return CheckedUtf16(bytes, 0, true, false);
    const TDeclaredEncoding declared = DeclaredEncodingOfBytes(bytes);
    if (!declared.present) return DecodeWithCodePage(bytes, 0, "");
    const TUnicodeForm form = FormOf(declared.name);
    // Bytes that begin as UTF-16 have been handled above, so a declaration naming it here
    // contradicts the document.
    if (form == TUnicodeForm::Utf16 || form == TUnicodeForm::Utf16Little || form == TUnicodeForm::Utf16Big)
        throw TXmlSyntaxError(declared.line, declared.column, "The document says it is UTF-16, but its bytes are not.");
    return DecodeWithCodePage(bytes, 0, form == TUnicodeForm::Utf8 ? "" : declared.name);
}

}  // namespace tarvo
