// The stand-in machine's system calls for the native build: code page 1252 as
// the system code page and UTF-8, the letter case of those characters, a US
// keyboard, "." as the decimal separator and no system message texts.
#include <windows.h>

#include <string>

namespace {

// Code page 1252's characters 0x80 to 0x9F; the unassigned ones stand for themselves.
constexpr char16_t kHigh1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F the byte is already its own character number, so only that stretch needs
// the table: 0x80 becomes 0x20AC, while 0xE9 stays 0xE9.
char16_t From1252(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHigh1252[c - 0x80] : c; }

// The byte of a UTF-16 unit in code page 1252; '?' for one it has not.
char To1252(char16_t unit) {
    // Units 0x80 to 0x9F are left to the table search, which finds just the five unassigned ones
    // there; 0x81 returns as 0x81, but 0x80 ends as '?'.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i)
        if (kHigh1252[i] == unit) return static_cast<char>(0x80 + i);
    return '?';
}

char16_t Upper(char16_t c) {
    // Capitals lie 0x20 below their small letters. 0xF7 is the division sign and has no capital;
    // 0xDF, the sharp s, lies outside the range and stays.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    // These letters break the 0x20 rule: the capital of 0xFF lies beyond Latin-1, and the other
    // three follow directly after theirs. Each result exists in code page 1252, so To1252 never
    // turns a raised letter into '?'.
    if (c == 0xFF) return 0x178;
    if (c == 0x161 || c == 0x153 || c == 0x17E) return c - 1;
    return c;
}

char16_t Lower(char16_t c) {
    // The mirror of Upper; 0xD7 is the multiplication sign. A pair added to one function belongs
    // in the other too.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (c == 0x160 || c == 0x152 || c == 0x17D) return c + 1;
    return c;
}

// The code point at text[at], its length in size; -1 for bytes that are not
// UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
long Utf8CodePoint(const unsigned char* text, int length, int at, int& size) {
    // The caller guarantees that at is below length; this byte is read unchecked.
    const unsigned char lead = text[at];
    size = 1;
    if (lead < 0x80) return lead;
    long value = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    // Tested before the loop so that a sequence cut off at the end of the text is not read past
    // it.
    if (at + size > length) return -1;
    for (int i = 1; i < size; ++i) {
        if ((text[at + i] & 0xC0) != 0x80) return -1;
        // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        value = (value << 6) | (text[at + i] & 0x3F);
    }
    // least is the smallest value that needs this many bytes. C0 AF decodes to 0x2F, below 0x80,
    // and is refused as overlong.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return -1;
    return value;
}

// In strict mode the first bad sequence ends the work with an empty result. Empty input gives the
// same result, so the caller has to look at valid to tell them apart.
std::u16string DecodeUtf8(const unsigned char* text, int length, bool strict, bool& valid) {
    std::u16string units;
    valid = true;
    for (int at = 0; at < length;) {
        int size = 1;
        long value = Utf8CodePoint(text, length, at, size);
        if (value < 0) {
            valid = false;
            if (strict) return {};
            value = 0xFFFD;
        }
        if (value >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, whose
            // upper ten bits give 0xD83D and lower ten 0xDE00.
            value -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(value));
        }
        at += size;
    }
    return units;
}

// Expects a code point up to 0x10FFFF that is no surrogate; EncodeUtf8 sees to that. 0xE9 is
// written as C3 A9.
void AppendUtf8(std::string& text, long value) {
    if (value < 0x80) {
        text += static_cast<char>(value);
    } else if (value < 0x800) {
        text += static_cast<char>(0xC0 | (value >> 6));
        text += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        text += static_cast<char>(0xE0 | (value >> 12));
        text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (value >> 18));
        text += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (value & 0x3F));
    }
}

std::string EncodeUtf8(const wchar_t* wide, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        // wchar_t has 32 bits on Linux but holds one UTF-16 unit here, hence the mask.
        long value = wide[i] & 0xFFFF;
        const bool pair = value >= 0xD800 && value < 0xDC00 && i + 1 < length && (wide[i + 1] & 0xFC00) == 0xDC00;
        // The increment consumes the second half of the pair, so the loop does not meet it again
        // as a lone surrogate. Lone halves become 0xFFFD below.
        if (pair)
            value = 0x10000 + ((value - 0xD800) << 10) + ((wide[++i] & 0xFFFF) - 0xDC00);
        else if (value >= 0xD800 && value <= 0xDFFF)
            value = 0xFFFD;
        AppendUtf8(text, value);
    }
    return text;
}

// Works in place, one unit for one, so the length cannot change and no terminator is needed or
// written.
template <typename Unit, typename Map>
DWORD MapUnits(Unit* text, DWORD length, Map map) {
    for (DWORD i = 0; i < length; ++i) text[i] = static_cast<Unit>(map(text[i]));
    return length;
}

}  // namespace

