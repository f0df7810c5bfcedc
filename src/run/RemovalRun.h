// The removal road: asked and shown to a person, or with /quiet neither.
#pragma once

#include "engine/TarvoTypes.h"

namespace tarvo {

// Unless quiet, asks whether to remove the product the document names and
// shows the removal's progress in a window while it runs; then tells what the
// removal came to, over that window.
TRemovalEnd RunRemoval(TPalmInstaller& engine, bool quiet);

}  // namespace tarvo
