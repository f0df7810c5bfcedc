// ExecuteInstallation: the wizard (or the silent run) and the restart decision.
#include "base/QuietUserInterface.h"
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
        engine.UI.ShowMessage(
            "Installation successful.  Your computer needs to be rebooted to complete the installation. Press OK "
            "to proceed",
            kRestartCaption, MB_OK);
        engine.UI.RestartSystem();
    } else if (engine.RebootRequired) {
        const int answer = engine.UI.ShowMessage(
            "Install successful.  Your computer needs to be rebooted to complete the installation.  Do you want to "
            "restart now?",
            kRestartCaption, MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES) engine.UI.RestartSystem();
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
            engine.UI.ShowMessage(kNoHotSyncUser, "Installation Aborted", MB_OK | MB_ICONERROR);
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
