// ExecuteInstallation: the wizard (or the silent run) and the restart decision.
#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "run/InstallationRun.h"
#include "stages/InstallationSequence.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// Unattended, a silent product takes its silent road without the overrides' pages.
bool IsInteractive(const TSettingsModel& settings, const TInstallationOptions& options) {
    if (settings.silentMode && options.quiet) return false;
    return !settings.silentMode || settings.showPreInstallationMessage || settings.showUserSelection;
}

// Handheld files need someone to go to: without any HotSync user the run stops
// before it has changed anything (the wizard would otherwise install for nobody).
bool HasNoOneToInstallFor(const TPalmInstaller& engine) {
    return engine.UsesPalmDevice() && engine.Users.HotSyncUsers.empty();
}

// The silent road shows no progress and has no one to ask for a stop.
class TSilentProgress : public TProgressSink {
public:
    void Heading(const std::string&) override {}
    void Status(const std::string&) override {}
    void ProgressRange(int) override {}
    void ProgressStep() override {}
};

void ShowModal(TfrmInstallationWizard& form, TWizardHost& host) {
    form.Host = &host;
    host.ShowModal(form);
}

// True when a restart is needed but /norestart forbids it.
bool DecideRestart(TPalmInstaller& engine, const TInstallationOptions& options) {
    const bool needed = engine.Settings.forceRebootAfterInstall || engine.RebootRequired;
    if (needed && options.noRestart) {
        engine.Log.WriteLog("Not restarting (/norestart): the computer needs a restart to complete the installation");
        return true;
    }
    if (engine.Settings.forceRebootAfterInstall) {
        engine.UI.Show(TTextId::RestartForcedAfterInstall);
        engine.UI.RestartSystem();
    } else if (engine.RebootRequired) {
        if (engine.UI.Show(TTextId::RestartQuestionAfterInstall) == IDYES) engine.UI.RestartSystem();
    }
    return false;
}

}  // namespace

TInstallationEnd ExecuteInstallation(TPalmInstaller& engine, TWizardHost& host, const TInstallationOptions& options) {
    const auto& settings = engine.Settings;
    engine.Log.WriteLog("executing installation");
    engine.InstallDirectory = ExpandPathMacros(engine.InstallDirectory, TMacroSet::RunStart, engine);
    engine.Log.WriteLog("Creating form");
    TfrmInstallationWizard form;
    form.Installer = &engine;
    form.lblIntroTitle.Caption += settings.productName;
    form.lblIntroDetails.Caption += settings.productName;
    form.BringToFront(form.pnlIntroContainer);

    if (IsInteractive(settings, options)) {
        if (HasNoOneToInstallFor(engine)) {
            engine.UI.Show(TTextId::NoHotSyncUser);
            return {};
        }
        ShowModal(form, host);
    } else {
        engine.Log.WriteLog("Silent mode with overrides");
        MakeEveryHotSyncUserAnInstallerUser(engine);
        TSilentProgress progress;
        RunInstallationSequence(engine, progress);
        if (settings.showPostInstallationMessage && !options.quiet) {
            // The form opens on the page after the progress page.
            form.PageType = TWizardPage::wpProgress;
            form.ShowProgressPage();
            form.LeaveProgressPage();
            ShowModal(form, host);
        }
    }
    if (form.Cancelled) return {true, false};
    // A failed installation has been undone: nothing is left to restart for.
    if (form.Installation == TInstallationState::Failed) return {false, false};
    return {false, DecideRestart(engine, options)};
}

}  // namespace tarvo
