// The engine's own XML reader: what it accepts, where it refuses, and how it
// reads a document's bytes.
#include <gtest/gtest.h>

#include <string>

#include "settings/XmlParser.h"

namespace tarvo {
namespace {

struct TRefusal {
    long line = 0;
    long column = 0;
    std::string reason;
};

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
    return RefusalOfReading([&] { ParseXml(text); });
}

TRefusal DecodingRefusalOf(const std::string& bytes) {
    return RefusalOfReading([&] { DecodeXmlBytes(bytes); });
}

const TXmlNodeData& Only(const TXmlNodeData& node) {
    EXPECT_EQ(node.children.size(), 1u);
    return *node.children.at(0);
}

TEST(XmlParser, ReadsWhatAWellFormedDocumentMayHold) {
    const auto root = ParseXml(
        L"\xFEFF<?xml version='1.0' encoding=\"UTF-16\" standalone='yes'?>\r\n"
        L"<!-- before --><?editor x?>\n"
        L"<!DOCTYPE s SYSTEM \"s.dtd\" [ <!ENTITY e \"]>\"> <!-- ] --> ]>\n"
        L"<s a = \"x&amp;y\tz\" b='&#65;&#x1F41F;&quot;'>"
        L"<e/><f></f><g>&lt;&#10;&gt;</g><h><![CDATA[a]]b <c> ]]></h></s>\n<!-- after -->\n");
    EXPECT_EQ(root->name, L"s");
    ASSERT_EQ(root->attributes.size(), 2u);
    EXPECT_EQ(root->attributes[0].second, L"x&y z");  // whitespace in a value reads as a blank
    EXPECT_EQ(root->attributes[1].second, L"A\xD83D\xDC1F\"");
    ASSERT_EQ(root->children.size(), 4u);
    EXPECT_TRUE(root->children[0]->children.empty());
    EXPECT_TRUE(root->children[1]->children.empty());
    EXPECT_EQ(Only(*root->children[2]).value, L"<\n>");  // a referenced line end stays as written
    EXPECT_EQ(Only(*root->children[3]).kind, TXmlNodeData::TKind::CData);
    EXPECT_EQ(Only(*root->children[3]).value, L"a]]b <c> ");
}

TEST(XmlParser, EveryElementKnowsWhereItsStartTagOpens) {
    const auto root = ParseXml(L"<?xml version='1.0'?>\r\n<s>\n  <a x='1'/><b>\r\n\t<c/></b></s>");
    EXPECT_EQ(std::make_pair(root->line, root->column), std::make_pair(2L, 1L));
    const auto& a = *root->children.at(0);
    const auto& b = *root->children.at(1);
    EXPECT_EQ(std::make_pair(a.line, a.column), std::make_pair(3L, 3L));
    EXPECT_EQ(std::make_pair(b.line, b.column), std::make_pair(3L, 13L));
    const auto& c = *b.children.at(0);
    EXPECT_EQ(std::make_pair(c.line, c.column), std::make_pair(4L, 2L));
}

std::wstring Nested(int depth) {
    std::wstring text;
    for (int i = 0; i < depth; ++i) text += L"<a>";
    text += L"x";
    for (int i = 0; i < depth; ++i) text += L"</a>";
    return text;
}

TEST(XmlParser, NestingIsBoundedAt256Levels) {
    const auto root = ParseXml(Nested(256));
    const TXmlNodeData* node = root.get();
    int depth = 1;
    while (node->children.at(0)->kind == TXmlNodeData::TKind::Element) {
        node = node->children[0].get();
        ++depth;
    }
    EXPECT_EQ(depth, 256);
    EXPECT_EQ(Only(*node).value, L"x");
    const TRefusal deeper = RefusalOf(Nested(100000));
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
        EXPECT_NE(refusal.reason, "") << c.name;
    }
}

TEST(XmlDecoding, TheByteOrderMarkOrTheDeclarationDecides) {
    struct TCase {
        const char* name;
        std::string bytes;
        std::wstring text;
    } const cases[] = {
        {"no declaration: UTF-8", "<r>Caf\xC3\xA9</r>", L"<r>Caf\xE9</r>"},
        {"UTF-8 mark", "\xEF\xBB\xBF<r>\xE2\x82\xAC</r>", L"<r>\x20AC</r>"},
        {"UTF-16 little-endian mark", std::string("\xFF\xFE<\0r\0/\0>\0", 10), L"<r/>"},
        {"UTF-16 big-endian mark", std::string("\xFE\xFF\0<\0r\0/\0>", 10), L"<r/>"},
        {"UTF-16 without a mark", std::string("<\0?\0x\0", 6), L"<?x"},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9</r>",
         L"<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9</r>"},
        {"windows-1252", "<?xml version=\"1.0\" encoding = \"windows-1252\" ?>\x80",
         L"<?xml version=\"1.0\" encoding = \"windows-1252\" ?>\x20AC"},
        {"ISO-8859-5", "<?xml version='1.0' encoding='iso-8859-5'?>\xB0",
         L"<?xml version='1.0' encoding='iso-8859-5'?>\x0410"},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(DecodeXmlBytes(c.bytes), c.text) << c.name;
        } catch (const TXmlSyntaxError& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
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
        const TRefusal refusal = DecodingRefusalOf(c.bytes);
        // A UTF-16 body decodes; its zero characters are refused by the parser.
        const TRefusal refused = refusal.reason == "(accepted)" ? RefusalOf(DecodeXmlBytes(c.bytes)) : refusal;
        EXPECT_EQ(refused.line, c.line) << c.name << ": " << refused.reason;
        EXPECT_NE(refused.reason, "(accepted)") << c.name;
    }
}

}  // namespace
}  // namespace tarvo
