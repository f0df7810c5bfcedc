/*
 * Chooses the text or file name to use for one record in a given language. TranslationInto finds
 * the matching translation, and the two Read functions take it and decide element by element: the
 * translation's child first, then the record's own, then the default. A translation can therefore
 * cover a few texts and leave the rest to the record.
 */
#include "settings/Translations.h"

#include "base/TextUtils.h"
#include "xml/vlxmlUtils.h"

namespace tarvo {
namespace {

constexpr char kTranslations[] = "translations";

// The translation's own child, read as the record's readers read theirs.
std::optional<TXmlNode> GivenBy(const std::optional<TXmlNode>& translation, const std::string& name) {
    if (!translation) return std::nullopt;
    return translation->ChildElement(name);
}

}  // namespace

std::vector<TXmlNode> TranslationsOf(const TXmlNode& record) {
    std::vector<TXmlNode> translations;
    // The first "translations" element directly under the record is the one used; a second one is
    // not looked at.
    const auto list = record.IsElement() ? record.ChildElement(kTranslations) : std::nullopt;
    if (!list) return translations;
    for (auto& child : list->ChildNodes())
        if (child.IsElement() && child.Name() == "translation") translations.push_back(child);
    return translations;
}

std::string TranslationTag(const TXmlNode& translation) {
    const auto tag = translation.ChildElement("language");
    try {
        return tag ? tag->Text() : std::string();
    } catch (const ETarvoError&) {
        return {};  // elements inside: no tag
    }
}

std::optional<TXmlNode> TranslationInto(const TXmlNode& record, TLanguage language) {
    for (const auto& translation : TranslationsOf(record))
        if (LanguageOfTag(TranslationTag(translation)) == language) return translation;
    return std::nullopt;
}

bool HasOwnDescendant(const TXmlNode& record, const std::string& name) {
    if (!record.HasChildNodes()) return false;
    for (const auto& child : record.ChildNodes()) {
        // The skip covers direct children of the record. A "title" that stands only in the
        // record's translations therefore answers false, and the reader returns its default.
        if (child.Name() == kTranslations) continue;
        if (child.Name() == name || HasDescendant(child, name)) return true;
    }
    return false;
}

std::string ReadTranslatedDisplayText(TXmlNode& record, const std::optional<TXmlNode>& translation,
                                      const std::string& name, const std::string& defaultValue) {
    // An element that is present but empty in the translation still wins, so the result is empty
    // text and not the record's own.
    if (const auto given = GivenBy(translation, name)) return WideToUtf8(given->WideText());
    // A name found only deeper down passes this test too; ChildElementOrAdd then adds an empty
    // direct child, and the result is empty text instead of the default.
    if (!HasOwnDescendant(record, name) || !record.IsElement()) return defaultValue;
    return WideToUtf8(record.ChildElementOrAdd(name).WideText());
}

std::string ReadTranslatedString(TXmlNode& record, const std::optional<TXmlNode>& translation, const std::string& name,
                                 const std::string& defaultValue) {
    if (const auto given = GivenBy(translation, name)) return given->Text();
    return HasOwnDescendant(record, name) ? ChildText(record, name) : defaultValue;
}

}  // namespace tarvo
