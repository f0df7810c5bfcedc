// Tarvo.exe /check [folder]: a product's settings checked before it ships.
#pragma once

#include <string>

#include "run/RunOutcome.h"
#include "settings/SettingsCheckReport.h"

namespace tarvo {

class TDebugLog;

// Reads the product's settings.xml as an installation would and changes
// nothing. The report goes to the console the program was started from (or,
// without one, in the outcome's box), and to the log when there is one.
// Errors (strict: warnings too) end it with CheckFoundErrors.
TRunOutcome RunSettingsCheck(const std::string& folder, const TDebugLog& log, bool strict = false);

}  // namespace tarvo
