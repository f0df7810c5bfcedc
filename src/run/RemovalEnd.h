// The removal's last box: what the removal came to, told through the seam.
#pragma once

#include "base/DebugLog.h"
#include "base/UserInterface.h"
#include "engine/TarvoTypes.h"
#include "run/RunOutcome.h"

namespace tarvo {

// Shows the closing notice, the restart question (Yes restarts) or the missing
// document's error, and answers the run's outcome. With noRestart the question
// is not put: log says what was needed.
TRunOutcome TellRemovalEnd(TUserInterface& ui, TRemovalEnd end, const TDebugLog& log, bool noRestart);
TRunOutcome TellRemovalEnd(TUserInterface& ui, TRemovalEnd end);

}  // namespace tarvo
