// The removal road: asked and shown to a person, or with /quiet neither.
#pragma once

#include "engine/TarvoTypes.h"
#include "run/RunOutcome.h"

namespace tarvo {

// Unless quiet, asks whether to remove the product the document names and
// shows the removal's progress in a window while it runs; then tells what the
// removal came to, over that window, and answers it (noRestart: see TellRemovalEnd).
TRunOutcome RunRemoval(TPalmInstaller& engine, bool quiet, bool noRestart);

}  // namespace tarvo
