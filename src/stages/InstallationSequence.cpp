/*
 * Drives one installation from start to finish and turns its stages into headings, status lines
 * and progress steps on the sink. RunInstallationSequence hands the plan to the engine, runs the
 * conduit-engine installers, then calls InstallProduct inside a try block. InstallProduct calls
 * the engine's stages in an order they depend on and looks for a cancel request between them. A
 * cancellation travels as an exception, so it takes the same rollback path as a failure.
 */
#include "stages/InstallationSequence.h"

#include <vector>

#include "base/TextCatalogue.h"
#include "base/TextUtils.h"
#include "base/Programs.h"
#include "engine/TarvoTypes.h"

namespace tarvo {
namespace {

// The arguments are widened, put into the English text and the result narrowed again, since
// Heading and Status take narrow strings.
std::string EnglishLine(TTextId id, std::initializer_list<std::string> arguments) {
    std::vector<std::wstring> wide;
    for (const auto& argument : arguments) wide.push_back(ToWide(argument));
    return FromWide(Text(TLanguage::English, id, wide));
}

void RunConduitEngineInstaller(TPalmInstaller& engine, const TConduitEngineInstaller& installer) {
    // The last argument makes the call wait, so the engine's installer has ended before the
    // product's own files are begun.
    ShellExecuteAndWait("", engine.Run.ProductFile(installer.fileName), installer.runHidden ? "/s -a /s" : "", "",
                        kShowDefault, true);
}

// A safe point: no change is half made.
void StopIfCancelled(TProgressSink& sink) {
    if (sink.CancelRequested()) throw EInstallationCancelled("The installation was cancelled.");
}

// The restart's notice, hidden again however the restart ends.
void RestartHotSync(TPalmInstaller& engine, TProgressSink& sink) {
    struct TNoticeShown {
        TProgressSink& sink;
        explicit TNoticeShown(TProgressSink& s) : sink(s) { sink.HotSyncNotice(true); }
        ~TNoticeShown() { sink.HotSyncNotice(false); }
    } notice(sink);
    engine.RestartHotSync();
}

// Each file as the plan makes it, one progress step per file.
void InstallFiles(TPalmInstaller& engine, TProgressSink& sink) {
    const auto& files = engine.Settings.InstallerFiles;
    for (const TPlannedFile& planned : PlannedFiles(engine.Settings, engine.Plan)) {
        const size_t i = planned.FileIndex;
        sink.KeepAlive();
        StopIfCancelled(sink);
        const auto& file = *files[i];
        // A file that is not installed gets no status line but still reaches ProgressStep below,
        // which keeps the steps in line with the range set from InstallerFiles.size().
        if (planned.Fate != TFileFate::NotInstalled) {
            sink.StatusOf(TTextId::StatusInstallingFile, {file.fileName});
            sink.KeepAlive();
        }
        if (planned.Fate == TFileFate::Handheld) {
            // Each k is an index into Plan.InstallerUsers: with Users {0, 2} the file is installed
            // twice, for the first and the third user. An empty list installs nothing and still
            // counts one step.
            for (const size_t k : planned.Users) {
                sink.StatusOf(TTextId::StatusInstallingFileForUser,
                              {file.fileName, engine.Plan.InstallerUsers[k].UserName});
                sink.KeepAlive();
                StopIfCancelled(sink);
                engine.InstallFiles(i, k);
            }
        } else if (planned.Fate == TFileFate::Desktop) {
            engine.InstallFiles(i, 0);
        }
        sink.ProgressStep();
    }
}

// The product's files, registry entries, programs and uninstall document.
void InstallProduct(TPalmInstaller& engine, TProgressSink& sink) {
    // Comes before the first file, so that a run killed midway already has a list entry whose
    // command can remove what was recorded.
    engine.BeginUninstallDocument();
    engine.Log.WriteLog("progress form: about to install files");
    InstallFiles(engine, sink);

    StopIfCancelled(sink);
    engine.Log.WriteLog("progress form: about to apply registry changes");
    sink.StatusOf(TTextId::StatusApplyingRegistry, {});
    engine.ApplyRegistryChanges();
    StopIfCancelled(sink);
    if (engine.HasConduits()) {
        engine.Log.WriteLog("progress form: about to restart HotSync");
        sink.StatusOf(TTextId::StatusRestartingHotSync, {});
        RestartHotSync(engine, sink);
    }
    StopIfCancelled(sink);
    sink.StatusOf(TTextId::StatusApplyingAdditions, {});
    engine.Log.WriteLog("progress form: about to execute postInstall exe");
    engine.ExecutePostInstall();
    // The last point at which a cancel is heeded; once GenerateUninstaller starts, the run goes
    // through to the commit unless something throws.
    StopIfCancelled(sink);
    engine.Log.WriteLog("progress form: generating uninstaller");
    engine.GenerateUninstaller();
}

}  // namespace

void TProgressSink::HeadingOf(TTextId id, std::initializer_list<std::string> arguments) {
    Heading(EnglishLine(id, arguments));
}

void TProgressSink::StatusOf(TTextId id, std::initializer_list<std::string> arguments) {
    Status(EnglishLine(id, arguments));
}

void RunInstallationSequence(TPalmInstaller& engine, const TInstallationPlan& plan, TProgressSink& sink) {
    // Must precede every stage: the file loop and the post-install parameters read engine.Plan,
    // not the argument.
    engine.Plan = plan;
    const auto& settings = engine.Settings;
    engine.Log.WriteLog("initializing progress form");
    sink.ProgressRange(static_cast<int>(settings.InstallerFiles.size()));
    if (!settings.jSyncInstaller.fileName.empty()) {
        sink.HeadingOf(TTextId::InstallingJavaEngine, {});
        RunConduitEngineInstaller(engine, settings.jSyncInstaller);
    }
    if (!settings.COMInstaller.fileName.empty()) {
        sink.HeadingOf(TTextId::InstallingComEngine, {});
        RunConduitEngineInstaller(engine, settings.COMInstaller);
    }

    sink.HeadingOf(TTextId::InstallingProduct, {settings.productName});
    try {
        InstallProduct(engine, sink);
    } catch (...) {
        // Nothing of a failed or cancelled installation stays behind.
        sink.StatusOf(TTextId::StatusRollingBack, {});
        // Gives a window the chance to show the rollback status before the undoing occupies this
        // thread.
        sink.KeepAlive();
        engine.Journal.RollBack(engine.Log);
        throw;
    }
    // Outside the try block, so an exception from AfterSuccess reaches the caller without rolling
    // back the finished installation.
    engine.Journal.Commit();
    if (engine.AfterSuccess) engine.AfterSuccess();
    sink.StatusOf(TTextId::StatusComplete, {});
}

}  // namespace tarvo
