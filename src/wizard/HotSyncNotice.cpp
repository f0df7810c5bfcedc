// The HotSync restart as the progress page shows it: the notice is a line of
// the page, below the bar, not a window of its own over it.
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

// Without the form on screen the progress page's sink shows the wait window.
bool TfrmInstallationWizard::ShowsHotSyncNotice() const { return Host != nullptr && Visible; }

void TfrmInstallationWizard::ShowHotSyncNotice(bool shown) {
    if (!ShowsHotSyncNotice()) return;
    lblHotSyncNotice.Caption = Tr(TTextId::HotSyncWaitText);
    lblHotSyncNotice.Visible = shown;
    ProcessMessages();
}

}  // namespace tarvo
