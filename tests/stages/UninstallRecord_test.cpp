// The uninstall record's entries, their exact text and escaping, and the bytes
// of the document file.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "xml/XmlDocument.h"
#include "engine/UninstallRecord.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// The text a new record begins with, repeated here so that the tests fix it exactly. It declares
// UTF-16 although the record itself is held in single bytes; the declaration becomes true once
// UninstallDocumentBytes converts the text.
const std::string kOpening =
    "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
    "<TarvoRemoval xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"https://tarvo.example/schemas/TarvoRemoval.xsd\">";

// The text as UTF-16 little-endian, for texts of 7-bit characters.
std::string AsciiUtf16(const std::string& text) {
    std::string bytes;
    for (char c : text) {
        // Each character becomes its own byte and then a zero byte, so "A" gives 41 00. Above 0x7F
        // this would be wrong, because such a byte must first be converted from the code page.
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

TEST(UninstallRecord, EntriesFollowEachOtherWithoutSpaceInTheirAttributeOrder) {
    TUninstallRecord builder;
    builder.AppendDeletion(kDeletionDirectory, "C:\\Program Files\\Game");
    builder.AppendDeletion(kDeletionFile, "C:\\Program Files\\Game\\game.dll");
    builder.AppendRemoveConduit("C:\\Program Files\\Game\\game.dll", "GAME");
    builder.AppendUnRegisterDll("C:\\Program Files\\Game\\server.dll");
    builder.AppendUnNotify("C:\\Program Files\\Game\\notify.dll");
    builder.AppendDeletion(kDeletionRegistryKey, "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Game");
    builder.AppendHotSyncPath("C:\\Palm\\");
    // Close adds the end tag of the root element. Until then Text() is an unfinished document that
    // a reader would refuse.
    builder.Close();
    const std::string& record = builder.Text();

    EXPECT_EQ(record, kOpening +
                          "<deletion deletionType=\"Directory\" deletionPath=\"C:\\Program Files\\Game\"/>"
                          "<deletion deletionType=\"File\" deletionPath=\"C:\\Program Files\\Game\\game.dll\"/>"
                          "<removeConduit conduitPath=\"C:\\Program Files\\Game\\game.dll\" creatorID=\"GAME\"/>"
                          "<unRegisterDll dllPath=\"C:\\Program Files\\Game\\server.dll\"/>"
                          "<unNotify notifierPath=\"C:\\Program Files\\Game\\notify.dll\"/>"
                          "<deletion deletionType=\"RegistryKey\" "
                          "deletionPath=\"\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Game\"/>"
                          "<hotSyncPath>C:\\Palm\\</hotSyncPath>"
                          "</TarvoRemoval>");
    // The finished record is a document the XML reader accepts.
    EXPECT_NO_THROW(TXmlDocument::LoadFromText(ToWide(record)));
}

TEST(UninstallRecord, SpecialCharactersAreEscapedAndReadBackUnchanged) {
    // The path holds the ampersand, both angle brackets and the double quote, each of which would
    // break an attribute if written raw.
    const std::string path = "C:\\Tom & Jerry <\"Best\">\\game.dll";
    const std::string creator = "G<&>";
    const std::string hotSync = "C:\\Palm & Co <1>\\";
    TUninstallRecord builder;
    builder.AppendDeletion(kDeletionFile, path);
    builder.AppendRemoveConduit(path, creator);
    builder.AppendUnRegisterDll(path);
    builder.AppendUnNotify(path);
    builder.AppendHotSyncPath(hotSync);
    builder.Close();
    const std::string& record = builder.Text();

    // An ampersand must be escaped exactly once. Were the others replaced before it, the
    // ampersands of their own escapes would be escaped again and the text would not read back as
    // it was.
    const std::string escapedPath = "C:\\Tom &amp; Jerry &lt;&quot;Best&quot;&gt;\\game.dll";
    EXPECT_EQ(record, kOpening + "<deletion deletionType=\"File\" deletionPath=\"" + escapedPath + "\"/>" +
                          "<removeConduit conduitPath=\"" + escapedPath + "\" creatorID=\"G&lt;&amp;&gt;\"/>" +
                          "<unRegisterDll dllPath=\"" + escapedPath + "\"/>" + "<unNotify notifierPath=\"" +
                          escapedPath + "\"/>" + "<hotSyncPath>C:\\Palm &amp; Co &lt;1&gt;\\</hotSyncPath>" +
                          "</TarvoRemoval>");

    const TXmlDocument document = TXmlDocument::LoadFromText(ToWide(record));
    const auto entries = document.Root().ChildNodes();
    // Five entries give five child nodes, with none for white space, since the entries stand
    // directly one after the other. The indexes below depend on that.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].Attribute("deletionPath"), path);
    EXPECT_EQ(entries[1].Attribute("conduitPath"), path);
    EXPECT_EQ(entries[1].Attribute("creatorID"), creator);
    EXPECT_EQ(entries[2].Attribute("dllPath"), path);
    EXPECT_EQ(entries[3].Attribute("notifierPath"), path);
    EXPECT_EQ(entries[4].Text(), hotSync);
}

// Left raw, a reader turns a tab or line end in an attribute into a blank and
// a carriage return in text into a line feed: written as references, every
// entry reads back exactly as written.
TEST(UninstallRecord, TabsAndLineEndsAreWrittenAsReferencesAndReadBack) {
    // raw is the value given to an entry and written is how it must stand in the document. The
    // same written form is expected in an attribute and in element text.
    struct TCase {
        std::string raw;
        std::string written;
    };
    const TCase cases[] = {{"Tab\tName", "Tab&#9;Name"},
                           {"Line\nFeed", "Line&#10;Feed"},
                           {"Carriage\rReturn", "Carriage&#13;Return"},
                           {"\r\n\t&", "&#13;&#10;&#9;&amp;"}};
    for (const auto& c : cases) {
        // One value goes through both places where it can stand: the attribute valueName and the
        // text of hotSyncPath.
        const TRecordEntry entries[] = {TRecordEntry::RegistryValue("HKEY_CURRENT_USER\\Software\\Game", c.raw),
                                        TRecordEntry::HotSyncPath(c.raw)};
        EXPECT_EQ(entries[0].Written(),
                  "<deletion deletionType=\"RegistryValue\" deletionPath="
                  "\"HKEY_CURRENT_USER\\Software\\Game\" valueName=\"" +
                      c.written + "\"/>");
        EXPECT_EQ(entries[1].Written(), "<hotSyncPath>" + c.written + "</hotSyncPath>");

        TUninstallRecord record;
        for (const auto& entry : entries) record.Append(entry);
        // WholeText gives a closed document although Close was not called, so the record can be
        // parsed while it is still open. RecordEntries then turns the root's children back into
        // entries.
        const auto read = RecordEntries(TXmlDocument::LoadFromText(ToWide(record.WholeText())).Root());
        ASSERT_EQ(read.size(), 2u);
        EXPECT_TRUE(read[0].IsDeletionOf(kDeletionRegistryValue));
        EXPECT_EQ(read[0].ValueName(), c.raw);
        EXPECT_EQ(read[1].Kind(), TRecordKind::HotSyncPath);
        EXPECT_EQ(read[1].Text(), c.raw);
        // Entries that were read must write themselves exactly as the originals did, so reading
        // and writing again changes nothing.
        EXPECT_EQ(read[0].Written() + read[1].Written(), entries[0].Written() + entries[1].Written());
    }
}

TEST(UninstallRecord, DocumentIsUtf16LittleEndianWithByteOrderMark) {
    const std::string record = kOpening + "</TarvoRemoval>";
    // FF FE is the byte order mark of little-endian UTF-16. It comes once, before the first
    // character.
    EXPECT_EQ(UninstallDocumentBytes(record), "\xFF\xFE" + AsciiUtf16(record));
}

TEST(UninstallRecord, DocumentConvertsFromTheSystemCodePage) {
    if (GetACP() != 1252) GTEST_SKIP() << "expectations are for code page 1252";
    // e acute is U+00E9; 0x80 is the euro sign U+20AC in this code page, not U+0080.
    EXPECT_EQ(UninstallDocumentBytes("<a>\xE9\x80</a>"),
              "\xFF\xFE" + AsciiUtf16("<a>") + std::string("\xE9\x00\xAC\x20", 4) + AsciiUtf16("</a>"));
}

TEST(UninstallRecord, WrittenDocumentHoldsExactlyTheBytes) {
    test::TScratchDirectory scratch;
    TUninstallRecord builder;
    builder.AppendDeletion(kDeletionFile, "C:\\A & B\\b.txt");
    builder.Close();
    const std::string& record = builder.Text();
    const std::string path = scratch.path() + "Product.un0";
    WriteUninstallDocument(record, path);
    EXPECT_EQ(test::ReadFile(path), "\xFF\xFE" + AsciiUtf16(record));
    // The uninstaller's reader takes it as it stands.
    const TXmlDocument document = TXmlDocument::LoadFromFile(path);
    EXPECT_EQ(document.Root().ChildNodes().at(0).Attribute("deletionPath"), "C:\\A & B\\b.txt");

    // An existing file is replaced whole.
    WriteUninstallDocument(kOpening + "</TarvoRemoval>", path);
    // The second document is shorter than the first, so bytes left over from the old one would
    // show here.
    EXPECT_EQ(test::ReadFile(path), "\xFF\xFE" + AsciiUtf16(kOpening + "</TarvoRemoval>"));
}

TEST(UninstallRecord, UnwritableDocumentRaises) {
    test::TScratchDirectory scratch;
    // The folder does not exist and is not made for the document, so the write fails. The error
    // has to name the full path.
    const std::string path = scratch.path() + "missing\\Product.un0";
    try {
        WriteUninstallDocument(kOpening + "</TarvoRemoval>", path);
        FAIL() << "no error";
    } catch (const ETarvoError& e) {
        EXPECT_EQ(e.Message(), "Unable to write " + path);
    }
}

// While the installation runs, the file on disk is a whole document after every
// entry: what a killed run leaves can be read and removes what was done so far.
TEST(UninstallRecord, AStartedDocumentFollowsEveryEntryAndStaysWhole) {
    test::TScratchDirectory scratch;
    const std::string path = scratch.path() + "Product.un0";
    const std::string closing = "<deletion deletionType=\"RegistryKey\" deletionPath=\"\\Key\"/></TarvoRemoval>";
    TUninstallRecord builder;
    builder.AppendDeletion(kDeletionDirectory, "C:\\Game");
    builder.StartDocument(path, closing);
    EXPECT_EQ(builder.DocumentPath(), path);
    EXPECT_EQ(test::ReadFile(path), "\xFF\xFE" + AsciiUtf16(builder.Text() + closing));

    builder.AppendDeletion(kDeletionFile, "C:\\Game\\a & b.txt");
    builder.AppendUnRegisterDll("C:\\Game\\server.dll");
    EXPECT_EQ(test::ReadFile(path), "\xFF\xFE" + AsciiUtf16(builder.Text() + closing));
    const TXmlDocument document = TXmlDocument::LoadFromFile(path);
    ASSERT_EQ(document.Root().ChildNodes().size(), 4u);
    EXPECT_EQ(document.Root().ChildNodes().at(1).Attribute("deletionPath"), "C:\\Game\\a & b.txt");

    // A held entry is in the file only while it is held, and never in the record;
    // the file never gets shorter (a kill between a write and a cut would leave
    // the old tail behind the new one): blanks take the entry's place.
    const std::string held = DeletionEntry(kDeletionFile, "C:\\Game\\tvo0a1b2c3d.tmp");
    builder.HoldInDocument(TRecordEntry::Deletion(kDeletionFile, "C:\\Game\\tvo0a1b2c3d.tmp"));
    EXPECT_EQ(test::ReadFile(path), "\xFF\xFE" + AsciiUtf16(builder.Text() + held + closing));
    builder.ReleaseFromDocument();
    const std::string blanks(held.size(), ' ');
    EXPECT_EQ(test::ReadFile(path), "\xFF\xFE" + AsciiUtf16(builder.Text() + blanks + closing));
    EXPECT_EQ(builder.Text().find("tvo0a1b2c3d"), std::string::npos);

    // Closed, the record no longer writes into the file.
    builder.Close();
    EXPECT_EQ(test::ReadFile(path),
              "\xFF\xFE" + AsciiUtf16(kOpening +
                                      "<deletion deletionType=\"Directory\" "
                                      "deletionPath=\"C:\\Game\"/><deletion deletionType=\"File\" deletionPath=\""
                                      "C:\\Game\\a &amp; b.txt\"/><unRegisterDll dllPath=\"C:\\Game\\server.dll\"/>" +
                                      blanks + closing));

    TUninstallRecord unwritable;
    EXPECT_THROW(unwritable.StartDocument(scratch.path() + "missing\\Product.un0", closing), ETarvoError);
}

// What the removal needs first joins the closing before the change that needs
// it; entries of a refused change are taken back out, the file whole throughout.
TEST(UninstallRecord, AStartedDocumentTakesANewClosingAndGivesEntriesBack) {
    test::TScratchDirectory scratch;
    const std::string path = scratch.path() + "Product.un0";
    const std::string listEntry = "<deletion deletionType=\"RegistryKey\" deletionPath=\"\\Key\"/>";
    TUninstallRecord builder;
    builder.StartDocument(path, listEntry + "</TarvoRemoval>");
    builder.AppendDeletion(kDeletionFile, "C:\\Game\\game.dll");
    const std::string kept = builder.Text();

    const std::string closing = listEntry + "<hotSyncPath>C:\\Palm\\</hotSyncPath></TarvoRemoval>";
    builder.ChangeClosing(closing);
    EXPECT_EQ(builder.Text(), kept);
    EXPECT_EQ(test::ReadFile(path), "\xFF\xFE" + AsciiUtf16(kept + closing));

    const size_t mark = builder.Mark();
    builder.AppendRemoveConduit("C:\\Game\\game.dll", "GAME");
    builder.AppendUnNotify("C:\\Game\\game.dll");
    const size_t taken = builder.Text().size() - mark;
    builder.TakeBack(mark);
    EXPECT_EQ(builder.Text(), kept);
    EXPECT_EQ(test::ReadFile(path), "\xFF\xFE" + AsciiUtf16(kept + std::string(taken, ' ') + closing));
    // Later entries take the blanks' place.
    builder.AppendUnRegisterDll("C:\\Game\\game.dll");
    const TXmlDocument document = TXmlDocument::LoadFromFile(path);
    std::vector<std::string> names;
    for (const auto& node : document.Root().ChildNodes())
        if (node.IsElement()) names.push_back(node.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"deletion", "unRegisterDll", "deletion", "hotSyncPath"}));

    // A shorter closing leaves nothing of the longer one behind, and the file
    // keeps its length: blanks stand where the rest was.
    const size_t length = test::ReadFile(path).size();
    builder.ChangeClosing("</TarvoRemoval>");
    const std::string bytes = test::ReadFile(path);
    EXPECT_EQ(bytes.size(), length);
    const std::string end = AsciiUtf16("<unRegisterDll dllPath=\"C:\\Game\\game.dll\"/>");
    const std::string rest =
        AsciiUtf16(std::string((length - 2) / 2 - (kept.size() + end.size() / 2 + 15), ' ') + "</TarvoRemoval>");
    EXPECT_EQ(bytes, "\xFF\xFE" + AsciiUtf16(kept) + end + rest);
}

}  // namespace
}  // namespace tarvo
