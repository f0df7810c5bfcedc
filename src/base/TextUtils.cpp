/*
 * Folds letter case, searches, replaces and trims text, takes Windows paths apart and joins them,
 * and converts between 8-bit and UTF-16 strings. The comparisons and searches that ignore case go
 * through UpperCase, which keeps the length of a text, so a position found in a folded copy also
 * fits the original. The path helpers work on the characters alone and never ask the disk whether
 * a path exists. The public conversions only choose a code page and leave the work to WidenFrom
 * and NarrowTo. No state is kept between calls, so the functions can be called in any order.
 */
#include "base/TextUtils.h"

#include <windows.h>

#include <vector>

namespace tarvo {

// The parameter is a copy, which the system call changes in place, so the caller's string stays as
// it was. The result has as many bytes as the input; SameText, FindText and ReplaceText depend on
// that.
std::string UpperCase(std::string text) {
    if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::wstring UpperCase(std::wstring text) {
    if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::string LowerCase(std::string text) {
    if (!text.empty()) CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// Comparing the sizes first spares two folded copies, and it cannot reject a match because folding
// keeps the length.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && UpperCase(a) == UpperCase(b);
}

// The result is a byte position in the original text, although the search runs on folded copies. A
// start beyond the end gives npos; an empty needle is found at the start position itself.
std::string::size_type FindText(const std::string& text, const std::string& needle, std::string::size_type from) {
    return UpperCase(text).find(UpperCase(needle), from);
}

// An empty needle counts as contained in any text, because FindText finds it at position 0.
bool ContainsText(const std::string& text, const std::string& needle) {
    return FindText(text, needle) != std::string::npos;
}

std::string ReplaceText(const std::string& text, const std::string& from, const std::string& to) {
    // An empty search text would match at each start without moving it forward, and the loop below
    // would never end.
    if (from.empty()) return text;
    // Matches are looked for in the folded copies, while the pieces between them are cut from the
    // original, so text that is not replaced keeps its case.
    const std::string upperText = UpperCase(text);
    const std::string upperFrom = UpperCase(from);
    std::string result;
    std::string::size_type start = 0;
    for (;;) {
        // With text "a%X%b%x%", from "%x%" and to "1", the hits are at 1 and 5, the pieces kept
        // are "a" and "b", and the result is "a1b1".
        const auto hit = upperText.find(upperFrom, start);
        if (hit == std::string::npos) break;
        result.append(text, start, hit - start);
        result += to;
        // The search goes on behind the match in the original text, never in the result, so a
        // replacement that contains the search text cannot be replaced again or keep the loop
        // running.
        start = hit + from.size();
    }
    // After a match at the very end, start equals the size of the text; append accepts that
    // position and adds nothing.
    result.append(text, start, std::string::npos);
    return result;
}

std::string Trim(const std::string& text) {
    // Blanks and control characters, as the platform's trim does.
    std::string::size_type first = 0;
    // The text kept is the range from first up to but not including last; "  a b " ends with 2 and
    // 5 and gives "a b". The loops stop when the two meet, so a text of blanks alone gives an
    // empty string. The casts to unsigned char matter: with a signed char, bytes from 0x80 up
    // would be negative and accented letters would be trimmed as blanks.
    std::string::size_type last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return text.substr(first, last - first);
}

// Case counts here, unlike in SameText and FindText. A text shorter than the prefix does not
// match, and an empty prefix matches any text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
    if (!path.empty() && path.back() == '\\') return path;
    // An empty path becomes a single backslash, so JoinPath with an empty directory gives a name
    // at the root of the current drive. A forward slash at the end does not count as a delimiter.
    return path + '\\';
}

// Takes off one delimiter at most. "C:\" becomes "C:", which Windows reads as the current
// directory of that drive and not as its root.
std::string ExcludeTrailingPathDelimiter(const std::string& path) {
    if (!path.empty() && path.back() == '\\') return path.substr(0, path.size() - 1);
    return path;
}

// The colon counts as a delimiter so that "C:b.txt" splits into "C:" and "b.txt". ExtractFilePath
// and ExtractFileName both cut here, so their results put together give the path back.
static std::string::size_type LastDelimiter(const std::string& path) { return path.find_last_of("\\:"); }

std::string ExtractFilePath(const std::string& path) {
    const auto cut = LastDelimiter(path);
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string ExtractFileName(const std::string& path) {
    const auto cut = LastDelimiter(path);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string ExtractFileDrive(const std::string& path) {
    // Setting bit 0x20 turns an ASCII capital into its small letter ('C' 0x43 becomes 'c' 0x63),
    // so one range check covers both cases. An empty path gives 0, which is outside the range.
    const char letter = static_cast<char>(path.empty() ? 0 : path[0] | 0x20);
    if (path.size() >= 2 && path[1] == ':' && letter >= 'a' && letter <= 'z') return path.substr(0, 2);
    if (!StartsWith(path, "\\\\")) return {};
    // The server and the share: up to the delimiter after the share's name.
    const auto server = path.find('\\', 2);
    // A server name without a share behind it, or an empty server name, has no drive part.
    if (server == std::string::npos || server == 2) return {};
    const auto share = path.find('\\', server + 1);
    // In "\\srv\pub\a.txt" the delimiters are found at 5 and 9, and the first nine characters,
    // "\\srv\pub", are returned. With nothing behind the share, the whole path is the answer.
    return share == std::string::npos ? path : path.substr(0, share);
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    return IncludeTrailingPathDelimiter(directory) + name;
}

std::string PathBeside(const std::string& directory, const std::string& name) {
    if (name.empty()) return name;
    // A forward slash at the start is accepted as rooted too, although the other path helpers
    // split on the backslash and the colon only.
    const bool rooted = name[0] == '\\' || name[0] == '/';
    // Only the colon in second place is looked at, so a name relative to a drive, such as
    // "C:b.txt", is also returned unjoined.
    const bool withDrive = name.size() > 1 && name[1] == ':';
    return rooted || withDrive ? name : JoinPath(directory, name);
}

namespace {

// Calls the system twice, first without a buffer to learn the size and then to fill a string of
// exactly that size. Because the length is passed, no terminating zero is counted and zeros inside
// the text are converted like other characters. Empty text returns early since the system call
// treats a length of 0 as an error; if the size call fails, its 0 leads to an empty string.
std::wstring WidenFrom(UINT codePage, const std::string& text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// The mirror image of WidenFrom, with the same two calls. The last two arguments have to stay null
// for UTF-8, which the system call otherwise refuses; for the system code page, null means that
// characters it lacks become the system's default character.
std::string NarrowTo(UINT codePage, const std::wstring& text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

}  // namespace

std::wstring ToWide(const std::string& text) { return WidenFrom(CP_ACP, text); }

// This direction can lose characters that the system code page lacks, so ToWide need not give the
// original back. WideToUtf8 has no such gap for well-formed text.
std::string FromWide(const std::wstring& text) { return NarrowTo(CP_ACP, text); }

std::string WideToUtf8(const std::wstring& text) { return NarrowTo(CP_UTF8, text); }

std::wstring Utf8ToWide(const std::string& text) { return WidenFrom(CP_UTF8, text); }

std::string Utf16Bytes(const std::wstring& text) {
    // The mark U+FEFF, low byte first; it is written for an empty text too.
    std::string bytes = "\xFF\xFE";
    // Two bytes for the mark and two for each unit, so three characters of one unit each take 8
    // bytes.
    bytes.reserve(2 + 2 * text.size());
    for (const wchar_t c : text) {
        // The low byte goes first: the euro sign U+20AC becomes AC 20. A wchar_t holds 16 bits on
        // Windows, so a surrogate pair goes out as its two units in order, and no terminating zero
        // is added.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

}  // namespace tarvo
