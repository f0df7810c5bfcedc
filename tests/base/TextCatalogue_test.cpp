/*
 * Checks the table of user interface texts in each language, the functions that look up and fill
 * in these texts, and the choice of language. The English table is the reference: the others must
 * cover the same identifiers and use the same placeholders. Other tests tie the kind of a text to
 * its message box buttons and map Windows language identifiers and command line tags to languages.
 * Most tests run through a list of cases and add the case to the failure message.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/TextCatalogue.h"

namespace tarvo {
namespace {

// The placeholders "{n}" of a text, as a set.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // The search goes on one character after each brace, so a stray "{" does not hide a
    // placeholder behind it.
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        // The size check comes first and keeps both look-aheads inside the text. Only a single
        // digit counts: "{10}" is not a placeholder.
        if (at + 2 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 2] == '}') {
            found.insert(text.substr(at, 3));
        }
    }
    return found;
}

TEST(TextCatalogue, EveryLanguageHasEveryIdentifierOnceWithTheEnglishPlaceholders) {
    std::map<TTextId, std::string> english;
    // A repeated identifier overwrites the earlier entry, so the size of the map is the number of
    // different identifiers.
    for (size_t i = 0; i < EnglishTexts().count; ++i)
        english[EnglishTexts().entries[i].id] = EnglishTexts().entries[i].utf8;
    ASSERT_EQ(english.size(), kTextCount);
    for (const TLanguage language : kLanguages) {
        SCOPED_TRACE(static_cast<int>(language));
        const TTextTable table = TextsOf(language);
        std::set<TTextId> seen;
        for (size_t i = 0; i < table.count; ++i) {
            const TTextEntry& entry = table.entries[i];
            // Asserted, not just expected: an identifier out of range would make the final count
            // meaningless.
            ASSERT_LT(static_cast<size_t>(entry.id), kTextCount);
            // insert reports false when the identifier is already in the set.
            EXPECT_TRUE(seen.insert(entry.id).second) << "twice: " << static_cast<int>(entry.id);
            // The checks below read through this pointer, so a null must end the test here.
            ASSERT_NE(entry.utf8, nullptr);
            // A file saved in another encoding would show replacement characters.
            EXPECT_NE(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, entry.utf8, -1, nullptr, 0), 0)
                << "not UTF-8: " << static_cast<int>(entry.id);
            EXPECT_TRUE(*entry.utf8 || entry.id == TTextId::CaptionEmpty) << "empty: " << static_cast<int>(entry.id);
            const std::string& englishText = english[entry.id];
            // Sets are compared, so a translation may change the order of placeholders or repeat
            // one, but not drop one or add a new one.
            EXPECT_EQ(Placeholders(englishText), Placeholders(entry.utf8)) << englishText << " / " << entry.utf8;
        }
        // Each identifier is below kTextCount and the set holds it once, so this size means that
        // none is missing.
        EXPECT_EQ(seen.size(), kTextCount);
    }
}

TEST(TextCatalogue, TranslationsAreDecodedFromUtf8) {
    // The escapes keep the expected text independent of the encoding in which this source file is
    // saved.
    EXPECT_EQ(Text(TLanguage::German, TTextId::CaptionNoUsersSelected), L"Keine Benutzer ausgew\u00e4hlt");
    EXPECT_EQ(Text(TLanguage::Japanese, TTextId::CaptionError), L"\u30a8\u30e9\u30fc");
    EXPECT_EQ(Text(TLanguage::English, TTextId::InsufficientRights),
              L"You must have Power User or Administrative privileges\n\rto run this installation");
}

TEST(TextCatalogue, FormatPutsEachArgumentInItsPlaceOnce) {
    struct TCase {
        const wchar_t* pattern;
        // The lists behind these members are temporaries whose life is extended to that of the
        // array below, because they are written directly in its braces. Filling a case in by later
        // assignment would leave the list dangling.
        std::initializer_list<std::wstring> arguments;
        const wchar_t* expected;
    };
    const TCase cases[] = {
        {L"Installing {1} for {2}... ", {L"a.prc", L"Alice"}, L"Installing a.prc for Alice... "},
        {L"{2} bekommt {1}", {L"a.prc", L"Alice"}, L"Alice bekommt a.prc"},
        {L"{1} and {1}", {L"x"}, L"x and x"},
        // An argument is not read again for placeholders.
        {L"name \"{1}\"", {L"{2}{1}"}, L"name \"{2}{1}\""},
        // What has no argument, or is no placeholder, stays as written.
        {L"{1} {2}", {L"only"}, L"only {2}"},
        {L"{0} {x} {10} {", {L"a"}, L"{0} {x} {10} {"},
        {L"Create Shortcuts in {1}:", {L""}, L"Create Shortcuts in :"},
    };
    // Numbering starts at 1, so "{0}" stays as written, and "{10}" is not read as argument 1
    // followed by a zero. An empty argument still counts as given: "in {1}:" becomes "in :".
    for (const TCase& c : cases) EXPECT_EQ(FormatText(c.pattern, c.arguments), c.expected) << c.pattern;
}

TEST(TextCatalogue, BoxesHaveButtonsThatFitTheirKind) {
    for (size_t i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TTextId>(i);
        const TTextKind kind = KindOf(id);
        // The mask keeps the button part of the flags and drops the icon, so questions, notices
        // and labels may carry whatever icon they like.
        const unsigned buttons = BoxFlagsOf(id) & MB_TYPEMASK;
        SCOPED_TRACE(i);
        // The caption of a text is itself an entry of the catalogue and must be a plain label,
        // also when the text is a label.
        EXPECT_EQ(KindOf(CaptionOf(id)), TTextKind::Label);
        switch (kind) {
            case TTextKind::Question:
            case TTextKind::RestartQuestion:
                EXPECT_EQ(buttons, static_cast<unsigned>(MB_YESNO));
                break;
            case TTextKind::Error:
            case TTextKind::PageError:
                // Errors are compared without the mask, so the error icon is required as well as
                // the single OK button.
                EXPECT_EQ(BoxFlagsOf(id), static_cast<unsigned>(MB_OK | MB_ICONERROR));
                break;
            case TTextKind::Notice:
            case TTextKind::Label:
                EXPECT_EQ(buttons, static_cast<unsigned>(MB_OK));
                break;
        }
    }
}

TEST(LanguageChoice, UserInterfaceLanguageByPrimaryLanguage) {
    const struct {
        LANGID languageId;
        TLanguage expected;
    } cases[] = {
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), TLanguage::English},
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), TLanguage::English},
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), TLanguage::German},
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS), TLanguage::German},
        {MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_CANADIAN), TLanguage::French},
        {MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MEXICAN), TLanguage::Spanish},
        {MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN), TLanguage::Italian},
        {MAKELANGID(LANG_DUTCH, SUBLANG_DUTCH_BELGIAN), TLanguage::Dutch},
        {MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN), TLanguage::BrazilianPortuguese},
        {MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE), TLanguage::BrazilianPortuguese},
        {MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), TLanguage::Japanese},
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), TLanguage::English},
        {MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), TLanguage::English},
        {MAKELANGID(LANG_SWEDISH, SUBLANG_SWEDISH), TLanguage::English},
    };
    // The sublanguage has no say: Swiss German, 0x0807, gives German just as 0x0407 does, and both
    // forms of Portuguese give the Brazilian texts. A language without a table falls back to
    // English. Failures print the identifier in hexadecimal, the way these values are usually
    // written.
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLangId(c.languageId), c.expected) << std::hex << c.languageId;
}

TEST(LanguageChoice, LangSwitchTags) {
    const struct {
        const char* tag;
        std::optional<TLanguage> expected;
    } cases[] = {
        {"en", TLanguage::English},
        {"DE", TLanguage::German},
        {"Fr", TLanguage::French},
        {"es", TLanguage::Spanish},
        {"IT", TLanguage::Italian},
        {"nl", TLanguage::Dutch},
        {"pt", TLanguage::BrazilianPortuguese},
        {"pt-br", TLanguage::BrazilianPortuguese},
        {"PT-BR", TLanguage::BrazilianPortuguese},
        {"ja", TLanguage::Japanese},
        {"", std::nullopt},
        {"deu", std::nullopt},
        {"d", std::nullopt},
        {"pt-PT", std::nullopt},
        {"sv", std::nullopt},
        {"ja ", std::nullopt},
    };
    // Letter case is ignored, but the whole tag must match, so "deu" and "d" are refused. An
    // unknown tag gives no language instead of English, and "pt-PT" is refused although the
    // Portuguese language identifier above is accepted. The quotes in the message make the blank
    // in "ja " visible.
    for (const auto& c : cases) EXPECT_EQ(LanguageOfTag(c.tag), c.expected) << '"' << c.tag << '"';
}

}  // namespace
}  // namespace tarvo
