/*
 * Gives callers a walkable view of a parsed XML tree and turns syntax errors into settings errors
 * that tell line and column. A load function has the text parsed into a tree owned by a shared
 * pointer, and Root hands out the first TXmlNode. Each node holds that owner, a raw pointer into
 * the tree and its path, and passes the owner on to the nodes it returns. Copies of a node thus
 * see the same data, including elements appended later. Names and values are stored wide and
 * converted at the interface.
 */
#include "xml/XmlDocument.h"

#include <map>

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"

namespace tarvo {
namespace {

using TKind = TXmlNodeData::TKind;

template <typename Parse>
std::shared_ptr<TXmlNodeData> Parsed(const Parse& parse) {
    try {
        return parse();
    } catch (const TXmlSyntaxError& e) {
        throw ESettingsError("Line " + std::to_string(e.Line()) + ", column " + std::to_string(e.Column()) + ": " +
                             e.what());
    }
}

// The name Name() tells, compared without converting the node's own: a walk
// of a whole tree looks at every node.
bool IsNamed(const TXmlNodeData& node, const std::wstring& name) {
    switch (node.kind) {
        case TKind::Text:
            return name == L"#text";
        case TKind::CData:
            return name == L"#cdata-section";
        case TKind::Element:
            break;
    }
    return node.name == name;
}

// Searches depth first and stops at the first match; the starting node itself is not tested. It
// recurses once per level, which the parser's depth limit keeps small for a parsed tree.
bool AnyDescendantNamed(const TXmlNodeData& node, const std::wstring& name) {
    for (const auto& child : node.children)
        if (IsNamed(*child, name) || AnyDescendantNamed(*child, name)) return true;
    return false;
}

}  // namespace

std::string TXmlNode::Name() const {
    switch (node_->kind) {
        case TKind::Text:
            return "#text";
        case TKind::CData:
            return "#cdata-section";
        case TKind::Element:
            break;
    }
    return FromWide(node_->name);
}

bool TXmlNode::IsElement() const { return node_->kind == TKind::Element; }

bool TXmlNode::HasChildNodes() const { return !node_->children.empty(); }

bool TXmlNode::HasDescendant(const std::string& name) const { return AnyDescendantNamed(*node_, ToWide(name)); }

// Text has no step of its own and gets the parent's path. The loop goes on past the child because
// a later namesake decides whether the first one needs "[1]": with two "file" children the first
// is "file[1]", with one it is just "file".
std::string TXmlNode::ChildPath(const TXmlNodeData& child) const {
    if (child.kind != TKind::Element) return path_;
    int position = 0;
    int namesakes = 0;
    for (const auto& sibling : node_->children) {
        if (sibling->kind != TKind::Element || sibling->name != child.name) continue;
        ++namesakes;
        if (sibling.get() == &child) position = namesakes;
    }
    return StepPath(child.name, namesakes > 1 ? position : 0);
}

std::string TXmlNode::StepPath(const std::wstring& name, int position) const {
    std::string step = FromWide(name);
    if (position > 0) step += "[" + std::to_string(position) + "]";
    // The root's own name is free, so paths start below it.
    if (node_ == owner_.get()) return step;
    return path_ + "/" + step;
}

std::string TXmlNode::Where() const {
    std::string where = "Line " + std::to_string(Line()) + ", column " + std::to_string(Column());
    if (!path_.empty()) where += ", " + path_;
    return where;
}

ESettingsError SettingsErrorAt(const TXmlNode& node, const std::string& message) {
    return ESettingsError(node.Where() + ": " + message);
}

// The positions among namesakes in two passes: a product may list thousands of
// files, and counting each one's namesakes again made reading it quadratic.
std::vector<TXmlNode> TXmlNode::ChildNodes() const {
    std::map<std::wstring, int> namesakes;
    for (const auto& child : node_->children)
        if (child->kind == TKind::Element) ++namesakes[child->name];
    std::map<std::wstring, int> seen;
    std::vector<TXmlNode> result;
    result.reserve(node_->children.size());
    for (const auto& child : node_->children) {
        if (child->kind != TKind::Element) {
            // Pieces of text carry their parent's path, as in ChildPath.
            result.emplace_back(owner_, child.get(), path_);
            continue;
        }
        // For the children a, b, a the first pass counted a twice and b once, so the paths end in
        // "a[1]", "b" and "a[2]".
        const int position = ++seen[child->name];
        result.emplace_back(owner_, child.get(), StepPath(child->name, namesakes[child->name] > 1 ? position : 0));
    }
    return result;
}

std::optional<TXmlNode> TXmlNode::ChildElement(const std::string& name) const {
    const std::wstring wideName = ToWide(name);
    for (const auto& child : node_->children)
        if (child->kind == TKind::Element && child->name == wideName)
            return TXmlNode(owner_, child.get(), ChildPath(*child));
    return std::nullopt;
}

// Adds to the shared tree, so every node of this document sees the new element. Nodes handed out
// earlier stay usable, but keep the path they were given: a lone "file" is not renamed "file[1]"
// when a second one is appended.
TXmlNode TXmlNode::AppendElement(const std::string& name) {
    auto element = std::make_unique<TXmlNodeData>();
    element->name = ToWide(name);
    element->line = node_->line;
    element->column = node_->column;
    node_->children.push_back(std::move(element));
    return TXmlNode(owner_, node_->children.back().get(), ChildPath(*node_->children.back()));
}

TXmlNode TXmlNode::ChildElementOrAdd(const std::string& name) {
    if (auto child = ChildElement(name)) return *child;
    return AppendElement(name);
}

// No children gives an empty text, and a single text or CDATA piece gives its value. Text beside a
// CDATA section makes two pieces and raises the error.
std::wstring TXmlNode::WideText() const {
    const auto& children = node_->children;
    if (children.empty()) return {};
    if (children.size() > 1 || children.front()->kind == TKind::Element)
        throw SettingsErrorAt(*this, "The element \"" + Name() + "\" holds more than plain text");
    return children.front()->value;
}

std::string TXmlNode::Text() const { return FromWide(WideText()); }

// An attribute that is absent gives nullopt, one written as a="" gives an empty string, and a
// piece of text has none.
std::optional<std::string> TXmlNode::Attribute(const std::string& name) const {
    if (!IsElement()) return std::nullopt;
    const std::wstring wideName = ToWide(name);
    for (const auto& [attribute, value] : node_->attributes)
        if (attribute == wideName) return FromWide(value);
    return std::nullopt;
}

TXmlDocument TXmlDocument::LoadFromFile(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) throw ESettingsError("Unable to read " + path);
    TXmlDocument result;
    // Decoding runs inside Parsed as well, so a TXmlSyntaxError about the encoding is reported in
    // the same way as one from the parser.
    result.root_ = Parsed([&] { return ParseXml(DecodeXmlBytes(*bytes)); });
    return result;
}

// The text is already decoded, so an encoding named in its declaration is checked for its form but
// converts nothing.
TXmlDocument TXmlDocument::LoadFromText(const std::wstring& text) {
    TXmlDocument result;
    result.root_ = Parsed([&] { return ParseXml(text); });
    return result;
}

// The root's path is empty. The node shares ownership, so it may outlive the document object.
TXmlNode TXmlDocument::Root() const { return TXmlNode(root_, root_.get()); }

}  // namespace tarvo
