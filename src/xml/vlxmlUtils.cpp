#include "xml/vlxmlUtils.h"

#include <cerrno>
#include <cstdlib>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"

namespace tarvo {

bool HasDescendant(const TXmlNode& node, const std::string& name) { return node.HasDescendant(name); }

std::string ChildText(TXmlNode& node, const std::string& name) {
    // A node that is no element (a comment, say) has no children to read.
    if (!node.IsElement()) return {};
    // A missing child counts as present and empty from here on.
    return node.ChildElementOrAdd(name).Text();
}

namespace {

// A value that does not convert is told with the element it stands in.
template <typename Convert>
auto ConvertChild(TXmlNode& node, const std::string& name, const Convert& convert) {
    if (!node.IsElement()) return convert(std::string());
    TXmlNode child = node.ChildElementOrAdd(name);
    const std::string text = child.Text();
    try {
        return convert(text);
    } catch (const ESettingsError& e) {
        throw SettingsErrorAt(child, e.what());
    }
}

}  // namespace

bool ChildBool(TXmlNode& node, const std::string& name) { return ConvertChild(node, name, TextToBool); }

int32_t ChildInt(TXmlNode& node, const std::string& name) { return ConvertChild(node, name, TextToInt); }

std::string ReadChildString(TXmlNode& node, const std::string& name, const std::string& defaultValue) {
    return HasDescendant(node, name) ? ChildText(node, name) : defaultValue;
}

std::string ReadChildDisplayText(TXmlNode& node, const std::string& name, const std::string& defaultValue) {
    if (!HasDescendant(node, name)) return defaultValue;
    if (!node.IsElement()) return {};
    return WideToUtf8(node.ChildElementOrAdd(name).WideText());
}

bool ReadChildBool(TXmlNode& node, const std::string& name, bool defaultValue) {
    return HasDescendant(node, name) ? ChildBool(node, name) : defaultValue;
}

int32_t ReadChildInt(TXmlNode& node, const std::string& name, int32_t defaultValue) {
    return HasDescendant(node, name) ? ChildInt(node, name) : defaultValue;
}

namespace {

// An optional sign and at least one decimal digit, nothing else.
bool IsWholeNumber(const std::string& text) {
    const std::string::size_type first = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (first == text.size()) return false;
    for (auto i = first; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

bool TryTextToInt(const std::string& text, int32_t& value) {
    if (!IsWholeNumber(text)) return false;
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

}  // namespace

int32_t TextToInt(const std::string& text) {
    int32_t value = 0;
    if (!TryTextToInt(text, value)) throw ESettingsError("'" + text + "' is not a valid integer value");
    return value;
}

bool TextToBool(const std::string& text) {
    if (SameText(text, "true")) return true;
    if (SameText(text, "false")) return false;
    // Any number counts, however long: only zero is false.
    if (IsWholeNumber(text)) return text.find_first_not_of("+-0") != std::string::npos;
    throw ESettingsError("'" + text + "' is not a valid boolean value");
}

}  // namespace tarvo
