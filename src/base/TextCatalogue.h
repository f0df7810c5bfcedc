// One catalogue of every text a person can see: the text of an identifier in
// one of the eight languages, its kind, and for a box its caption and flags.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/Languages.h"
#include "base/TextIds.h"
#include "base/TextTables.h"

namespace tarvo {

// The texts of one language as written, UTF-8.
TTextTable TextsOf(TLanguage language);
// The pattern of an identifier; English when the language has none for it.
std::wstring TextPattern(TLanguage language, TTextId id);
// {1} is the first argument, {2} the second ...; arguments are put in as they
// are, so a "{1}" inside one stays. A placeholder without an argument stays.
std::wstring FormatText(std::wstring_view pattern, std::span<const std::wstring> arguments);
std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring> arguments);
std::wstring Text(TLanguage language, TTextId id, std::span<const std::wstring> arguments);
std::wstring Text(TLanguage language, TTextId id, std::initializer_list<std::wstring> arguments = {});

TTextKind KindOf(TTextId id);
// The caption of a box's text; CaptionEmpty for texts that are no box.
TTextId CaptionOf(TTextId id);
// The box's MB_* button and icon flags; 0 (MB_OK) for texts that are no box.
unsigned BoxFlagsOf(TTextId id);

// The language of a user interface language (GetUserDefaultUILanguage): its
// primary language decides, any Portuguese is Brazilian, English otherwise.
TLanguage LanguageOfLangId(LANGID languageId);

}  // namespace tarvo
