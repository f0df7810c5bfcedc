// ExecuteInstallation: the plan made (by the wizard's pages, the silent or the
// unattended defaults), carried out by the one sequence, then the restart decision.
#include "run/InstallationRun.h"

#include <exception>

#include "base/TextUtils.h"
#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "run/RestartDecision.h"
#include "run/RunProgress.h"
#include "stages/InstallationSequence.h"
#include "wizard/UnattendedPlan.h"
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

// Forced, offered, or by /norestart left to whoever started the run.
TRunOutcome DecideRestart(TPalmInstaller& engine, const TInstallationOptions& options) {
    const bool needed = engine.Settings.forceRebootAfterInstall || engine.RebootRequired;
    if (needed && options.noRestart)
        return KeepFromRestart(engine.Log, "the computer needs a restart to complete the installation");
    if (engine.Settings.forceRebootAfterInstall) {
        engine.UI.Show(TTextId::RestartForcedAfterInstall);
        return RestartNow(engine.UI);
    }
    if (engine.RebootRequired) return OfferRestart(engine.UI, TTextId::RestartQuestionAfterInstall);
    return {};
}

// What went wrong without stopping the sequence has been told: the run has
// failed, whatever came after it.
TRunOutcome AfterProblems(const TPalmInstaller& engine, const TRunOutcome& outcome) {
    return engine.Problems.empty() ? outcome : TRunOutcome{TRunEnd::Failed};
}

// The folders the run starts from: the settings', the installation folder's
// macros expanded, or those of the command line.
TInstallationPlan StartingPlan(TPalmInstaller& engine, const TInstallationOptions& options) {
    TInstallationPlan plan = engine.Plan;
    plan.InstallDirectory = ExpandPathMacros(plan.InstallDirectory, TMacroSet::RunStart, engine);
    if (!options.installDirectory.empty()) plan.InstallDirectory = options.installDirectory;
    if (!options.shortcutFolder.empty()) plan.ShortcutFolder = options.shortcutFolder;
    // The wizard's pages and the run's macros read them from here on.
    engine.Plan.InstallDirectory = plan.InstallDirectory;
    engine.Plan.ShortcutFolder = plan.ShortcutFolder;
    return plan;
}

// The sequence, then what went wrong on its way without stopping it.
void CarryOut(TPalmInstaller& engine, const TInstallationPlan& plan, TProgressSink& sink) {
    RunInstallationSequence(engine, plan, sink);
    for (const TTextId problem : engine.Problems) engine.UI.Show(problem);
}

void PrepareForm(TfrmInstallationWizard& form, TPalmInstaller& engine, const TInstallationPlan& plan) {
    engine.Log.WriteLog("Creating form");
    form.Installer = &engine;
    form.Plan = plan;
    form.lblIntroTitle.Caption += engine.Settings.productName;
    form.lblIntroDetails.Caption += engine.Settings.productName;
    form.BringToFront(form.pnlIntroContainer);
}

void ShowModal(TfrmInstallationWizard& form, TWizardHost& host) {
    form.Host = &host;
    host.ShowModal(form);
}

// The pages make the plan; their progress page is the sequence's sink.
TRunOutcome WizardRoad(TPalmInstaller& engine, TWizardHost& host, const TInstallationPlan& start,
                       const TInstallationOptions& options) {
    if (HasNoOneToInstallFor(engine)) return Failed(TTextId::NoHotSyncUser);
    TfrmInstallationWizard form;
    PrepareForm(form, engine, start);
    form.Plan.InstallerUsers.clear();  // the pages choose them
    form.CarryOutPlan = [&engine](const TInstallationPlan& plan, TProgressSink& sink) { CarryOut(engine, plan, sink); };
    ShowModal(form, host);
    // A failed installation has been undone and its page told why: nothing is
    // left to restart for.
    if (form.Installation == TInstallationState::Failed) return {TRunEnd::Failed};
    if (form.Cancelled) return AfterProblems(engine, {TRunEnd::Cancelled});
    return AfterProblems(engine, DecideRestart(engine, options));
}

// No one at the screen: the pages' defaults make the plan, and nothing is shown.
TRunOutcome UnattendedRoad(TPalmInstaller& engine, const TInstallationPlan& start,
                           const TInstallationOptions& options) {
    if (HasNoOneToInstallFor(engine)) return Failed(TTextId::NoHotSyncUser);
    const TUnattendedPlan unattended = MakeUnattendedPlan(engine, start);
    if (!unattended.Plan) return Failed(unattended.Reason, {unattended.Argument});
    TQuietProgress progress(engine.Log, engine.UI.Language());
    try {
        CarryOut(engine, *unattended.Plan, progress);
    } catch (const ERunEnded&) {
        throw;
    } catch (const std::exception& e) {
        return Failed(TTextId::RunError, {ToWide(e.what())});
    }
    return AfterProblems(engine, DecideRestart(engine, options));
}

// Every HotSync user with each file's defaults; the form opens only for the
// closing message, after the installation.
TRunOutcome SilentRoad(TPalmInstaller& engine, TWizardHost& host, const TInstallationPlan& start,
                       const TInstallationOptions& options) {
    engine.Log.WriteLog("Silent mode with overrides");
    TInstallationPlan plan = DefaultPlan(engine.Settings, engine.Users.HotSyncUsers);
    plan.InstallDirectory = start.InstallDirectory;
    plan.ShortcutFolder = start.ShortcutFolder;
    if (options.quiet) {
        TQuietProgress progress(engine.Log, engine.UI.Language());
        CarryOut(engine, plan, progress);
    } else {
        TSilentProgress progress(engine.UI);
        CarryOut(engine, plan, progress);
    }
    if (engine.Settings.showPostInstallationMessage && !options.quiet) {
        TfrmInstallationWizard form;
        PrepareForm(form, engine, plan);
        form.ShowPagesAfterInstallation();
        ShowModal(form, host);
        if (form.Cancelled) return AfterProblems(engine, {TRunEnd::Cancelled});
    }
    return AfterProblems(engine, DecideRestart(engine, options));
}

}  // namespace

TRunOutcome ExecuteInstallation(TPalmInstaller& engine, TWizardHost& host, const TInstallationOptions& options) {
    engine.Log.WriteLog("executing installation");
    const TInstallationPlan start = StartingPlan(engine, options);
    if (!IsInteractive(engine.Settings, options)) return SilentRoad(engine, host, start, options);
    if (options.quiet) return UnattendedRoad(engine, start, options);
    return WizardRoad(engine, host, start, options);
}

}  // namespace tarvo
