/*
 * Turns a member's name into a relative path, or refuses it whole as soon as one part between
 * backslashes is not a plain file name.
 */
#include "launcher/MemberNames.h"

#include <cwctype>
#include <string_view>

namespace tarvo::launcher {
namespace {

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices in every folder, also
// with an extension.
bool IsDeviceName(const std::wstring& part) {
    // The stem ends at the first dot, so nul.tar.gz is refused as NUL.
    std::wstring stem = part.substr(0, part.find(L'.'));
    for (auto& c : stem) c = static_cast<wchar_t>(std::towupper(c));
    if (stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL") return true;
    return stem.size() == 4 && (stem.compare(0, 3, L"COM") == 0 || stem.compare(0, 3, L"LPT") == 0) &&
           stem[3] >= L'1' && stem[3] <= L'9';
}

bool IsPlainPart(const std::wstring& part) {
    if (part.empty() || part.back() == L'.' || part.back() == L' ') return false;
    for (const wchar_t c : part)
        if (c < 32 || std::wstring_view(L"<>:\"|?*").find(c) != std::wstring_view::npos) return false;
    return !IsDeviceName(part);
}

}  // namespace

std::optional<std::wstring> MemberPathInFolder(std::wstring name) {
    for (auto& c : name)
        if (c == L'/') c = L'\\';
    if (name.empty() || name.front() == L'\\') return std::nullopt;
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find(L'\\', start);
        // For a\b the parts are "a" (start 0, end 1) and "b" (start 2, end npos, where the huge
        // count simply reaches the end). A trailing backslash leaves an empty last part, which is
        // refused.
        if (!IsPlainPart(name.substr(start, end - start))) return std::nullopt;
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return name;
}

}  // namespace tarvo::launcher
