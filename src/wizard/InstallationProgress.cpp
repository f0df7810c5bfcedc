// The progress page: the sink the installation's sequence reports to, which
// the person may stop.
#include <exception>
#include <optional>
#include <vector>

#include "base/TextUtils.h"
#include "base/WaitNotice.h"

#include "engine/TarvoTypes.h"
#include "stages/InstallationSequence.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

// The page's header line, status line and bar follow the sequence; every status
// reaches the screen before its step runs, and the window hears the person at
// each safe point.
class TProgressPage : public TProgressSink {
public:
    explicit TProgressPage(TfrmInstallationWizard& form) : form_(form) {}
    void Heading(const std::string& text) override { form_.lblQuestion.Caption = text; }
    void Status(const std::string& text) override {
        form_.lblStatus.Caption = text;
        form_.ProcessMessages();
    }
    void HeadingOf(TTextId id, std::initializer_list<std::string> arguments) override {
        Heading(ScreenLine(id, arguments));
    }
    void StatusOf(TTextId id, std::initializer_list<std::string> arguments) override {
        Status(ScreenLine(id, arguments));
    }
    void ProgressRange(int steps) override {
        form_.pbrInstallation.Max = steps;
        form_.pbrInstallation.Position = 0;
    }
    void ProgressStep() override { form_.pbrInstallation.StepIt(); }
    void KeepAlive() override { form_.ProcessMessages(); }
    bool CancelRequested() override {
        form_.ProcessMessages();
        return form_.CancelRequested();
    }
    // A line of the page while the page is on screen; the small wait window
    // of the silent road while the form is hidden.
    void HotSyncNotice(bool shown) override {
        if (form_.ShowsHotSyncNotice()) return form_.ShowHotSyncNotice(shown);
        if (!shown) return window_.reset();
        const TLanguage language = form_.Language();
        window_.emplace(form_.Installer ? form_.Installer->UI.OwnerWindow() : nullptr,
                        Text(language, TTextId::CaptionTarvo), Text(language, TTextId::HotSyncWaitText));
    }

private:
    std::string ScreenLine(TTextId id, std::initializer_list<std::string> arguments) const {
        std::vector<std::wstring> wide;
        for (const auto& argument : arguments) wide.push_back(ToWide(argument));
        return WideToUtf8(Text(form_.Language(), id, wide));
    }
    TfrmInstallationWizard& form_;
    std::optional<TWaitNotice> window_;
};

void TfrmInstallationWizard::RunInstallation() {
    Installation = TInstallationState::Running;  // from here Cancel asks to stop
    ShowProgressPage();
    TProgressPage page(*this);
    try {
        if (!CarryOutPlan) throw ETarvoError("No installation was given to the wizard");
        CarryOutPlan(Plan, page);
    } catch (const EInstallationCancelled&) {
        InitCancelledPage();
        return;
    } catch (const ERunEnded&) {
        throw;  // the person has been told already
    } catch (const std::exception& e) {
        InitFailedPage(e.what());
        throw;
    } catch (...) {
        InitFailedPage("");
        throw;
    }
    Installation = TInstallationState::Complete;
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
    lblTitle.Caption = Tr(TTextId::ProgressTitle);
}

void TfrmInstallationWizard::ShowPagesAfterInstallation() {
    PageType = TWizardPage::wpProgress;
    ShowProgressPage();
    LeaveProgressPage();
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
