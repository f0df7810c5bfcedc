// Tarvo.exe /check [folder]: a product's settings checked before it ships.
#pragma once

#include <string>

#include "settings/SettingsCheckReport.h"

namespace tarvo {

class TDebugLog;
class TUserInterface;

// Reads the product's settings.xml as an installation would and changes
// nothing. The report goes to the console the program was started from (or,
// without one, to a box), and to the log when there is one. Answers the exit
// code: 0 without errors, 1 with (strict: with warnings too).
int RunSettingsCheck(TUserInterface& ui, const std::string& folder, const TDebugLog& log, bool strict = false);

}  // namespace tarvo
