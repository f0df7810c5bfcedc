#include "wizard/InstallationCancel.h"

#include <windows.h>

#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

constexpr char kStopQuestion[] =
    "Do you want to stop the installation? Everything installed so far will be removed.";
constexpr char kStopCaption[] = "Vorlane Tarvo Wizard";

}  // namespace

// Cancel while the stages run: asked once; Yes takes effect at the next safe point.
void TfrmInstallationWizard::RequestInstallationStop() {
    if (cancelRequested_) return;
    const int answer = Engine().UI.ShowMessage(kStopQuestion, kStopCaption, MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES) return;
    cancelRequested_ = true;
    Engine().Log.WriteLog("progress form: the person stopped the installation");
}

bool TfrmInstallationWizard::CancelRequested() const { return cancelRequested_; }

// A safe point: the status reaches the screen, the window hears the person,
// and a stop asked for ends the stages here.
void TfrmInstallationWizard::ShowProgressStatus(const std::string& status) {
    lblStatus.Caption = status;
    CheckForStop();
}

void TfrmInstallationWizard::CheckForStop() {
    ProcessMessages();
    if (cancelRequested_) throw EInstallationCancelled();
}

}  // namespace tarvo

namespace tarvo {

// Whatever stopped the stages, nothing of them stays behind.
void TfrmInstallationWizard::RollBackInstallation() {
    auto& engine = Engine();
    lblHotSyncNotice.Visible = false;
    lblStatus.Caption = "Rolling back the installation... ";
    ProcessMessages();
    engine.Journal.RollBack(engine.Log);
}

}  // namespace tarvo
