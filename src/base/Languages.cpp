#include "base/Languages.h"

#include <string>

#include "base/TextUtils.h"

namespace tarvo {

namespace {

constexpr struct {
    const char* tag;
    TLanguage language;
} kTags[] = {{"en", TLanguage::English},
             {"de", TLanguage::German},
             {"fr", TLanguage::French},
             {"es", TLanguage::Spanish},
             {"it", TLanguage::Italian},
             {"nl", TLanguage::Dutch},
             {"pt", TLanguage::BrazilianPortuguese},
             {"pt-BR", TLanguage::BrazilianPortuguese},
             {"ja", TLanguage::Japanese}};

}  // namespace

std::optional<TLanguage> LanguageOfTag(std::string_view tag) {
    for (const auto& known : kTags) {
        if (SameText(std::string(tag), known.tag)) return known.language;
    }
    return std::nullopt;
}

std::vector<std::string> LanguageTags() {
    std::vector<std::string> tags;
    for (const auto& known : kTags) tags.push_back(known.tag);
    return tags;
}

}  // namespace tarvo
