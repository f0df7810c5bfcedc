// The HotSync restart as the progress page shows it: the notice is a line of
// the page, below the bar, not a window of its own over it.
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

void TfrmInstallationWizard::RestartHotSyncWithNotice() {
    auto& engine = Engine();
    // Without a window (silent runs) the stage shows its own.
    const bool onPage = Host != nullptr && Visible;
    if (onPage) {
        lblHotSyncNotice.Caption = kHotSyncWaitText;
        lblHotSyncNotice.Visible = true;
        ProcessMessages();
    }
    engine.RestartHotSync(!onPage);
    lblHotSyncNotice.Visible = false;
}

}  // namespace tarvo
