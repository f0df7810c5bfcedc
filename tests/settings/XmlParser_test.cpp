// The engine's own XML reader: what it accepts, where it refuses, and how it
// reads a document's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "xml/XmlDocument.h"
#include "xml/XmlParser.h"

namespace tarvo {
namespace {

struct TRefusal {
    long line = 0;
    long column = 0;
    std::string reason;
};

// Takes a callable so that parsing and decoding share one way of catching. Only TXmlSyntaxError
// becomes a TRefusal; another exception leaves the helper and fails the test that called it.
template <typename Read>
TRefusal RefusalOfReading(const Read& read) {
    try {
        read();
    } catch (const TXmlSyntaxError& e) {
        return {e.Line(), e.Column(), e.what()};
    }
    return {0, 0, "(accepted)"};
}

TRefusal RefusalOf(const std::wstring& text) {
    // The tree is dropped at once, since just the acceptance or the refusal matters here.
    return RefusalOfReading([&] { ParseXml(text); });
}

TRefusal DecodingRefusalOf(const std::string& bytes) {
    return RefusalOfReading([&] { DecodeXmlBytes(bytes); });
}

// Works for ASCII alone, where the second byte of each UTF-16 unit is zero: "<" becomes 3C 00. It
// adds no byte-order mark, so a case that needs one puts it in front.
std::string Utf16Le(const std::string& ascii) {
    std::string bytes;
    // The braces build a string of two characters. A literal such as "\0" would end at its zero
    // and add nothing.
    for (const char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
}

std::string Utf16Be(const std::string& ascii) {
    std::string bytes;
    // The zero byte comes first here, so "<" becomes 00 3C.
    for (const char c : ascii) bytes += std::string{'\0', c};
    return bytes;
}

// A case's text for a failure message, its non-ASCII characters as "?".
std::string FromWideForTest(const std::wstring& text) {
    std::string shown;
    // The test for c > 0 also turns a zero character into "?", as well as a negative value where
    // wchar_t is signed.
    for (const wchar_t c : text) shown.push_back(c > 0 && c < 0x80 ? static_cast<char>(c) : '?');
    return shown;
}

// For a node that should have a single child. The expectation reports a wrong count without
// stopping, and at(0) then throws on an empty list instead of reading past it. The result refers
// into the parent, so the tree must outlive it.
const TXmlNodeData& Only(const TXmlNodeData& node) {
    EXPECT_EQ(node.children.size(), 1u);
    return *node.children.at(0);
}

TEST(XmlParser, ReadsWhatAWellFormedDocumentMayHold) {
    // One document gathers the permitted forms: a leading byte-order mark, both kinds of quotes,
    // blanks around "=", comments and an instruction outside the root, and references by name,
    // decimal and hexadecimal number.
    const auto root = ParseXml(
        L"\xFEFF<?xml version='1.0' encoding=\"UTF-16\" standalone='yes'?>\r\n"
        L"<!-- before --><?editor x?>\n"
        L"<s a = \"x&amp;y\tz\" b='&#65;&#x1F41F;&quot;'>"
        L"<e/><f></f><g>&lt;&#10;&gt;</g><h><![CDATA[a]]b <c> ]]></h></s>\n<!-- after -->\n");
    EXPECT_EQ(root->name, L"s");
    ASSERT_EQ(root->attributes.size(), 2u);
    EXPECT_EQ(root->attributes[0].second, L"x&y z");  // whitespace in a value reads as a blank
    // U+1F41F does not fit into one 16-bit unit. Less 10000 it is F41F, whose upper bits 3D give
    // D83D and whose lower ten bits 1F give DC1F.
    EXPECT_EQ(root->attributes[1].second, L"A\xD83D\xDC1F\"");
    ASSERT_EQ(root->children.size(), 4u);
    // An element closed in its own tag and one with an empty body read alike.
    EXPECT_TRUE(root->children[0]->children.empty());
    EXPECT_TRUE(root->children[1]->children.empty());
    EXPECT_EQ(Only(*root->children[2]).value, L"<\n>");  // a referenced line end stays as written
    EXPECT_EQ(Only(*root->children[3]).kind, TXmlNodeData::TKind::CData);
    // The section ends at the first "]]>", so the earlier "]]" and the "<c>" are plain text, and
    // the last blank is kept.
    EXPECT_EQ(Only(*root->children[3]).value, L"a]]b <c> ");
}

TEST(XmlParser, EveryElementKnowsWhereItsStartTagOpens) {
    const auto root = ParseXml(L"<?xml version='1.0'?>\r\n<s>\n  <a x='1'/><b>\r\n\t<c/></b></s>");
    EXPECT_EQ(std::make_pair(root->line, root->column), std::make_pair(2L, 1L));
    // The line end and blanks before <a> leave no text node, or the first child would not be the
    // element.
    const auto& a = *root->children.at(0);
    const auto& b = *root->children.at(1);
    EXPECT_EQ(std::make_pair(a.line, a.column), std::make_pair(3L, 3L));
    EXPECT_EQ(std::make_pair(b.line, b.column), std::make_pair(3L, 13L));
    const auto& c = *b.children.at(0);
    EXPECT_EQ(std::make_pair(c.line, c.column), std::make_pair(4L, 2L));
}

// Nested(2) gives "<a><a>x</a></a>". The text in the middle marks where the counting loop below
// must stop.
std::wstring Nested(int depth) {
    std::wstring text;
    for (int i = 0; i < depth; ++i) text += L"<a>";
    text += L"x";
    for (int i = 0; i < depth; ++i) text += L"</a>";
    return text;
}

TEST(XmlParser, NestingIsBoundedAt256Levels) {
    // The deepest nesting that is still accepted; the walk below confirms that no level was lost.
    const auto root = ParseXml(Nested(256));
    const TXmlNodeData* node = root.get();
    // Starts at 1 because the root is itself a level.
    int depth = 1;
    while (node->children.at(0)->kind == TXmlNodeData::TKind::Element) {
        node = node->children[0].get();
        ++depth;
    }
    EXPECT_EQ(depth, 256);
    EXPECT_EQ(Only(*node).value, L"x");
    const TRefusal deeper = RefusalOf(Nested(100000));
    // Each "<a>" takes three characters, so the 257th opens at column 256 * 3 + 1 = 769. The
    // refusal comes at that tag, long before the reader has gone through the 100000 levels.
    EXPECT_EQ(deeper.column, 256 * 3 + 1) << deeper.reason;
}

TEST(XmlParser, RefusesWhatIsNotWellFormedAndSaysWhere) {
    struct TCase {
        const char* name;
        const wchar_t* text;
        long line;
        long column;
    } const cases[] = {
        {"empty", L"", 1, 1},
        {"only a comment", L"<!-- x -->\n", 2, 1},
        {"text before the root", L"x<r/>", 1, 1},
        {"two roots", L"<r/>\n<s/>", 2, 1},
        {"text after the root", L"<r/>x", 1, 5},
        {"unclosed element", L"<r>\r\n<a>", 2, 4},
        {"end tag of another", L"<r>\n  <a></b></r>", 2, 6},
        {"attribute without quotes", L"<r a=1/>", 1, 6},
        {"attribute twice", L"<r a='1' a='2'/>", 1, 10},
        {"attributes run together", L"<r a='1'b='2'/>", 1, 9},
        {"less-than in a value", L"<r a='<'/>", 1, 7},
        {"unknown entity", L"<r>a &nbsp; b</r>", 1, 6},
        {"entity without semicolon", L"<r>&amp</r>", 1, 8},
        {"reference to no character", L"<r>&#0;</r>", 1, 4},
        {"reference that is no number", L"<r>&#x1G;</r>", 1, 4},
        {"control character", L"<r>a\x0001</r>", 1, 5},
        {"lone surrogate", L"<r>\xD800</r>", 1, 4},
        {"double dash in a comment", L"<r><!-- a -- b --></r>", 1, 11},
        {"unclosed comment", L"<r><!-- a", 1, 4},
        {"unclosed CDATA", L"<r><![CDATA[ a", 1, 4},
        {"end of CDATA in text", L"<r>a]]>b</r>", 1, 5},
        {"declaration not at the start", L"\n<?xml version='1.0'?><r/>", 2, 3},
        {"declaration without version", L"<?xml encoding='UTF-8'?><r/>", 1, 7},
        {"name missing", L"<r><1/></r>", 1, 5},
        {"unclosed start tag", L"<r a='1'", 1, 9},
    };
    for (const auto& c : cases) {
        const TRefusal refusal = RefusalOf(c.text);
        EXPECT_EQ(refusal.line, c.line) << c.name << ": " << refusal.reason;
        EXPECT_EQ(refusal.column, c.column) << c.name << ": " << refusal.reason;
        // The wording is left open here and merely must not be empty; TRefusedCase serves the
        // cases that fix it.
        EXPECT_NE(refusal.reason, "") << c.name;
    }
}

// Unlike the table above, this one also fixes the reason word for word.
struct TRefusedCase {
    const wchar_t* text;
    long line;
    long column;
    const char* reason;
};

void ExpectRefusals(const std::vector<TRefusedCase>& cases) {
    for (const auto& c : cases) {
        const TRefusal refusal = RefusalOf(c.text);
        const std::string shown = FromWideForTest(c.text);
        EXPECT_EQ(refusal.reason, c.reason) << shown;
        // Line and column are compared as a pair, so a failure shows the whole place at once.
        EXPECT_EQ(std::make_pair(refusal.line, refusal.column), std::make_pair(c.line, c.column)) << shown;
    }
}

// The counterpart for texts that stand just inside a rule, so that a reader which refused too much
// would fail as well.
void ExpectAccepted(const std::vector<const wchar_t*>& texts) {
    for (const wchar_t* text : texts) EXPECT_EQ(RefusalOf(text).reason, "(accepted)") << FromWideForTest(text);
}

// A document type would bring declarations and entities the reader does not
// read: the document read "evil" as the product name.
TEST(XmlParser, RefusesADocumentTypeAndAMalformedDeclaration) {
    const char* const noDocumentType = "A document type (<!DOCTYPE) is not allowed in this document.";
    // A bad value is reported at its first character inside the quotes: in <?xml version="2.0"?>
    // that is column 16. A name that may not stand there is reported at the name, as the second
    // "encoding" at column 38. The order is fixed, so encoding after standalone is refused
    // although each alone is allowed.
    ExpectRefusals({
        {L"<!DOCTYPE r><r/>", 1, 1, noDocumentType},
        {L"<?xml version=\"1.0\"?>\n<!-- c -->\n  <!DOCTYPE s [<?pi ]><s><productName>evil</productName></s>", 3, 3,
         noDocumentType},
        {L"<!DOCTYPE s SYSTEM \"s.dtd\"><s/>", 1, 1, noDocumentType},
        {L"<?xml version=\"2.0\"?><r/>", 1, 16, "The XML version must be \"1.\" followed by digits, not \"2.0\"."},
        {L"<?xml version=\"1.\"?><r/>", 1, 16, "The XML version must be \"1.\" followed by digits, not \"1.\"."},
        {L"<?xml version=' 1.0'?><r/>", 1, 16, "The XML version must be \"1.\" followed by digits, not \" 1.0\"."},
        {L"<?xml version=\"1.0\" standalone=\"Yes\"?><r/>", 1, 33,
         "standalone must be \"yes\" or \"no\", not \"Yes\"."},
        {L"<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><r/>", 1, 38,
         "The XML declaration holds \"encoding\" where it may not."},
        {L"<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"UTF-8\"?><r/>", 1, 38,
         "The XML declaration holds \"encoding\" where it may not."},
        {L"<?xml version=\"1.0\" foo=\"bar\"?><r/>", 1, 21, "The XML declaration holds \"foo\" where it may not."},
        {L"<?xml version=\"1.0\" encoding=\"8bit\"?><r/>", 1, 31, "\"8bit\" is not an encoding name."},
        {L"<?xml version=\"1.0\" encoding=\"\"?><r/>", 1, 31, "\"\" is not an encoding name."},
        {L"<?xml version=\"1.0\"encoding=\"UTF-8\"?><r/>", 1, 20, "Whitespace was expected in the XML declaration."},
        {L"<?xml?><r/>", 1, 6, "The XML declaration names no version."},
        {L"<?XML version=\"1.0\"?><r/>", 1, 3, "The XML declaration is written \"<?xml\" in small letters."},
        {L"<?xml version=\"1.0\"?><?xMl version=\"1.0\"?><r/>", 1, 24,
         "The XML declaration may only stand at the very start."},
        {L"<r>\n<?Xml x?></r>", 2, 3, "The XML declaration may only stand at the very start."},
    });
    // "1.10" has the right form of a version. The targets "xml-stylesheet" and "xmlfoo" only begin
    // with "xml", so they are ordinary instructions and not misplaced declarations.
    ExpectAccepted({
        L"<?xml version=\"1.0\"?><r/>",
        L"<?xml version = '1.10' encoding = 'windows-1252' standalone = 'no' ?>\n<r/>",
        L"<?xml version=\"1.0\" standalone=\"yes\"?><r/>",
        L"\xFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?><r/>",
        L"<?xml-stylesheet href=\"a.xsl\" type=\"text/xsl\"?><r/>",
        L"<?xmlfoo?><!-- c --><?pi x?>\n<r/>",
    });
}

// The name characters of XML 1.0 (fifth edition) at the edges of their ranges.
TEST(XmlParser, NamesTakeExactlyTheXmlNameCharacters) {
    // Which message comes depends on the position. A character that cannot begin a name fails at
    // column 2. One that cannot continue a name simply ends it, and the reader then misses the
    // blank before an attribute at column 3.
    const char* const noName = "A name was expected.";
    const char* const notAName = "Whitespace was expected between attributes.";
    // Each range is tried at its first and last character. The final text holds characters that
    // may continue a name but not begin it, such as U+0300 and U+203F, which are refused below in
    // first place.
    ExpectAccepted({
        L"<\x00C0\x00D6\x00D8\x00F6\x00F8\x02FF/>",
        L"<\x0370\x037D\x037F\x1FFF\x200C\x200D/>",
        L"<\x2070\x218F\x2C00\x2FEF\x3001\xD7FF/>",
        L"<\xF900\xFDCF\xFDF0\xFFFD/>",
        L"<\xD800\xDC00 \xDB7F\xDFFF=''/>",  // U+10000 and U+EFFFF
        L"<a-.0\x00B7\x0300\x036F\x203F\x2040/>",
    });
    ExpectRefusals({
        {L"<\x00BF/>", 1, 2, noName},
        {L"<\x00D7/>", 1, 2, noName},
        {L"<\x00F7/>", 1, 2, noName},
        {L"<\x037E/>", 1, 2, noName},
        {L"<\x2000/>", 1, 2, noName},
        {L"<\x3000/>", 1, 2, noName},
        {L"<\xFDD0/>", 1, 2, noName},
        {L"<\x0300/>", 1, 2, noName},
        {L"<\x203F/>", 1, 2, noName},
        {L"<-a/>", 1, 2, noName},
        {L"<\xDB80\xDC00/>", 1, 2, noName},  // U+F0000
        {L"<a\x00D7/>", 1, 3, notAName},
        {L"<a\x2041/>", 1, 3, notAName},
        {L"<a\x037E/>", 1, 3, notAName},
    });
}

TEST(XmlParser, FindsARepeatedAttributeAmongMany) {
    std::wstring start = L"<r";
    // Comparing each name with all earlier ones would take about 3.2 billion comparisons for 80000
    // attributes, so a search of that kind would show here as a very slow test.
    for (int i = 0; i < 80000; ++i) start += L" a" + std::to_wstring(i) + L"=''";
    const auto root = ParseXml(start + L"/>");
    EXPECT_EQ(root->attributes.size(), 80000u);
    // Repeats the last name, so that the reader has passed all the others before it can find the
    // match.
    const TRefusal repeated = RefusalOf(start + L" a79999='x'/>");
    EXPECT_EQ(repeated.reason, "The attribute \"a79999\" is given twice.");
    // The text before fills the columns up to start.size(), the blank takes the next one, and the
    // name opens after it.
    EXPECT_EQ(repeated.column, static_cast<long>(start.size()) + 2);
}

// Every settings document shipped as an example reads.
TEST(XmlParser, TheExampleProductsRead) {
    for (const char* product : {"demo-product", "wizard-product"}) {
        // The folder is joined without a separator, so BinaryDirectory() has to end with one; the
        // examples lie beside the directory of the test program.
        const std::string path = test::BinaryDirectory() + "..\\" + product + "\\settings.xml";
        try {
            EXPECT_EQ(TXmlDocument::LoadFromFile(path).Root().Name(), "tarvoSettings") << path;
        } catch (const std::exception& e) {
            ADD_FAILURE() << path << ": " << e.what();
        }
    }
}

TEST(XmlDecoding, TheByteOrderMarkOrTheDeclarationDecides) {
    // Texts with zero bytes are given with an explicit length, since a plain literal would end at
    // its first zero. "<r/>" in UTF-16 with its mark is 2 + 4 * 2 = 10 bytes. The expected text
    // begins after the mark, which is not passed on, while the declaration stays in it.
    struct TCase {
        const char* name;
        std::string bytes;
        std::wstring text;
    } const cases[] = {
        {"no declaration: UTF-8", "<r>Caf\xC3\xA9</r>", L"<r>Caf\xE9</r>"},
        {"UTF-8 mark", "\xEF\xBB\xBF<r>\xE2\x82\xAC</r>", L"<r>\x20AC</r>"},
        {"UTF-16 little-endian mark", std::string("\xFF\xFE<\0r\0/\0>\0", 10), L"<r/>"},
        {"UTF-16 big-endian mark", std::string("\xFE\xFF\0<\0r\0/\0>", 10), L"<r/>"},
        {"UTF-16 without a mark, as declared", Utf16Le("<?xml version='1.0' encoding='UTF-16'?>"),
         L"<?xml version='1.0' encoding='UTF-16'?>"},
        {"big-endian without a mark, as declared", Utf16Be("<?xml version='1.0' encoding='utf-16be'?>"),
         L"<?xml version='1.0' encoding='utf-16be'?>"},
        {"UTF-8 mark and declaration", "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>",
         L"<?xml version='1.0' encoding='utf-8'?>"},
        {"little-endian mark, UTF-16LE", "\xFF\xFE" + Utf16Le("<?xml version='1.0' encoding='UTF-16LE'?>"),
         L"<?xml version='1.0' encoding='UTF-16LE'?>"},
        {"big-endian mark, UTF-16", "\xFE\xFF" + Utf16Be("<?xml version='1.0' encoding='UTF-16'?>"),
         L"<?xml version='1.0' encoding='UTF-16'?>"},
        // Only the declaration names the encoding, not an instruction that looks like it.
        {"a stylesheet's encoding", "<?xml-stylesheet href='s.xsl' encoding='windows-1251'?><r>\xC3\xA9</r>",
         L"<?xml-stylesheet href='s.xsl' encoding='windows-1251'?><r>\xE9</r>"},
        {"a stylesheet after the declaration",
         "<?xml version='1.0'?><?xml-stylesheet encoding='windows-1251'?>\xC3\xA9",
         L"<?xml version='1.0'?><?xml-stylesheet encoding='windows-1251'?>\xE9"},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9</r>",
         L"<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9</r>"},
        {"windows-1252", "<?xml version=\"1.0\" encoding = \"windows-1252\" ?>\x80",
         L"<?xml version=\"1.0\" encoding = \"windows-1252\" ?>\x20AC"},
        {"ISO-8859-5", "<?xml version='1.0' encoding='iso-8859-5'?>\xB0",
         L"<?xml version='1.0' encoding='iso-8859-5'?>\x0410"},
    };
    for (const auto& c : cases) {
        // A refusal would otherwise end the test at its first case, so it is caught and reported
        // under the case's name.
        try {
            EXPECT_EQ(DecodeXmlBytes(c.bytes), c.text) << c.name;
        } catch (const TXmlSyntaxError& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
}

TEST(XmlDecoding, AByteOrderMarkAndADeclarationThatDisagreeAreRefused) {
    // The place is that of the declared name, column 31 when the declaration stands on one line,
    // and the mark before it takes no column. With no declared name to point at, the document's
    // start is given. UTF-16 without a mark is read only if its declaration names it, and a
    // declared UTF-16 over 8-bit bytes is refused too.
    struct TCase {
        std::string bytes;
        long line;
        long column;
        const char* reason;
    } const cases[] = {
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-16'?><r/>", 1, 31,
         "The byte-order mark says UTF-8, but the declaration says \"UTF-16\"."},
        {"\xEF\xBB\xBF<?xml version='1.0'\r\n encoding='ISO-8859-1'?><r/>", 2, 12,
         "The byte-order mark says UTF-8, but the declaration says \"ISO-8859-1\"."},
        {"\xFF\xFE" + Utf16Le("<?xml version='1.0' encoding='UTF-8'?><r/>"), 1, 31,
         "The byte-order mark says little-endian UTF-16, but the declaration says \"UTF-8\"."},
        {"\xFF\xFE" + Utf16Le("<?xml version='1.0' encoding='UTF-16BE'?><r/>"), 1, 31,
         "The byte-order mark says little-endian UTF-16, but the declaration says \"UTF-16BE\"."},
        {"\xFE\xFF" + Utf16Be("<?xml version='1.0' encoding='windows-1252'?><r/>"), 1, 31,
         "The byte-order mark says big-endian UTF-16, but the declaration says \"windows-1252\"."},
        {Utf16Le("<?xml version='1.0' encoding='UTF-8'?><r/>"), 1, 31,
         "The document is little-endian UTF-16, but the declaration says \"UTF-8\"."},
        {Utf16Le("<?xml version='1.0'?><r/>"), 1, 1,
         "The document is little-endian UTF-16 without a byte-order mark and without a declared encoding."},
        {"<?xml version='1.0'\n  encoding='UTF-16'?><r/>", 2, 13,
         "The document says it is UTF-16, but its bytes are not."},
    };
    for (const auto& c : cases) {
        const TRefusal refusal = DecodingRefusalOf(c.bytes);
        EXPECT_EQ(refusal.reason, c.reason);
        EXPECT_EQ(std::make_pair(refusal.line, refusal.column), std::make_pair(c.line, c.column)) << c.reason;
    }
}

TEST(XmlDecoding, BytesOfAnotherEncodingAreRefusedOnTheirLine) {
    struct TCase {
        const char* name;
        std::string bytes;
        long line;
    } const cases[] = {
        {"Latin-1 bytes read as UTF-8", "<r>\n<a/>\n<b>Caf\xE9</b>\n</r>", 3},
        {"UTF-16 body under a UTF-8 declaration",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + std::string("<\0T\0/\0>\0", 8), 1},
        {"UTF-16 declared, 8-bit bytes", "<?xml version='1.0' encoding='UTF-16'?><r/>", 1},
        {"an encoding without a code page", "<?xml version='1.0' encoding='x-martian'?><r/>", 1},
        {"half a UTF-16 character", std::string("\xFF\xFE<\0r", 5), 1},
    };
    for (const auto& c : cases) {
        // Decoding is tried first, and its refusal counts if there is one; otherwise the decoded
        // text goes on to the parser.
        const TRefusal refusal = DecodingRefusalOf(c.bytes);
        // A UTF-16 body decodes; its zero characters are refused by the parser.
        const TRefusal refused = refusal.reason == "(accepted)" ? RefusalOf(DecodeXmlBytes(c.bytes)) : refusal;
        EXPECT_EQ(refused.line, c.line) << c.name << ": " << refused.reason;
        EXPECT_NE(refused.reason, "(accepted)") << c.name;
    }
}

}  // namespace
}  // namespace tarvo
