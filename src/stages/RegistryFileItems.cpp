/*
 * Lists the keys and values a registry file writes, in file order. The text is first brought to
 * 8-bit characters and then read in one pass that remembers the key under which value lines stand.
 * Helper functions parse a value line and answer none when it writes nothing, so removals and
 * unreadable lines yield no item.
 */
#include "stages/RegistryFileItems.h"

#include "base/TextUtils.h"

namespace tarvo {
namespace {

std::string EightBitText(const std::string& bytes) {
    // Only text that starts with FF FE is converted, low byte first: 41 00 gives 0x0041, an A. The
    // halving drops an odd last byte.
    if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE') return bytes;
    std::wstring wide((bytes.size() - 2) / 2, L'\0');
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                       static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
    return FromWide(wide);
}

// A quoted name with \\ and \" inside; none when the quote does not close.
std::optional<std::string> QuotedName(const std::string& line, std::string::size_type& position) {
    std::string name;
    // Starts behind the opening quote and leaves position just behind the closing one: "a\"b"=1
    // gives the name a"b and position 6, the equals sign.
    for (position = 1; position < line.size(); ++position) {
        if (line[position] == '"') {
            ++position;
            return name;
        }
        if (line[position] == '\\' && position + 1 < line.size()) ++position;
        name += line[position];
    }
    return std::nullopt;
}

// The value's name when the line writes one; none for anything else.
std::optional<std::string> WrittenValueName(const std::string& line) {
    std::string::size_type position = 1;
    std::optional<std::string> name;
    if (StartsWith(line, "@"))
        name = std::string();
    else if (StartsWith(line, "\""))
        name = QuotedName(line, position);
    if (!name) return std::nullopt;
    const std::string rest = Trim(line.substr(position));
    // The first character left must be the equals sign, and a lone minus behind it is a removal.
    if (rest.empty() || rest[0] != '=' || Trim(rest.substr(1)) == "-") return std::nullopt;
    return name;
}

}  // namespace

std::vector<TRegistryFileItem> RegistryFileItems(const std::string& text) {
    std::vector<TRegistryFileItem> items;
    std::string key;  // empty after a removed key
    bool continued = false;
    const std::string content = EightBitText(text);
    std::string::size_type start = 0;
    while (start < content.size()) {
        std::string::size_type end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) end = content.size();
        const std::string line = Trim(content.substr(start, end - start));
        start = end + 1;
        const bool continuation = continued;
        continued = !line.empty() && line.back() == '\\';
        if (continuation || line.empty()) continue;
        if (line[0] == '[') {
            // The last bracket closes the heading, so [HKEY_CURRENT_USER\a]b] keeps a]b whole. A
            // heading without one empties the key, and value lines are then skipped until the next
            // usable heading.
            const std::string::size_type close = line.rfind(']');
            key =
                close == std::string::npos || StartsWith(line, "[-") ? std::string() : Trim(line.substr(1, close - 1));
            if (!key.empty()) items.push_back({key, std::nullopt});
        } else if (!key.empty()) {
            if (const auto name = WrittenValueName(line)) items.push_back({key, *name});
        }
    }
    return items;
}

}  // namespace tarvo
