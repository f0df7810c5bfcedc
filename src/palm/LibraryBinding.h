// Loading the Palm Desktop libraries and finding the HotSync directory.
#pragma once

#include <string>

#include "palm/PalmBinding.h"

namespace tarvo {

class TDebugLog;

// What the settings ask of Palm Desktop beyond the required functions.
struct TBindingNeeds {
    bool notifiers = false;          // some file is a HotSync notifier
    bool palmUserDirectory = false;  // some path uses $PALMUSERDIR
};

// Where a Palm Desktop library of that bare name lies among the places Palm
// Desktop puts its libraries: the system directory, the Windows directory and
// the directories of the PATH; never beside the engine or in the current
// directory. Empty when it lies in none.
std::string FindPalmLibrary(const std::string& name);
// Loads the library FindPalmLibrary finds; none when it finds none or it will not load.
HMODULE LoadPalmLibraryByName(const std::string& name);
// Whether a Palm Desktop is installed at all: a Conduit Manager library lies
// where the library search finds it, which is how the engine finds HotSync
// Manager. One that is there but fails is the binding's error, not this.
bool PalmDesktopInstalled();
// Loads a library by its full path; libraries it needs come from its own
// directory and the system directory.
HMODULE LoadPalmLibraryFromPath(const std::string& path);

// Binds CondMgr.dll by name into palm.ConduitManager and asks it for the HotSync
// program; answers the program's directory with its delimiter. Raises
// EConduitRegistryError "Problem calling intial library" when it cannot.
std::string LookUpHotSyncDirectory(TPalmBinding& palm);

// With the HotSync directory known: loads the user-data, install aide and
// Conduit Manager libraries from it and binds their entry points, clearing the
// flags of the optional sets it lacks. Raises EConduitRegistryError.
void BindPalmDesktop(TPalmBinding& palm, const TBindingNeeds& needs, const TDebugLog& log);

}  // namespace tarvo
