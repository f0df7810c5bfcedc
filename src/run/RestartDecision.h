// The restart at a run's end: begun, offered or, by /norestart, left to others.
#pragma once

#include <string>

#include "base/TextIds.h"
#include "run/RunOutcome.h"

namespace tarvo {

class TDebugLog;
class TUserInterface;

// Restarts the computer now.
TRunOutcome RestartNow(TUserInterface& ui);
// Asks question; Yes restarts the computer, No leaves the restart needed.
TRunOutcome OfferRestart(TUserInterface& ui, TTextId question);
// /norestart: nothing is shown or restarted; the log says what was needed.
TRunOutcome KeepFromRestart(const TDebugLog& log, const std::string& need);

}  // namespace tarvo
