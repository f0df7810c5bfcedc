// The languages Tarvo speaks and the tags that name them (on the command line,
// in the settings' translations).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

enum class TLanguage : uint8_t { English, German, French, Spanish, Italian, Dutch, BrazilianPortuguese, Japanese };

constexpr TLanguage kLanguages[] = {TLanguage::English,
                                    TLanguage::German,
                                    TLanguage::French,
                                    TLanguage::Spanish,
                                    TLanguage::Italian,
                                    TLanguage::Dutch,
                                    TLanguage::BrazilianPortuguese,
                                    TLanguage::Japanese};

// The language of a tag (de, fr, es, it, nl, pt-BR or pt, ja, en; any letter
// case); none for any other tag.
std::optional<TLanguage> LanguageOfTag(std::string_view tag);
// Every tag LanguageOfTag knows, as it is written.
std::vector<std::string> LanguageTags();

}  // namespace tarvo
