// Cancel while the installation's stages run: the person is asked once, and a
// Yes stops the stages at their next safe point, where the journal undoes them.
#include <windows.h>

#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

constexpr char kStopQuestion[] =
    "Do you want to stop the installation? Everything installed so far will be removed.";
constexpr char kStopCaption[] = "Vorlane Tarvo Wizard";

}  // namespace

void TfrmInstallationWizard::RequestInstallationStop() {
    if (cancelRequested_) return;
    const int answer = Engine().UI.ShowMessage(kStopQuestion, kStopCaption, MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES) return;
    cancelRequested_ = true;
    Engine().Log.WriteLog("progress form: the person stopped the installation");
}

bool TfrmInstallationWizard::CancelRequested() const { return cancelRequested_; }

}  // namespace tarvo
