// Titles and subtitles that need more lines than their place in the layout
// table (a long product name) take them instead of being cut.
#pragma once

#include <vector>

#include "base/TextCatalogue.h"
#include "wizardwindow/WizardSync.h"

namespace tarvo {

// The welcome title grows downwards and its details follow below it; the
// header's title and question move up into the band's margins. Texts that fit
// stay where the table puts them.
void FlowLongTexts(std::vector<TControlWindow>& controls, TLanguage language, int dpi);

}  // namespace tarvo
