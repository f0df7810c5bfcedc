#include "run/RemovalEnd.h"

#include "base/TextUtils.h"
#include "run/RestartDecision.h"

namespace tarvo {

TRunOutcome TellRemovalEnd(TUserInterface& ui, TRemovalEnd end, const TDebugLog& log, bool noRestart) {
    switch (end) {
        case TRemovalEnd::DocumentMissing:
            ui.Show(TTextId::RemovalDataMissing);
            return {TRunEnd::Failed};
        case TRemovalEnd::RestartNeeded:
            if (noRestart)
                return KeepFromRestart(log, FromWide(Text(ui.Language(), TTextId::RestartQuestionAfterRemoval)));
            return OfferRestart(ui, TTextId::RestartQuestionAfterRemoval);
        case TRemovalEnd::HotSyncRestartAdvised:
            ui.Show(TTextId::RestartHotSyncForRemoval);
            return {};
        case TRemovalEnd::Declined:
            return {TRunEnd::Cancelled};
        case TRemovalEnd::Removed:
            ui.Show(TTextId::RemovalComplete);
            return {};
    }
    return {TRunEnd::Failed};
}

TRunOutcome TellRemovalEnd(TUserInterface& ui, TRemovalEnd end) {
    const TDebugLog off;
    return TellRemovalEnd(ui, end, off, false);
}

}  // namespace tarvo
