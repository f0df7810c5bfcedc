/*
 * Parses XML text into a tree of TXmlNodeData, or throws TXmlSyntaxError with line and column at
 * the first rule found broken. ParseXml makes a parser for one text, and Document runs it: line
 * ends are unified, all characters checked, then the declaration, the single root element and the
 * comments and instructions around it are read. The reading methods share the cursor pos_; each
 * starts at its construct and leaves the cursor just past it. Document types are refused, so only
 * the five predefined entities and character references are resolved.
 */
#include "xml/XmlParser.h"

#include <cwchar>
#include <unordered_set>

#include "xml/XmlPlatform.h"

namespace tarvo {
namespace {

bool IsXmlSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

// The name characters of XML 1.0, fifth edition, by code point.
bool IsNameStart(unsigned long c) {
    // Takes whole code points, so surrogate pairs must be joined first, as CodePointAt does. A
    // colon counts as an ordinary name character: prefixes are not interpreted and stay part of
    // the name.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

// These extra characters may continue a name but not begin one: "a1" is a name, "1a" is not.
bool IsNameChar(unsigned long c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

bool IsHighSurrogate(unsigned long c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(unsigned long c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Applied both to characters standing in the document and to those written as references.
// Surrogates, 0xFFFE, 0xFFFF and the control characters other than tab, line feed and carriage
// return fall outside the ranges.
bool IsXmlChar(unsigned long c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Every line end as "\n", as the reader of a document sees it.
std::wstring WithNewlineLineEnds(const std::wstring& text) {
    std::wstring result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // "a\r\nb\rc" becomes "a\nb\nc". As this happens before parsing, a carriage return written
        // as "&#13;" is resolved later and survives.
        if (text[i] != L'\r') {
            result.push_back(text[i]);
            continue;
        }
        result.push_back(L'\n');
        if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    }
    return result;
}

std::string Quoted(const std::wstring& name) { return "\"" + XmlMessageText(name) + "\""; }

// A processing instruction may not be named "xml" in any letter case: that name
// is the declaration's.
bool IsXmlInAnyCase(const std::wstring& name) {
    // The capital is derived from the small letter, so the second argument must be a small letter.
    const auto is = [](wchar_t c, wchar_t small) { return c == small || c == small - L'a' + L'A'; };
    return name.size() == 3 && is(name[0], L'x') && is(name[1], L'm') && is(name[2], L'l');
}

// "1.0" and "1.10" pass; "1." fails for want of a digit and "2.0" for its beginning.
bool IsVersionNumber(const std::wstring& value) {
    return value.size() > 2 && value.compare(0, 2, L"1.") == 0 &&
           value.find_first_not_of(L"0123456789", 2) == std::wstring::npos;
}

// Checks only the form of the name, a letter followed by letters, digits, '.', '_' or '-'. Whether
// the encoding is known does not matter here: "utf-8" passes, "8859-1" does not.
bool IsEncodingName(const std::wstring& value) {
    const auto isLetter = [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); };
    if (value.empty() || !isLetter(value[0])) return false;
    for (const wchar_t c : value)
        if (!isLetter(c) && !(c >= L'0' && c <= L'9') && c != L'.' && c != L'_' && c != L'-') return false;
    return true;
}

// Reads one text once. pos_ never goes beyond text_.size(), which LookingAt needs because compare
// throws for a start past the end.
class TParser {
public:
    // The parser keeps its own copy with unified line ends, and every index and reported position
    // refers to that copy.
    explicit TParser(const std::wstring& text) : text_(WithNewlineLineEnds(text)) {}

    std::unique_ptr<TXmlNodeData> Document() {
        // Runs over the whole text before any syntax is read, so a forbidden character near the
        // end is reported ahead of a syntax error near the beginning.
        CheckCharacters();
        if (LookingAt(L"\xFEFF")) ++pos_;
        // ProcessingInstruction compares against this index to tell a miswritten declaration from
        // a misplaced one.
        documentStart_ = pos_;
        // "<?xml-stylesheet" also begins with these five characters. The check of the next one
        // leaves it to Misc as an ordinary processing instruction.
        if (LookingAt(L"<?xml") && !NameCharAt(pos_ + 5)) XmlDeclaration();
        Misc();
        // Settings and removal documents need no document type, and one would
        // bring declarations and entities the reader does not read.
        if (LookingAt(L"<!DOCTYPE")) Fail("A document type (<!DOCTYPE) is not allowed in this document.");
        if (AtEnd()) Fail("The document has no root element.");
        // Misc has passed all comments and DOCTYPE is refused above, so "<!" here can only open
        // something that may not stand outside the root.
        if (text_[pos_] != L'<' || LookingAt(L"<!")) Fail("Only the root element may stand here.");
        std::unique_ptr<TXmlNodeData> root = Element();
        Misc();
        if (!AtEnd())
            Fail(text_[pos_] == L'<' ? "Only one root element is allowed."
                                     : "Text may not stand after the root element.");
        return root;
    }

private:
    [[noreturn]] void FailAt(size_t pos, const std::string& reason) const {
        long line = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < pos && i < text_.size(); ++i) {
            if (text_[i] == L'\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        throw TXmlSyntaxError(line, static_cast<long>(pos - lineStart + 1), reason);
    }
    [[noreturn]] void Fail(const std::string& reason) const { FailAt(pos_, reason); }

    // Start tags come in document order, so the line count only moves forward.
    void MarkPosition(TXmlNodeData& element) {
        // Carries on counting where the previous start tag stopped, so the text is scanned once
        // for all elements together. It must be called while pos_ still stands on the tag's "<".
        for (; counted_ < pos_; ++counted_) {
            if (text_[counted_] == L'\n') {
                ++countedLine_;
                countedLineStart_ = counted_ + 1;
            }
        }
        element.line = countedLine_;
        element.column = static_cast<long>(pos_ - countedLineStart_ + 1);
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // At the end of the text the comparison simply fails, so callers need no AtEnd check first.
    bool LookingAt(const wchar_t* s) const { return text_.compare(pos_, std::wcslen(s), s) == 0; }

    void Expect(wchar_t c, const char* reason) {
        if (AtEnd() || text_[pos_] != c) Fail(reason);
        ++pos_;
    }

    // The answer tells whether there was any whitespace; callers use it where XML demands a
    // separator.
    bool SkipSpace() {
        const size_t start = pos_;
        while (!AtEnd() && IsXmlSpace(text_[pos_])) ++pos_;
        return pos_ > start;
    }

    // Characters the document may not hold at all, wherever they stand.
    void CheckCharacters() const {
        for (size_t i = 0; i < text_.size(); ++i) {
            const auto c = static_cast<unsigned long>(text_[i]);
            // A matching pair is one valid character and is skipped as a whole. A half that
            // reaches the check below stands alone and is refused.
            if (IsHighSurrogate(c) && i + 1 < text_.size() && IsLowSurrogate(text_[i + 1])) {
                ++i;
                continue;
            }
            if (!IsXmlChar(c) || IsHighSurrogate(c) || IsLowSurrogate(c))
                FailAt(i, "The document holds a character XML does not allow.");
        }
    }

    // The character at `at` as a code point, and how many units it takes.
    unsigned long CodePointAt(size_t at, size_t& units) const {
        const auto c = static_cast<unsigned long>(text_[at]);
        units = 1;
        if (IsHighSurrogate(c) && at + 1 < text_.size() && IsLowSurrogate(text_[at + 1])) {
            units = 2;
            // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            return 0x10000 + ((c - 0xD800) << 10) + (static_cast<unsigned long>(text_[at + 1]) - 0xDC00);
        }
        return c;
    }

    bool NameCharAt(size_t at) const {
        size_t units = 0;
        return at < text_.size() && IsNameChar(CodePointAt(at, units));
    }

    std::wstring Name() {
        size_t units = 0;
        // This only tests the first character; the loop below consumes it, since every name start
        // is also a name character.
        if (AtEnd() || !IsNameStart(CodePointAt(pos_, units))) Fail("A name was expected.");
        const size_t start = pos_;
        while (!AtEnd() && IsNameChar(CodePointAt(pos_, units))) pos_ += units;
        return text_.substr(start, pos_ - start);
    }

    // Up to the end mark, which is passed; the text in between is answered. A
    // mark that never comes is reported where the construct opened.
    std::wstring Through(const wchar_t* end, const char* notClosed, size_t openedAt) {
        // The search begins at pos_, so the caller must already have moved past the opening mark.
        // An end mark right there gives an empty text.
        const size_t found = text_.find(end, pos_);
        if (found == std::wstring::npos) FailAt(openedAt, notClosed);
        std::wstring inside = text_.substr(pos_, found - pos_);
        pos_ = found + std::wcslen(end);
        return inside;
    }

    // Used for the XML declaration only: "&" is not resolved here and "<" is not refused, unlike
    // in AttributeValue.
    std::wstring QuotedValue() {
        if (AtEnd() || (text_[pos_] != L'"' && text_[pos_] != L'\'')) Fail("A value must stand in quotes.");
        const size_t opened = pos_;
        const wchar_t quote = text_[pos_++];
        const wchar_t end[] = {quote, 0};
        return Through(end, "The quoted value is not closed.", opened);
    }

    void Comment() {
        const size_t opened = pos_;
        pos_ += 4;
        // The first "--" after the opening must be the closing one. "<!-- a -- b -->" therefore
        // fails at the inner dashes, and so does a comment ending in "--->".
        const size_t dashes = text_.find(L"--", pos_);
        if (dashes == std::wstring::npos) FailAt(opened, "The comment is not closed.");
        if (dashes + 2 >= text_.size() || text_[dashes + 2] != L'>')
            FailAt(dashes, "\"--\" may not stand inside a comment.");
        pos_ = dashes + 3;
    }

    void ProcessingInstruction() {
        const size_t opened = pos_;
        pos_ += 2;
        const size_t start = pos_;
        // Name moves pos_ past the target, so start is kept for the error position.
        if (IsXmlInAnyCase(Name())) {
            // Document has already consumed a proper "<?xml" at the start, so a target there that
            // still matches has a capital letter in it.
            FailAt(start, start == documentStart_ + 2 ? "The XML declaration is written \"<?xml\" in small letters."
                                                      : "The XML declaration may only stand at the very start.");
        }
        // The target must be followed by whitespace or directly by the end; the content is skipped
        // and leaves no node.
        if (!SkipSpace() && !LookingAt(L"?>")) Fail("\"?>\" was expected.");
        Through(L"?>", "The processing instruction is not closed.", opened);
    }

    // Passes whitespace, comments and processing instructions in any number, and stops at the
    // first other thing or at the end, for Document to judge.
    void Misc() {
        for (;;) {
            SkipSpace();
            if (LookingAt(L"<!--"))
                Comment();
            else if (LookingAt(L"<?"))
                ProcessingInstruction();
            else
                return;
        }
    }

    // version="1.x", then encoding and standalone, each optional, in this order.
    void XmlDeclaration() {
        pos_ += 5;
        const wchar_t* const order[] = {L"version", L"encoding", L"standalone"};
        // The index of the earliest name still allowed. After standalone it is 3, so a following
        // encoding finds nothing to match and is refused, as is a repeated name.
        size_t next = 0;
        for (;;) {
            const bool spaced = SkipSpace();
            if (LookingAt(L"?>")) break;
            // Whitespace is required before each name but not before "?>", which is why the end is
            // tested first.
            if (!spaced) Fail("Whitespace was expected in the XML declaration.");
            const size_t at = pos_;
            const std::wstring name = Name();
            size_t index = next;
            while (index < 3 && name != order[index]) ++index;
            // While next is 0 only version is accepted, even though the loop above would find the
            // later names as well.
            if (index == 3 || (next == 0 && index != 0))
                FailAt(at, "The XML declaration holds " + Quoted(name) + " where it may not.");
            next = index + 1;
            SkipSpace();
            Expect(L'=', "\"=\" was expected.");
            SkipSpace();
            // Taken before the value is read, and one past its opening quote, so that errors point
            // at the value itself.
            const size_t valueAt = pos_ + 1;
            const std::wstring value = QuotedValue();
            if (index == 0 && !IsVersionNumber(value))
                FailAt(valueAt, "The XML version must be \"1.\" followed by digits, not " + Quoted(value) + ".");
            if (index == 1 && !IsEncodingName(value)) FailAt(valueAt, Quoted(value) + " is not an encoding name.");
            if (index == 2 && value != L"yes" && value != L"no")
                FailAt(valueAt, "standalone must be \"yes\" or \"no\", not " + Quoted(value) + ".");
        }
        if (next == 0) Fail("The XML declaration names no version.");
        pos_ += 2;
    }

    // Resolves the reference at "&", appends its character to out and leaves pos_ past the ";".
    // Errors in numbers and unknown entity names are reported at the "&", whose index is kept in
    // at.
    void Reference(std::wstring& out) {
        const size_t at = pos_++;
        if (LookingAt(L"#")) {
            ++pos_;
            const bool hex = LookingAt(L"x");
            if (hex) ++pos_;
            unsigned long code = 0;
            size_t digits = 0;
            for (; !AtEnd() && text_[pos_] != L';'; ++pos_, ++digits) {
                const wchar_t d = text_[pos_];
                int value = -1;
                if (d >= L'0' && d <= L'9') value = d - L'0';
                if (hex && d >= L'a' && d <= L'f') value = d - L'a' + 10;
                if (hex && d >= L'A' && d <= L'F') value = d - L'A' + 10;
                if (value < 0) FailAt(at, "The character reference is not a number.");
                // "&#x41;" gives 4, then 4 * 16 + 1 = 65, "A". The limit is tested after each
                // digit, so code stays small enough for the next multiplication not to overflow,
                // however many digits follow.
                code = code * (hex ? 16 : 10) + static_cast<unsigned long>(value);
                if (code > 0x10FFFF) FailAt(at, "The character reference is no character.");
            }
            // Catches "&#;" and "&#x;", which have no digits, and a text that ends before the ";".
            if (AtEnd() || digits == 0) FailAt(at, "The character reference is not a number.");
            ++pos_;
            // A number in range may still be forbidden, such as "&#0;" or the lone surrogate
            // "&#xD800;". CheckCharacters saw only the digits, so the test is needed here.
            if (!IsXmlChar(code)) FailAt(at, "The character reference is no character XML allows.");
            // Splits code points beyond 16 bits into a surrogate pair: 0x1F600 leaves 0xF600,
            // whose upper bits give 0xD83D and whose lower ten give 0xDE00.
            if (code >= 0x10000) {
                code -= 0x10000;
                out.push_back(static_cast<wchar_t>(0xD800 + (code >> 10)));
                out.push_back(static_cast<wchar_t>(0xDC00 + (code & 0x3FF)));
            } else {
                out.push_back(static_cast<wchar_t>(code));
            }
            return;
        }
        const std::wstring name = Name();
        Expect(L';', "\";\" was expected after the entity's name.");
        static const std::pair<const wchar_t*, wchar_t> predefined[] = {
            {L"lt", L'<'}, {L"gt", L'>'}, {L"amp", L'&'}, {L"apos", L'\''}, {L"quot", L'"'}};
        for (const auto& [entity, character] : predefined) {
            if (name == entity) {
                // The character goes straight to the output and is not read again: "&lt;" never
                // opens a tag, and "&amp;lt;" yields the text "&lt;".
                out.push_back(character);
                return;
            }
        }
        FailAt(at, "The entity " + Quoted(name) + " is not declared.");
    }

    std::wstring AttributeValue() {
        if (AtEnd() || (text_[pos_] != L'"' && text_[pos_] != L'\''))
            Fail("An attribute's value must stand in quotes.");
        const wchar_t quote = text_[pos_++];
        std::wstring value;
        for (;;) {
            if (AtEnd()) Fail("The attribute's value is not closed.");
            const wchar_t c = text_[pos_];
            if (c == quote) break;
            if (c == L'<') Fail("\"<\" may not stand in an attribute's value.");
            if (c == L'&') {
                Reference(value);
                continue;
            }
            // A tab or line end typed in the value becomes a space. One written as a reference,
            // such as "&#10;", goes through Reference above and is kept.
            value.push_back(IsXmlSpace(c) ? L' ' : c);
            ++pos_;
        }
        ++pos_;
        return value;
    }

    // At "<"; answers whether the tag closes the element itself ("/>").
    bool StartTag(TXmlNodeData& element) {
        // Must come before pos_ moves, as the element's position is that of its "<".
        MarkPosition(element);
        ++pos_;
        element.name = Name();
        // A set, so that many attributes cost no more than reading them.
        std::unordered_set<std::wstring> names;
        for (;;) {
            const bool spaced = SkipSpace();
            if (LookingAt(L"/>")) {
                pos_ += 2;
                return true;
            }
            if (LookingAt(L">")) {
                ++pos_;
                return false;
            }
            if (AtEnd()) Fail("The start tag of " + Quoted(element.name) + " is not closed.");
            if (!spaced) Fail("Whitespace was expected between attributes.");
            const size_t at = pos_;
            std::wstring name = Name();
            SkipSpace();
            Expect(L'=', "\"=\" was expected after the attribute's name.");
            SkipSpace();
            std::wstring value = AttributeValue();
            // The name is copied into the set before the next statement moves it into the
            // attributes, so the two may not be swapped. The error points at the second
            // occurrence.
            if (!names.insert(name).second) FailAt(at, "The attribute " + Quoted(name) + " is given twice.");
            element.attributes.emplace_back(std::move(name), std::move(value));
        }
    }

    // Compares the tag with the innermost open element, so overlapping tags such as "<a><b></a>"
    // fail here, at the "</".
    void EndTag(const TXmlNodeData& element) {
        const size_t at = pos_;
        pos_ += 2;
        const std::wstring name = Name();
        SkipSpace();
        Expect(L'>', "\">\" was expected.");
        if (name != element.name)
            FailAt(at, "The end tag " + Quoted(name) + " does not match the start tag " + Quoted(element.name) + ".");
    }

    // Turns the collected characters into a text node unless they are all whitespace. Text with
    // any other character is kept whole, including the whitespace around it.
    static void AddText(TXmlNodeData& parent, std::wstring& pending) {
        const bool blank = pending.find_first_not_of(L" \t\n\r") == std::wstring::npos;
        if (!blank) {
            auto text = std::make_unique<TXmlNodeData>();
            text->kind = TXmlNodeData::TKind::Text;
            text->value = std::move(pending);
            parent.children.push_back(std::move(text));
        }
        // Needed in both cases: blank text must not run into the next piece, and a moved-from
        // string has no guaranteed content.
        pending.clear();
    }

    // The open elements are a list rather than calls, and their depth is bounded:
    // what walks the tree later may recurse.
    static constexpr size_t kMaxDepth = 256;
    std::unique_ptr<TXmlNodeData> Element() {
        auto root = std::make_unique<TXmlNodeData>();
        if (StartTag(*root)) return root;
        // The open elements, outermost first. The pointers do not own: each node belongs to its
        // parent's children or to root, and stays where it is when its owning pointer is moved.
        std::vector<TXmlNodeData*> open{root.get()};
        // Text collected since the last node. References and plain characters add to it, while
        // comments and processing instructions leave it alone, so "a<!-- x -->b" becomes the
        // single text "ab".
        std::wstring pending;
        while (!open.empty()) {
            if (AtEnd()) Fail("The element " + Quoted(open.back()->name) + " is not closed.");
            const wchar_t c = text_[pos_];
            if (c == L'&') {
                Reference(pending);
                continue;
            }
            if (c != L'<') {
                if (LookingAt(L"]]>")) Fail("\"]]>\" may not stand in text.");
                pending.push_back(c);
                ++pos_;
                continue;
            }
            if (LookingAt(L"<!--")) {
                Comment();
                continue;
            }
            if (LookingAt(L"<?")) {
                ProcessingInstruction();
                continue;
            }
            TXmlNodeData& parent = *open.back();
            // A CDATA section, an end tag or a child element follows, so the text before it is
            // stored first; this keeps the children in document order.
            AddText(parent, pending);
            if (LookingAt(L"<![CDATA[")) {
                const size_t opened = pos_;
                pos_ += 9;
                auto section = std::make_unique<TXmlNodeData>();
                section->kind = TXmlNodeData::TKind::CData;
                // CDATA content is taken as it stands: references are not resolved, and a blank
                // section still makes a node.
                section->value = Through(L"]]>", "The CDATA section is not closed.", opened);
                parent.children.push_back(std::move(section));
            } else if (LookingAt(L"</")) {
                EndTag(parent);
                open.pop_back();
            } else if (LookingAt(L"<!")) {
                Fail("Only elements, text, comments and CDATA sections may stand here.");
            } else {
                // At 256 open elements the new one would be level 257, and it is refused even if
                // it closes itself.
                if (open.size() == kMaxDepth) Fail("Elements may not be nested deeper than 256 levels.");
                auto child = std::make_unique<TXmlNodeData>();
                // The plain pointer is taken before child is moved into the parent and becomes
                // null.
                TXmlNodeData* added = child.get();
                const bool closed = StartTag(*child);
                parent.children.push_back(std::move(child));
                // A self-closing element is complete at once; being pushed, it would wait for an
                // end tag that never comes.
                if (!closed) open.push_back(added);
            }
        }
        return root;
    }

    const std::wstring text_;
    // The index of the next unread character in text_.
    size_t pos_ = 0;
    size_t documentStart_ = 0;
    // How far MarkPosition has counted. The next two fields hold the line reached there and the
    // index where that line starts.
    size_t counted_ = 0;
    long countedLine_ = 1;
    size_t countedLineStart_ = 0;
};

}  // namespace

// Each call uses a new parser, so nothing carries over from one text to the next. The caller owns
// the tree.
std::unique_ptr<TXmlNodeData> ParseXml(const std::wstring& text) { return TParser(text).Document(); }

}  // namespace tarvo
