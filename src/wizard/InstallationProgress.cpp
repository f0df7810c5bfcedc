// The progress page: the installation's sequence shown on the page.
#include "engine/TarvoTypes.h"
#include "stages/InstallationSequence.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// The page's header line, status line and bar follow the sequence. Cancel keeps
// its meaning here until the page asks whether to stop: the installation completes.
class TProgressPage : public TProgressSink {
public:
    explicit TProgressPage(TfrmInstallationWizard& form) : form_(form) {}
    void Heading(const std::string& text) override { form_.lblQuestion.Caption = text; }
    void Status(const std::string& text) override { form_.lblStatus.Caption = text; }
    void ProgressRange(int steps) override {
        form_.pbrInstallation.Max = steps;
        form_.pbrInstallation.Position = 0;
    }
    void ProgressStep() override { form_.pbrInstallation.StepIt(); }
    void KeepAlive() override { form_.ProcessMessages(); }

private:
    TfrmInstallationWizard& form_;
};

}  // namespace

void TfrmInstallationWizard::RunInstallation() {
    ShowProgressPage();
    TProgressPage page(*this);
    RunInstallationSequence(Engine(), page);
    LeaveProgressPage();
}

void TfrmInstallationWizard::ShowProgressPage() {
    btnNext.Enabled = false;
    btnBack.Enabled = false;
    ResetPages();
    pnlWizard.Visible = true;
    BringToFront(pnlWizard);
    pnlProgress.Visible = true;
    ProcessMessages();
    lblTitle.Caption = "Installation Progress";
}

void TfrmInstallationWizard::LeaveProgressPage() {
    const auto& settings = Engine().Settings;
    if (settings.silentMode && !settings.showPostInstallationMessage) {
        Close();
        return;
    }
    btnNext.Enabled = true;
    ShowPage(NextPage());
}

}  // namespace tarvo
