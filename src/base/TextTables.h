// The texts of each language: one entry per identifier, UTF-8.
#pragma once

#include <cstddef>

#include "base/TextIds.h"

namespace tarvo {

struct TTextEntry {
    TTextId id;
    const char* utf8;
};

struct TTextTable {
    const TTextEntry* entries;
    size_t count;
};

TTextTable EnglishTexts();
TTextTable GermanTexts();
TTextTable FrenchTexts();
TTextTable SpanishTexts();
TTextTable ItalianTexts();
TTextTable DutchTexts();
TTextTable BrazilianPortugueseTexts();
TTextTable JapaneseTexts();

}  // namespace tarvo
