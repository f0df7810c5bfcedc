// The vendor's texts in other languages. A record that a person reads (a
// message, a group, a file) may hold "translations": each "translation" names
// its language by a tag, as /lang does, and gives some of the record's texts
// again; what it leaves out stays the record's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Languages.h"
#include "xml/XmlDocument.h"

namespace tarvo {

// The record's "translation" elements in document order.
std::vector<TXmlNode> TranslationsOf(const TXmlNode& record);
// The translation's tag as written ("de", "pt-BR"); empty when it has none.
std::string TranslationTag(const TXmlNode& translation);
// The first translation whose tag names the language; none when there is none.
std::optional<TXmlNode> TranslationInto(const TXmlNode& record, TLanguage language);

// Whether the record has the element outside its translations: the readers'
// test of presence (anywhere below) without the other languages' texts.
bool HasOwnDescendant(const TXmlNode& record, const std::string& name);

// A shown text (UTF-8) or a file name (system code page) of the record: the
// translation's when it gives one, else the record's own, else the default.
std::string ReadTranslatedDisplayText(TXmlNode& record, const std::optional<TXmlNode>& translation,
                                      const std::string& name, const std::string& defaultValue);
std::string ReadTranslatedString(TXmlNode& record, const std::optional<TXmlNode>& translation, const std::string& name,
                                 const std::string& defaultValue);

}  // namespace tarvo
