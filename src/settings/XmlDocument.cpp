/*
 * Wraps MSXML's document and nodes so that callers get strings, optionals and exceptions instead
 * of BSTRs, VARIANTs and HRESULTs. Loading creates the engine, parses, turns a failure into an
 * error with its place, and then strips comments, processing instructions and layout whitespace
 * from the tree. The node methods rely on that stripping: WideText accepts a single text piece,
 * which holds only once texts split by a comment have been joined again. Nodes refer to the live
 * tree, so an element appended through one is written by a later SaveToFile.
 */
#include "settings/XmlDocument.h"

#include <algorithm>

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "settings/XmlErrorPlace.h"

namespace tarvo {
namespace {

const char* const kXmlEngineUnusable = "unable to load xml file";

// Takes ownership: the text is freed here and the caller must not use it again. Null gives an
// empty string. The length comes from SysStringLen, so embedded zero characters do not cut the
// text short.
std::string TakeBstr(BSTR text) {
    std::string result = text ? FromWide(std::wstring(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return result;
}

// The variant borrows the BSTR. It must not be cleared with VariantClear while the BSTR has
// another owner, and that owner must outlive the call the variant is passed to.
VARIANT StringVariant(BSTR text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = text;
    return v;
}

bool IsTextPiece(DOMNodeType type) { return type == NODE_TEXT || type == NODE_CDATA_SECTION; }

DOMNodeType NodeType(IXMLDOMNode* node) {
    DOMNodeType type = NODE_INVALID;
    node->get_nodeType(&type);
    return type;
}

// Nodes without a value, such as elements, give a variant that is not a string, and so an empty
// text.
std::wstring NodeValue(IXMLDOMNode* node) {
    VARIANT value;
    VariantInit(&value);
    node->get_nodeValue(&value);
    std::wstring text = value.vt == VT_BSTR && value.bstrVal ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal))
                                                             : std::wstring();
    VariantClear(&value);
    return text;
}

void RemoveChild(IXMLDOMNode* parent, IXMLDOMNode* child) {
    TComPtr<IXMLDOMNode> removed;
    parent->removeChild(child, removed.receive());
}

// CDATA sections are not matched, so blanks written inside one survive as content.
bool IsWhitespaceText(IXMLDOMNode* node) {
    return NodeType(node) == NODE_TEXT && NodeValue(node).find_first_not_of(L" \t\r\n") == std::wstring::npos;
}

// Two texts side by side become one, as they were before a comment between them went.
void JoinAdjacentTexts(IXMLDOMNode* node) {
    TComPtr<IXMLDOMNode> child;
    node->get_firstChild(child.receive());
    while (child) {
        TComPtr<IXMLDOMNode> next;
        child->get_nextSibling(next.receive());
        // CDATA is left apart: text next to a CDATA section stays two pieces, and WideText then
        // refuses the element.
        if (next && NodeType(child.get()) == NODE_TEXT && NodeType(next.get()) == NODE_TEXT) {
            TBstr joined((NodeValue(child.get()) + NodeValue(next.get())).c_str());
            child->put_nodeValue(StringVariant(joined.get()));
            RemoveChild(node, next.get());
            // Child stays where it is, since the text after the removed one may have to be joined
            // as well: "a", "b", "c" become "ab", then "abc".
            continue;
        }
        child = std::move(next);
    }
}

bool IsComment(IXMLDOMNode* node) {
    const DOMNodeType type = NodeType(node);
    return type == NODE_COMMENT || type == NODE_PROCESSING_INSTRUCTION;
}

// Removes the children that drop picks, at every depth; texts left side by side
// join up again.
void Prune(IXMLDOMNode* node, bool (*drop)(IXMLDOMNode*)) {
    TComPtr<IXMLDOMNode> child;
    node->get_firstChild(child.receive());
    while (child) {
        // Fetched before the removal, because a removed node no longer has a next sibling.
        TComPtr<IXMLDOMNode> next;
        child->get_nextSibling(next.receive());
        if (drop(child.get()))
            RemoveChild(node, child.get());
        else
            Prune(child.get(), drop);
        child = std::move(next);
    }
    JoinAdjacentTexts(node);
}

// Comments and processing instructions tell the engine nothing, wherever they
// stand. The document is loaded with all whitespace kept, so that element texts
// arrive unchanged (Wine's msxml3 drops a trailing line break otherwise); the
// layout between elements is no content either.
void DropNonContent(IXMLDOMNode* document) {
    // The comments must go first. In "a", comment, blank, comment, "b" the blank is a text node of
    // its own; this pass joins the three texts to "a b". With the whitespace pass first, the blank
    // would be lost and "ab" would remain.
    Prune(document, IsComment);
    Prune(document, IsWhitespaceText);
}

// A byte array variant for the engine's load; the engine finds the encoding itself.
class TByteArray {
public:
    explicit TByteArray(const std::string& bytes) {
        VariantInit(&variant_);
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
        if (!array) throw EXMLEngineError(kXmlEngineUnusable);
        void* data = nullptr;
        if (SUCCEEDED(SafeArrayAccessData(array, &data))) {
            std::copy(bytes.begin(), bytes.end(), static_cast<char*>(data));
            SafeArrayUnaccessData(array);
        }
        // From here on the variant owns the array, and VariantClear in the destructor frees it.
        // Copying is forbidden because two owners would free the same array twice.
        variant_.vt = VT_ARRAY | VT_UI1;
        variant_.parray = array;
    }
    ~TByteArray() { VariantClear(&variant_); }
    TByteArray(const TByteArray&) = delete;
    TByteArray& operator=(const TByteArray&) = delete;
    const VARIANT& variant() const { return variant_; }

private:
    VARIANT variant_;
};

// A file that cannot be read is reported as a settings error, apart from the engine errors that
// the loading itself raises.
std::string ReadDocumentBytes(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) throw ESettingsError("Unable to read " + path);
    return *bytes;
}

}  // namespace

