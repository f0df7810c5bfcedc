#include "run/RestartDecision.h"

#include "base/DebugLog.h"
#include "base/UserInterface.h"

namespace tarvo {

TRunOutcome RestartNow(TUserInterface& ui) {
    ui.RestartSystem();
    return {TRunEnd::RestartStarted};
}

TRunOutcome OfferRestart(TUserInterface& ui, TTextId question) {
    if (ui.Show(question) == IDYES) return RestartNow(ui);
    return {TRunEnd::RestartNeeded};
}

TRunOutcome KeepFromRestart(const TDebugLog& log, const std::string& need) {
    log.WriteLog("Not restarting (/norestart): " + need);
    return {TRunEnd::RestartNeeded};
}

}  // namespace tarvo