DWORD CharUpperBuffA(char* text, DWORD length) {
    // The letter case is decided on the UTF-16 unit, not the byte: 0x9A becomes 0x161, then 0x160,
    // and returns as 0x8A.
    return MapUnits(text, length, [](char c) { return To1252(Upper(From1252(static_cast<unsigned char>(c)))); });
}

DWORD CharLowerBuffA(char* text, DWORD length) {
    return MapUnits(text, length, [](char c) { return To1252(Lower(From1252(static_cast<unsigned char>(c)))); });
}

DWORD CharUpperBuffW(wchar_t* text, DWORD length) {
    // Surrogates match no range in Upper, so pairs pass through unchanged.
    return MapUnits(text, length, [](wchar_t c) { return Upper(static_cast<char16_t>(c)); });
}

BOOL IsValidCodePage(UINT codePage) { return codePage == 1252 || codePage == CP_UTF8 || codePage == 20127; }

// The length is a plain count: -1 does not mean "up to the terminator" but yields 0. Callers ask
// with room 0 for the number of units, then call again with a buffer. 0 also stands for an unknown
// code page, invalid bytes in strict mode or too little room.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, wchar_t* wide, int room) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::u16string units;
    if (codePage == CP_UTF8) {
        bool valid = true;
        units = DecodeUtf8(bytes, length, (flags & MB_ERR_INVALID_CHARS) != 0, valid);
        if (!valid && (flags & MB_ERR_INVALID_CHARS)) return 0;
    } else if (codePage == CP_ACP || codePage == 1252 || codePage == 20127) {
        for (int i = 0; i < length; ++i) units.push_back(codePage == 20127 ? bytes[i] & 0x7F : From1252(bytes[i]));
    } else {
        return 0;
    }
    if (room == 0) return static_cast<int>(units.size());
    // Checked before the copy, so a buffer that is too small is left untouched. No terminator is
    // added to a full result either.
    if (room < static_cast<int>(units.size())) return 0;
    for (size_t i = 0; i < units.size(); ++i) wide[i] = units[i];
    return static_cast<int>(units.size());
}

int WideCharToMultiByte(UINT codePage, DWORD, const wchar_t* wide, int length, char* text, int room, const char*,
                        BOOL*) {
    std::string bytes;
    if (codePage == CP_UTF8) {
        bytes = EncodeUtf8(wide, length);
    } else {
        // Every code page but UTF-8 is written as 1252, with '?' for what it lacks. The caller's
        // default character and BOOL pointer are not used.
        for (int i = 0; i < length; ++i) bytes += To1252(static_cast<char16_t>(wide[i]));
    }
    if (room == 0) return static_cast<int>(bytes.size());
    if (room < static_cast<int>(bytes.size())) return 0;
    bytes.copy(text, bytes.size());
    return static_cast<int>(bytes.size());
}

// A US keyboard: the key in the low byte, 1 (Shift) in the high byte.
SHORT VkKeyScanA(char c) {
    // plain, shifted and keys run in parallel, so an entry has to be added to all three at the
    // same index. '?' is at 5 in shifted, keys[5] is 0xBF, and the answer is 0x1BF.
    static const std::string plain = ";=,-./`[\\]'";
    static const std::string shifted = ":+<_>?~{|}\"";
    static const BYTE keys[] = {0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE};
    // The index is the digit whose key carries the sign: '%' is at 5 and gives 0x135.
    static const std::string shiftedDigits = ")!@#$%^&*(";
    if (c >= 'a' && c <= 'z') return static_cast<SHORT>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<SHORT>(0x100 | c);
    // For these characters the key's number equals the character's code, so c is the answer as it
    // stands.
    if ((c >= '0' && c <= '9') || c == ' ' || c == '\b' || c == '\t' || c == '\r' || c == 0x1B) return c;
    // The key of '\r' (0x0D) with 2, Ctrl, in the high byte.
    if (c == '\n') return 0x20D;
    if (const auto at = plain.find(c); at != std::string::npos) return keys[at];
    if (const auto at = shifted.find(c); at != std::string::npos) return static_cast<SHORT>(0x100 | keys[at]);
    if (const auto at = shiftedDigits.find(c); at != std::string::npos) return static_cast<SHORT>(0x100 | ('0' + at));
    // No key types the character; both bytes are then 0xFF.
    return -1;
}

int GetLocaleInfoA(LCID, LCTYPE type, char* data, int room) {
    // The answer counts the terminator, so two characters must fit. Asking for the size with room
    // 0 gives 0 as well.
    if (type != LOCALE_SDECIMAL || room < 2) return 0;
    data[0] = '.', data[1] = '\0';
    return 2;
}

// 0 means that no text was found. The buffer is not written, so a caller that passes a pointer to
// be filled has to set it beforehand.
DWORD FormatMessageA(DWORD, const void*, DWORD, DWORD, char*, DWORD, void*) { return 0; }

// Nothing here allocates such memory, so there is nothing to release; null is the answer for
// success.
HLOCAL LocalFree(HLOCAL) { return nullptr; }
