// An error whose message is a text of the catalogue, so that a box can show it
// in the run's language; everywhere else (the log, what()) it reads in English.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "base/TarvoErrors.h"
#include "base/TextCatalogue.h"

namespace tarvo {

class ETextError : public ETarvoError {
public:
    ETextError(TTextId id, std::vector<std::wstring> arguments = {});
    TTextId Id() const { return id_; }
    const std::vector<std::wstring>& Arguments() const { return arguments_; }

private:
    TTextId id_;
    std::vector<std::wstring> arguments_;
};

// An error's message in a language: a catalogue text in that language, any
// other error as it was raised.
std::wstring MessageIn(TLanguage language, const std::exception& error);

}  // namespace tarvo
