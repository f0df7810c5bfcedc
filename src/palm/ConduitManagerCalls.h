// The Conduit Manager's calls that ask after or take back what an installation
// entered, in whichever CondMgr.dll is at hand: the run's own binding, or the
// copy a removal loads from the HotSync directory. Palm Desktops without one of
// them exist, so each is looked up when it is called and a missing one is no error.
#pragma once

#include <windows.h>

#include <string>

namespace tarvo {

// NmFind answers that the notifier is entered; false without NmFind.
bool NotifierEntered(HMODULE conduitManager, const std::string& notifierPath);
// NmUnregister; nothing without it.
void UnregisterNotifierEntry(HMODULE conduitManager, const std::string& notifierPath);
// NmUnregister unless NmFind answers the notifier unknown (-1021 or -1013);
// nothing unless the library has both calls.
void UnregisterFoundNotifier(HMODULE conduitManager, const std::string& notifierPath);
// CmRemoveConduitByCreatorID; nothing without it.
void RemoveConduitEntry(HMODULE conduitManager, const std::string& creatorId);

}  // namespace tarvo
