/*
 * Converts between the engine's system code page and the UTF-8 of the control model, by way of
 * UTF-16 in both directions; catalogue texts have their arguments widened first and the finished
 * text turned back.
 */
#include "wizard/WizardText.h"

#include <vector>

#include "base/TextUtils.h"

namespace tarvo {

std::string WizardText(TLanguage language, TTextId id, std::initializer_list<std::string> arguments) {
    std::vector<std::wstring> wide;
    wide.reserve(arguments.size());
    for (const auto& argument : arguments) wide.push_back(Utf8ToWide(argument));
    return WideToUtf8(Text(language, id, wide));
}

std::string ScreenText(const std::string& systemText) { return WideToUtf8(ToWide(systemText)); }

std::string SystemText(const std::string& screenText) { return FromWide(Utf8ToWide(screenText)); }

std::string WithoutAccessKeys(const std::string& name) {
    std::string shown;
    // Going byte by byte is sound in UTF-8, where "&" is never part of a longer character: "A&B"
    // gives "A&&B".
    for (char c : name) shown += c == '&' ? std::string("&&") : std::string(1, c);
    return shown;
}

}  // namespace tarvo
