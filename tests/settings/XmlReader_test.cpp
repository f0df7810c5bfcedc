// The readers every settings record uses, on documents held in memory.
#include <gtest/gtest.h>

#include <functional>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "xml/vlxmlUtils.h"

namespace tarvo {
namespace {

// The document stays alive as long as its root is used.
struct TParsed {
    explicit TParsed(const std::string& xml)
        : document(TXmlDocument::LoadFromText(ToWide(xml))), root(document.Root()) {}
    TXmlDocument document;
    TXmlNode root;
};

std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const ESettingsError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(HasDescendant, LooksThroughTheWholeSubtreeTextNodesIncluded) {
    TParsed parsed("<r a=\"1\"><outer><inner>text</inner></outer><empty/><!--note--></r>");
    TXmlNode& root = parsed.root;
    struct TCase {
        const char* name;
        bool found;
    } const cases[] = {
        {"outer", true}, {"inner", true}, {"empty", true},  {"#text", true},    {"#comment", false},
        {"r", false},    {"a", false},    {"Inner", false}, {"missing", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HasDescendant(root, c.name), c.found) << c.name;
}

TEST(HasDescendant, NodeWithoutChildrenHasNone) {
    TParsed parsed("<r><empty/></r>");
    TXmlNode& root = parsed.root;
    const TXmlNode empty = *root.ChildElement("empty");
    EXPECT_FALSE(HasDescendant(empty, "empty"));
    EXPECT_FALSE(HasDescendant(empty, "#text"));
}

TEST(ReadChild, DirectChildOrDefault) {
    TParsed parsed("<r><s>  some text  </s><b>TRUE</b><i>-12</i></r>");
    TXmlNode& root = parsed.root;
    EXPECT_EQ(ReadChildString(root, "s", "d"), "  some text  ");
    EXPECT_EQ(ReadChildString(root, "x", "d"), "d");
    EXPECT_TRUE(ReadChildBool(root, "b", false));
    EXPECT_FALSE(ReadChildBool(root, "x", false));
    EXPECT_EQ(ReadChildInt(root, "i", 5), -12);
    EXPECT_EQ(ReadChildInt(root, "x", 5), 5);
}

TEST(ReadChild, NameOnlyDeeperAddsAnEmptyDirectChild) {
    TParsed parsed("<r><holder><s>deep</s><b>true</b><i>3</i></holder></r>");
    TXmlNode& root = parsed.root;
    EXPECT_EQ(ReadChildString(root, "s", "default"), "");
    auto added = root.ChildElement("s");
    ASSERT_TRUE(added.has_value());
    EXPECT_FALSE(added->HasChildNodes());
    EXPECT_EQ(root.ChildNodes().size(), 2u);
    // The deeper element is untouched.
    TXmlNode holder = *root.ChildElement("holder");
    EXPECT_EQ(ReadChildString(holder, "s", ""), "deep");

    EXPECT_EQ(ErrorOf([&] { ReadChildBool(root, "b", true); }), "Line 1, column 1, b: '' is not a valid boolean value");
    EXPECT_EQ(ErrorOf([&] { ReadChildInt(root, "i", 1); }), "Line 1, column 1, i: '' is not a valid integer value");
}

TEST(ReadChild, MissingChildWithoutPresenceTestReadsEmpty) {
    TParsed parsed("<r><other>1</other></r>");
    TXmlNode& root = parsed.root;
    EXPECT_EQ(ChildText(root, "name"), "");
    EXPECT_TRUE(root.ChildElement("name").has_value());
    // A missing child stands where its parent does.
    EXPECT_EQ(ErrorOf([&] { ChildInt(root, "number"); }), "Line 1, column 1, number: '' is not a valid integer value");
    EXPECT_EQ(ErrorOf([&] { ChildBool(root, "flag"); }), "Line 1, column 1, flag: '' is not a valid boolean value");
}

TEST(ReadChild, ContentOfMoreThanOneTextPieceIsAnError) {
    for (const char* content : {"x<b/>y", "<b>x</b>", "x<![CDATA[y]]>", "x<!--c--><![CDATA[y]]>"}) {
        TParsed parsed(std::string("<r><a>") + content + "</a></r>");
        TXmlNode& root = parsed.root;
        EXPECT_THROW(ReadChildString(root, "a", ""), ESettingsError) << content;
    }
}

TEST(ReadChild, SinglePieceIsTakenAsWritten) {
    struct TCase {
        const char* content;
        const char* text;
    } const cases[] = {
        {"a&amp;b &lt;c&gt;", "a&b <c>"},
        {"<![CDATA[<b> & </b>]]>", "<b> & </b>"},
        {"\tindented\ttext ", "\tindented\ttext "},
        {"line\r\n", "line\n"},
        {"two\r\nlines", "two\nlines"},
        {"", ""},
    };
    for (const auto& c : cases) {
        TParsed parsed(std::string("<r><a>") + c.content + "</a></r>");
        TXmlNode& root = parsed.root;
        EXPECT_EQ(ReadChildString(root, "a", "default"), c.text) << c.content;
    }
}

TEST(XmlDocument, LayoutBetweenElementsIsNoContent) {
    TParsed parsed("<r>\r\n  <a>  x  </a>\r\n\t<b>\r\n    <c>1</c>\r\n  </b>\r\n  <blank>  \r\n  </blank>\r\n</r>\r\n");
    TXmlNode& root = parsed.root;
    const auto children = root.ChildNodes();
    ASSERT_EQ(children.size(), 3u);
    for (const auto& child : children) EXPECT_TRUE(child.IsElement()) << child.Name();
    TXmlNode b = *root.ChildElement("b");
    EXPECT_EQ(b.ChildNodes().size(), 1u);
    EXPECT_EQ(ReadChildString(root, "a", ""), "  x  ");
    EXPECT_EQ(ReadChildString(b, "c", ""), "1");
    // Whitespace alone is no text: the element reads as empty.
    EXPECT_FALSE(root.ChildElement("blank")->HasChildNodes());
    EXPECT_EQ(ReadChildString(root, "blank", "default"), "");
}

// Comments and processing instructions say nothing, wherever they stand: the
// text around them reads as one, and lists of elements hold only elements.
TEST(XmlDocument, CommentsAndProcessingInstructionsAreNoContent) {
    struct TCase {
        const char* content;
        const char* text;
    } const cases[] = {
        {"x<!--c-->y", "xy"},
        {"<!--c-->", ""},
        {"<?note keep?>x", "x"},
        {"a <!--1--><!--2--> b", "a  b"},
        {"<!-- <b>not an element</b> -->1", "1"},
    };
    for (const auto& c : cases) {
        TParsed parsed(std::string("<r><a>") + c.content + "</a></r>");
        EXPECT_EQ(ReadChildString(parsed.root, "a", "default"), c.text) << c.content;
    }
    TParsed list("<r>\r\n  <!-- first -->\r\n  <a>1</a><?pi?>\r\n  <!-- <b>2</b> -->\r\n</r>");
    const auto children = list.root.ChildNodes();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].Name(), "a");
    EXPECT_FALSE(HasDescendant(list.root, "b"));
}

// Where the document breaks: the line, and a column, before the engine's reason.
TEST(XmlDocument, ParseErrorsNameLineAndColumn) {
    struct TCase {
        const char* xml;
        const char* start;
    } const cases[] = {
        {"<r>\n  <a>1</a>\n  <b>2\n</r>", "Line 4, column "},
        {"<?xml version=\"1.0\"?>\r\n<r>\r\n<a x=1/></r>", "Line 3, column "},
        {"<r>\n<a>", "Line 2, column "},
    };
    for (const auto& c : cases) {
        try {
            TXmlDocument::LoadFromText(ToWide(c.xml));
            ADD_FAILURE() << "loaded: " << c.xml;
        } catch (const ESettingsError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(StartsWith(message, c.start)) << message;
            const std::string::size_type colon = message.find(": ");
            ASSERT_NE(colon, std::string::npos) << message;
            EXPECT_GT(colon + 2, std::string(c.start).size()) << "a column number: " << message;
            EXPECT_LT(colon + 2, message.size()) << "a reason: " << message;
        }
    }
}

TEST(XmlDocument, NotWellFormedIsASettingsError) {
    for (const char* xml : {"", "<r>", "<r><a></r>", "<r/><s/>", "plain text", "<r a=1/>"}) {
        try {
            TXmlDocument::LoadFromText(ToWide(xml));
            ADD_FAILURE() << "loaded: " << xml;
        } catch (const ESettingsError& e) {
            EXPECT_STRNE(e.what(), "") << xml;
        }
    }
}

TEST(Conversions, Booleans) {
    struct TCase {
        const char* text;
        bool value;
    } const cases[] = {
        {"true", true},   {"TRUE", true}, {"True", true}, {"false", false},
        {"fAlSe", false}, {"0", false},   {"00", false},  {"-0", false},
        {"1", true},      {"-3", true},   {"+7", true},   {"99999999999999999999", true},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToBool(c.text), c.value) << c.text;
    for (const char* text : {"", "yes", " true", "true ", "1.0", "-", "0x1"})
        EXPECT_EQ(ErrorOf([&] { TextToBool(text); }),
                  std::string("'").append(text).append("' is not a valid boolean value"));
}

TEST(Conversions, Integers) {
    struct TCase {
        const char* text;
        int32_t value;
    } const cases[] = {
        {"0", 0}, {"42", 42}, {"-7", -7}, {"+3", 3}, {"007", 7}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
    for (const char* text : {"", "x", "4.5", " 1", "1 ", "2147483648", "-2147483649", "0x10", "true", "+"})
        EXPECT_EQ(ErrorOf([&] { TextToInt(text); }),
                  std::string("'").append(text).append("' is not a valid integer value"));
}

}  // namespace
}  // namespace tarvo
