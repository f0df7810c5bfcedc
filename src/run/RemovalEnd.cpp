#include "run/RemovalEnd.h"

namespace tarvo {

void TellRemovalEnd(TUserInterface& ui, TRemovalEnd end) {
    switch (end) {
        case TRemovalEnd::DocumentMissing:
            ui.Show(TTextId::RemovalDataMissing);
            return;
        case TRemovalEnd::RestartNeeded:
            if (ui.Show(TTextId::RestartQuestionAfterRemoval) == IDYES) ui.RestartSystem();
            return;
        case TRemovalEnd::HotSyncRestartAdvised:
            ui.Show(TTextId::RestartHotSyncForRemoval);
            return;
        case TRemovalEnd::Declined:
            return;
        case TRemovalEnd::Removed:
            ui.Show(TTextId::RemovalComplete);
            return;
    }
}

}  // namespace tarvo
