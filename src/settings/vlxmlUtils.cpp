#include "settings/vlxmlUtils.h"

#include <cerrno>
#include <cstdlib>

#include "engine/TarvoErrors.h"
#include "engine/TextUtils.h"

namespace tarvo {

// The node's own name is not compared, only the names below it.
bool HasDescendant(const TXmlNode& node, const std::string& name) {
    if (!node.HasChildNodes()) return false;
    for (const auto& child : node.ChildNodes()) {
        if (child.HasChildNodes() && HasDescendant(child, name)) return true;
        if (child.Name() == name) return true;
    }
    return false;
}

std::string ChildText(TXmlNode& node, const std::string& name) {
    // A node that is no element (a comment, say) has no children to read.
    if (!node.IsElement()) return {};
    // A missing child counts as present and empty from here on.
    return node.ChildElementOrAdd(name).Text();
}

bool ChildBool(TXmlNode& node, const std::string& name) { return TextToBool(ChildText(node, name)); }

int32_t ChildInt(TXmlNode& node, const std::string& name) { return TextToInt(ChildText(node, name)); }

std::string ReadChildString(TXmlNode& node, const std::string& name, const std::string& defaultValue) {
    return HasDescendant(node, name) ? ChildText(node, name) : defaultValue;
}

bool ReadChildBool(TXmlNode& node, const std::string& name, bool defaultValue) {
    return HasDescendant(node, name) ? ChildBool(node, name) : defaultValue;
}

// The default stands in only for an absent name; an element that is there but empty raises.
int32_t ReadChildInt(TXmlNode& node, const std::string& name, int32_t defaultValue) {
    return HasDescendant(node, name) ? ChildInt(node, name) : defaultValue;
}

static bool TryTextToInt(const std::string& text, int32_t& value) {
    if (text.empty()) return false;
    std::string::size_type i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return false;
    for (auto j = i; j < text.size(); ++j) {
        if (text[j] < '0' || text[j] > '9') return false;
    }
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

int32_t TextToInt(const std::string& text) {
    int32_t value = 0;
    if (!TryTextToInt(text, value)) throw ESettingsError("'" + text + "' is not a valid integer value");
    return value;
}

bool TextToBool(const std::string& text) {
    if (SameText(text, "true")) return true;
    if (SameText(text, "false")) return false;
    int32_t number = 0;
    if (TryTextToInt(text, number)) return number != 0;
    throw ESettingsError("'" + text + "' is not a valid boolean value");
}

}  // namespace tarvo
