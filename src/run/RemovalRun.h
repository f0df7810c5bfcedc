// The removal road: asked and shown to a person, or with /quiet neither.
#pragma once

namespace tarvo {

class TPalmInstaller;

struct TRemovalEnd {
    bool cancelled = false;  // the person answered No: nothing has changed
};

// Unless quiet, asks whether to remove the product the document names and
// shows the removal's progress in a window while it runs.
TRemovalEnd RunRemoval(TPalmInstaller& engine, bool quiet);

}  // namespace tarvo
