// The removal's last box: what the removal came to, told through the seam.
#pragma once

#include "base/UserInterface.h"
#include "engine/TarvoTypes.h"

namespace tarvo {

// The closing notice, the restart question (Yes restarts) or the missing
// document's error.
void TellRemovalEnd(TUserInterface& ui, TRemovalEnd end);

}  // namespace tarvo
