// ExecuteInstallation: the wizard (or the silent run) and the restart decision.
#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "run/InstallationRun.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

bool IsInteractive(const TSettingsModel& settings) {
    return !settings.silentMode || settings.showPreInstallationMessage || settings.showUserSelection;
}

// Handheld files need someone to go to: without any HotSync user the run stops
// before it has changed anything (the wizard would otherwise install for nobody).
bool HasNoOneToInstallFor(const TPalmInstaller& engine) {
    return engine.UsesPalmDevice() && engine.Users.HotSyncUsers.empty();
}

void ShowModal(TfrmInstallationWizard& form, TWizardHost& host) {
    form.Host = &host;
    host.ShowModal(form);
}

void DecideRestart(TPalmInstaller& engine) {
    if (engine.Settings.forceRebootAfterInstall) {
        engine.UI.ShowMessage(
            "Installation successful.  Your computer needs to be rebooted to complete the installation. Press OK "
            "to proceed",
            "Reboot Needed", MB_OK);
        engine.UI.RestartSystem();
    } else if (engine.RebootRequired) {
        const int answer = engine.UI.ShowMessage(
            "Install successful.  Your computer needs to be rebooted to complete the installation.  Do you want to "
            "restart now?",
            "Reboot Needed", MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES) engine.UI.RestartSystem();
    }
}

}  // namespace

void ExecuteInstallation(TPalmInstaller& engine, TWizardHost& host) {
    const auto& settings = engine.Settings;
    engine.Log.WriteLog("executing installation");
    engine.InstallDirectory = ExpandPathMacros(engine.InstallDirectory, TMacroSet::RunStart, engine);
    engine.Log.WriteLog("Creating form");
    TfrmInstallationWizard form;
    form.Installer = &engine;
    form.lblIntroTitle.Caption += settings.productName;
    form.lblIntroDetails.Caption += settings.productName;
    form.BringToFront(form.pnlIntroContainer);

    if (IsInteractive(settings)) {
        if (HasNoOneToInstallFor(engine)) {
            engine.UI.ShowMessage(kNoHotSyncUser, "Installation Aborted", MB_OK | MB_ICONERROR);
            return;
        }
        ShowModal(form, host);
    } else {
        engine.Log.WriteLog("Silent mode with overrides");
        form.BuildAllUsers();
        form.PageType = TWizardPage::wpProgress;
        form.RunInstallation();
        if (settings.showPostInstallationMessage) ShowModal(form, host);
    }
    if (form.Cancelled) return;
    DecideRestart(engine);
}

}  // namespace tarvo