std::string TXmlNode::Name() const {
    BSTR name = nullptr;
    node_->get_nodeName(&name);
    return TakeBstr(name);
}

bool TXmlNode::IsElement() const {
    DOMNodeType type = NODE_INVALID;
    node_->get_nodeType(&type);
    return type == NODE_ELEMENT;
}

bool TXmlNode::HasChildNodes() const {
    VARIANT_BOOL has = VARIANT_FALSE;
    node_->hasChildNodes(&has);
    return has == VARIANT_TRUE;
}

// The list is complete before it is returned, so a caller can add children while walking it
// without disturbing the walk.
std::vector<TXmlNode> TXmlNode::ChildNodes() const {
    std::vector<TXmlNode> result;
    TComPtr<IXMLDOMNode> child;
    node_->get_firstChild(child.receive());
    while (child) {
        result.emplace_back(child);
        TComPtr<IXMLDOMNode> next;
        child->get_nextSibling(next.receive());
        child = std::move(next);
    }
    return result;
}

std::optional<TXmlNode> TXmlNode::ChildElement(const std::string& name) const {
    for (auto& child : ChildNodes()) {
        // The type is tested as well as the name, because other kinds of node have names too, such
        // as "#text". The comparison is case-sensitive.
        if (child.IsElement() && child.Name() == name) return child;
    }
    return std::nullopt;
}

TXmlNode TXmlNode::AppendElement(const std::string& name) {
    TComPtr<IXMLDOMDocument> document;
    // An element must be created by the document it will stand in. For the document node itself
    // there is no owner document, and the call ends in the exception below.
    node_->get_ownerDocument(document.receive());
    if (!document) throw EXMLEngineError(kXmlEngineUnusable);
    TComPtr<IXMLDOMElement> element;
    TBstr wideName(ToWide(name).c_str());
    if (FAILED(document->createElement(wideName.get(), element.receive())))
        throw EXMLEngineError(kXmlEngineUnusable);
    TComPtr<IXMLDOMNode> appended;
    if (FAILED(node_->appendChild(element.get(), appended.receive())))
        throw EXMLEngineError(kXmlEngineUnusable);
    return TXmlNode(appended);
}

TXmlNode TXmlNode::ChildElementOrAdd(const std::string& name) {
    if (auto child = ChildElement(name)) return *child;
    return AppendElement(name);
}

std::wstring TXmlNode::WideText() const {
    const auto children = ChildNodes();
    // An element that is empty, newly added or held nothing but layout whitespace has no children
    // left after loading, and reads as empty text.
    if (children.empty()) return {};
    if (children.size() > 1 || !IsTextPiece(NodeType(children.front().node_.get())))
        throw ESettingsError("The element \"" + Name() + "\" holds more than plain text");
    return NodeValue(children.front().node_.get());
}

std::string TXmlNode::Text() const { return FromWide(WideText()); }

