/*
 * Looks up Conduit Manager functions by name in the library the caller passes and calls them at
 * once, keeping no pointer between calls. What the removing functions return is dropped, so
 * callers do not learn whether a removal worked.
 */
#include "palm/ConduitManagerCalls.h"

#include "base/WinHandles.h"
#include "palm/PalmDesktopApi.h"

namespace tarvo {

bool NotifierEntered(HMODULE conduitManager, const std::string& notifierPath) {
    const auto find = GetEntryPoint<palm::TNmFind>(conduitManager, "NmFind");
    return find && find(notifierPath.c_str()) == 0;
}

void UnregisterNotifierEntry(HMODULE conduitManager, const std::string& notifierPath) {
    if (const auto unregister = GetEntryPoint<palm::TNmUnregister>(conduitManager, "NmUnregister"))
        unregister(notifierPath.c_str());
}

void UnregisterFoundNotifier(HMODULE conduitManager, const std::string& notifierPath) {
    const auto find = GetEntryPoint<palm::TNmFind>(conduitManager, "NmFind");
    const auto unregister = GetEntryPoint<palm::TNmUnregister>(conduitManager, "NmUnregister");
    if (!find || !unregister) return;
    const int32_t found = find(notifierPath.c_str());
    // Only the two not-found answers hold the call back. Another error code still leads to
    // unregistering, unlike in NotifierEntered, which takes 0 alone as found.
    if (found != palm::kNotifierNotFound && found != palm::kNotifierNotFoundAlt) unregister(notifierPath.c_str());
}

void RemoveConduitEntry(HMODULE conduitManager, const std::string& creatorId) {
    if (const auto remove =
            GetEntryPoint<palm::TCmRemoveConduitByCreatorID>(conduitManager, "CmRemoveConduitByCreatorID"))
        remove(creatorId.c_str());
}

}  // namespace tarvo
