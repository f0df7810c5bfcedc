// Cancel while the installation's stages run: the person is asked once, and a
// Yes stops the stages at their next safe point, where the journal undoes them.
#include <windows.h>

#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

void TfrmInstallationWizard::RequestInstallationStop() {
    if (cancelRequested_) return;
    const int answer = Engine().UI.Show(TTextId::StopInstallationQuestion);
    if (answer != IDYES) return;
    cancelRequested_ = true;
    Engine().Log.WriteLog("progress form: the person stopped the installation");
}

bool TfrmInstallationWizard::CancelRequested() const { return cancelRequested_; }

}  // namespace tarvo
