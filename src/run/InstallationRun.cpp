// ExecuteInstallation: the wizard (or the silent run) and the restart decision.
#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

bool IsInteractive(const TSettingsModel& settings) {
    return !settings.silentMode || settings.showPreInstallationMessage || settings.showUserSelection;
}

// The wizard's window is not part of this build yet: a run that must show it
// stops with this, before it has changed anything.
[[noreturn]] void WizardWindowMissing() {
    throw ETarvoError("The wizard window is not available in this build of Tarvo");
}

void ShowModal(TfrmInstallationWizard&) { WizardWindowMissing(); }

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

void TPalmInstaller::ExecuteInstallation() {
    Log.WriteLog("executing installation");
    InstallDirectory = ExpandPathMacros(InstallDirectory, TMacroSet::RunStart, *this);
    Log.WriteLog("Creating form");
    TfrmInstallationWizard form;
    form.Installer = this;
    form.lblIntroTitle.Caption += Settings.productName;
    form.lblIntroDetails.Caption += Settings.productName;
    form.BringToFront(form.pnlIntroContainer);

    if (IsInteractive(Settings)) {
        ShowModal(form);
    } else {
        if (Settings.showPostInstallationMessage) WizardWindowMissing();
        Log.WriteLog("Silent mode with overrides");
        form.BuildAllUsers();
        form.PageType = TWizardPage::wpProgress;
        form.RunInstallation();
        if (Settings.showPostInstallationMessage) ShowModal(form);
    }
    if (form.Cancelled) return;
    DecideRestart(*this);
}

}  // namespace tarvo
