/*
 * Keeps the identifier and arguments beside the English message, so the text can be built again in
 * another language.
 */
#include "base/TextError.h"

#include "base/TextUtils.h"

namespace tarvo {

// The base class is built first and still reads the arguments; only afterwards are they moved into
// the member.
ETextError::ETextError(TTextId id, std::vector<std::wstring> arguments)
    : ETarvoError(FromWide(Text(TLanguage::English, id, arguments))), id_(id), arguments_(std::move(arguments)) {}

std::wstring MessageIn(TLanguage language, const std::exception& error) {
    if (const auto* text = dynamic_cast<const ETextError*>(&error))
        return Text(language, text->Id(), text->Arguments());
    return ToWide(error.what());
}

}  // namespace tarvo
