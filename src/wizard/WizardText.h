// The wizard's texts as its control model holds them: UTF-8, in the person's
// language; the window turns them into UTF-16 at the screen.
#pragma once

#include <initializer_list>
#include <string>

#include "base/TextCatalogue.h"

namespace tarvo {

// A catalogue text with UTF-8 arguments.
std::string WizardText(TLanguage language, TTextId id, std::initializer_list<std::string> arguments = {});
// An engine text in the system code page (a path, a product, user or card
// name) as the model holds it, and back for what a person typed.
std::string ScreenText(const std::string& systemText);
std::string SystemText(const std::string& screenText);
// A name on a control that marks access keys, shown as it is: its "&" doubled.
std::string WithoutAccessKeys(const std::string& name);

}  // namespace tarvo