std::optional<std::string> TXmlNode::Attribute(const std::string& name) const {
    TComPtr<IXMLDOMElement> element;
    if (FAILED(node_->QueryInterface(IID_IXMLDOMElement, element.receiveVoid())) || !element)
        return std::nullopt;
    TBstr wideName(ToWide(name).c_str());
    VARIANT value;
    VariantInit(&value);
    // For a missing attribute MSXML answers S_FALSE, which SUCCEEDED would let through; the
    // comparison with S_OK tells it from an attribute that is present but empty.
    if (element->getAttribute(wideName.get(), &value) != S_OK || value.vt != VT_BSTR) {
        VariantClear(&value);
        return std::nullopt;
    }
    std::string text = FromWide(std::wstring(value.bstrVal, SysStringLen(value.bstrVal)));
    VariantClear(&value);
    return text;
}

TComPtr<IXMLDOMDocument> TXmlDocument::CreateEngine() {
    CLSID engineClass;
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &engineClass))) throw EXMLEngineError(kXmlEngineUnusable);
    TComPtr<IXMLDOMDocument> document;
    if (FAILED(CoCreateInstance(engineClass, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                document.receiveVoid())) ||
        !document)
        throw EXMLEngineError(kXmlEngineUnusable);
    // With async off, load returns after parsing has ended, so its result and the tree can be used
    // at once.
    document->put_async(VARIANT_FALSE);
    document->put_validateOnParse(VARIANT_FALSE);
    document->put_resolveExternals(VARIANT_FALSE);
    // Has to be set before loading, since the parser drops the whitespace while it reads.
    document->put_preserveWhiteSpace(VARIANT_TRUE);
    return document;
}

// Never returns normally. The bytes are those of the document that failed, used to search for the
// place when the engine gives none.
void TXmlDocument::RaiseParseError(IXMLDOMDocument* document, const std::string& bytes) {
    TComPtr<IXMLDOMParseError> error;
    document->get_parseError(error.receive());
    struct {
        std::string reason;
        long line = 0;
        long column = 0;
    } place;
    if (error) {
        BSTR text = nullptr;
        error->get_reason(&text);
        place.reason = Trim(TakeBstr(text));
        error->get_line(&place.line);
        error->get_linepos(&place.column);
    }
    if (place.reason.empty()) throw EXMLEngineError(kXmlEngineUnusable);
    // Lines count from 1, so 0 means that the engine did not say where. If the search finds
    // nothing either, the reason is raised without a place.
    if (place.line <= 0) {
        const auto found = FindXmlErrorPlace(bytes);
        if (!found) throw ESettingsError(place.reason);
        place.line = found->line;
        place.column = found->column;
    }
    throw ESettingsError("Line " + std::to_string(place.line) + ", column " + std::to_string(place.column) + ": " +
                         place.reason);
}

TXmlDocument TXmlDocument::LoadFromFile(const std::string& path) {
    TXmlDocument result;
    result.document_ = CreateEngine();
    // The engine gets the bytes, not the path: it would read a path as a URL and
    // decode "%20" and the like in folder names.
    const std::string bytes = ReadDocumentBytes(path);
    TByteArray array(bytes);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // A malformed document does not make the HRESULT a failure; it shows in loaded. A failed
    // HRESULT is therefore put down to the engine, and loaded to the document.
    if (FAILED(result.document_->load(array.variant(), &loaded))) throw EXMLEngineError(kXmlEngineUnusable);
    if (loaded != VARIANT_TRUE) RaiseParseError(result.document_.get(), bytes);
    DropNonContent(result.document_.get());
    return result;
}

TXmlDocument TXmlDocument::LoadFromText(const std::wstring& text) {
    TXmlDocument result;
    result.document_ = CreateEngine();
    TBstr wideText(text.c_str());
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (FAILED(result.document_->loadXML(wideText.get(), &loaded))) throw EXMLEngineError(kXmlEngineUnusable);
    // The text is turned back into bytes because the search for the error place works on bytes.
    if (loaded != VARIANT_TRUE) RaiseParseError(result.document_.get(), Utf16Bytes(text));
    DropNonContent(result.document_.get());
    return result;
}

TXmlNode TXmlDocument::Root() const {
    TComPtr<IXMLDOMElement> root;
    document_->get_documentElement(root.receive());
    if (!root) throw ESettingsError("The document has no root element");
    TComPtr<IXMLDOMNode> node;
    root->QueryInterface(IID_IXMLDOMNode, node.receiveVoid());
    return TXmlNode(node);
}

// widePath must live until save returns, as target merely borrows its string. What is written is
// the stripped tree, so comments of a loaded document are gone from the saved one.
void TXmlDocument::SaveToFile(const std::string& path) const {
    TBstr widePath(ToWide(path).c_str());
    VARIANT target = StringVariant(widePath.get());
    const HRESULT hr = document_->save(target);
    if (FAILED(hr)) throw ETarvoError("Unable to save " + path);
}

}  // namespace tarvo
