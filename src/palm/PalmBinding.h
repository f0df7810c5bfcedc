// The Palm Desktop libraries as bound for one run, with their optional feature sets.
#pragma once

#include <string>

#include "engine/WinHandles.h"
#include "palm/PalmDesktopApi.h"

namespace tarvo {

struct TPalmBinding {
    TLibraryHandle ConduitManager;  // CondMgr.dll
    TLibraryHandle InstallAide;     // InstAide.dll
    TLibraryHandle UserData;        // UserData.dll
    TLibraryHandle HotSyncApi;      // hsAPI.dll, once HotSync was restarted through it
    palm::TPalmDesktopFunctions Functions;
    std::string HotSyncDirectory;  // ends with a path delimiter once known
    bool UserDataAvailable = false;
    bool CardsAvailable = false;
    bool NotifiersAvailable = false;
};

}  // namespace tarvo
