#include "run/EntryPoint.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "run/CommandLineSwitches.h"
#include "run/ExitCodes.h"
#include "run/InstallationRun.h"
#include "run/OutcomeRecorder.h"
#include "run/RemovalRun.h"
#include "run/RightsCheck.h"
#include "run/SettingsCheckRun.h"
#include "run/SingleInstance.h"
#include "run/VersionChange.h"
#include "base/PrivateTempFolder.h"
#include "engine/TarvoTypes.h"
#include "engine/UninstallListEntry.h"
#include "base/QuietUserInterface.h"
#include "base/TextError.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/TarvoErrors.h"

namespace tarvo {
namespace {

std::unique_ptr<TPalmInstaller> CreateInstaller(TUserInterface& ui, const TCommandLine& line,
                                                const std::string& programPath, TUnpackedProduct* unpacked) {
    try {
        auto installer = std::make_unique<TPalmInstaller>(ui);
        installer->Run.RemovalDocument = line.removalDocument;
        if (!programPath.empty()) installer->Run.ProgramPath = programPath;
        if (unpacked) {
            installer->Run.ProductFolderDiscarded = true;
            installer->Run.SpreadFiles.swap(unpacked->spreadFiles);
        }
        return installer;
    } catch (const std::exception& e) {
        ui.Show(TTextId::EngineNotCreated, {MessageIn(ui.Language(), e)});
        return nullptr;
    }
}

// False when the settings could not be loaded; the box has been shown then.
bool LoadSettingsReporting(TPalmInstaller& installer, const std::string& settingsPath) {
    try {
        installer.LoadSettings(settingsPath);
        return true;
    } catch (const ESettingsError& e) {
        installer.UI.Show(TTextId::SettingsNotLoaded, {MessageIn(installer.UI.Language(), e)});
    }
    return false;
}

// An entry of another program under the product's name in the list of installed
// programs would be taken over and removed with the product: the run stops
// before it changes anything. Products without desktop files write no entry.
bool ListEntryTaken(TPalmInstaller& installer) {
    const auto& files = installer.Settings.InstallerFiles;
    const bool writesEntry =
        std::any_of(files.begin(), files.end(), [](const auto& file) { return file->destination != "$PALM_DEVICE"; });
    const std::string& name = installer.Settings.productName;
    if (!writesEntry || !ListEntryOfAnotherProgram(name)) return false;
    installer.UI.Show(TTextId::NameTakenByAnotherProgram, {ToWide(name)});
    return true;
}

// Programs the engine starts from the product's folder may look for their
// neighbours there.
bool RunsProgramsFromProductFolder(const TSettingsModel& settings) {
    const auto& files = settings.InstallerFiles;
    return !settings.jSyncInstaller.fileName.empty() || !settings.COMInstaller.fileName.empty() ||
           std::any_of(files.begin(), files.end(), [](const auto& file) { return file->IsRunOnly(); });
}

bool NeedsPalmDesktop(const TPalmInstaller& installer) {
    return installer.UsesPalmDevice() || installer.UsesHotSyncPaths() || installer.HasConduits() ||
           installer.HasNotifiers();
}

}  // namespace

// The removal of the product that the command line's document names
// (TPalmInstaller::Uninstall, uninstall/Uninstaller.cpp), asked and shown
// unless quiet (run/RemovalRun.cpp), then its last box.
static void RemovalRoad(TOutcomeRecorder& ui, TPalmInstaller& installer, bool quiet) {
    ui.Outcome.cancelled = RunRemoval(installer, quiet) == TRemovalEnd::Declined;
}

// settings.xml beside the program loaded and accepted, the plan made and carried out.
static void InstallationRoad(TOutcomeRecorder& ui, TPalmInstaller& installer, TWizardHost& wizardHost,
                             const TCommandLine& line) {
    const std::string settingsPath = installer.Run.ProgramDirectory() + "settings.xml";
    if (!FileExists(settingsPath)) {
        ui.Show(TTextId::SettingsFileMissing);
        return;
    }
    if (!LoadSettingsReporting(installer, settingsPath)) return;
    if (ListEntryTaken(installer)) return;
    if (!AcceptVersionChange(ui, installer, line.allowDowngrade)) return;
    if (RunsProgramsFromProductFolder(installer.Settings)) installer.Run.PlaceSpreadFilesBack();

    if (NeedsPalmDesktop(installer)) installer.InitializeLibraries();
    const TInstallationOptions options{line.quiet, line.noRestart, line.installDirectory, line.shortcutFolder};
    const TInstallationEnd end = ExecuteInstallation(installer, wizardHost, options);
    ui.Outcome.cancelled = end.cancelled;
    ui.Outcome.restartNeeded = ui.Outcome.restartNeeded || end.restartNeeded;
}

// Every road after the command line: the rights, then the removal or the
// installation. The boxes go through ui, which notes what they tell of the
// outcome; so does the installation's end.
static void RunRoads(TOutcomeRecorder& ui, TWizardHost& wizardHost, const TCommandLine& line,
                     const std::string& programPath, TUnpackedProduct* unpacked, const TDebugLog& runLog) {
    if (!CheckInstallRights(ui, line)) {
        ui.Show(TTextId::InsufficientRights);
        return;
    }
    auto installer = CreateInstaller(ui, line, programPath, unpacked);
    if (!installer) return;
    if (runLog.Enabled()) installer->Log = runLog;

    if (line.removal)
        RemovalRoad(ui, *installer, line.quiet);
    else
        InstallationRoad(ui, *installer, wizardHost, line);
}

// The log the command line asks for: /log's file, continued, or with /quiet the
// usual one, started anew. False (after a box) when it cannot be written.
static bool StartCommandLineLog(TDebugLog& log, TUserInterface& ui, const TCommandLine& line,
                                const std::string& programPath) {
    try {
        log.Start(programPath.empty() ? RunningProgramPath() : programPath,
                  line.logPath.empty() ? TWriteMode::Replace : TWriteMode::Append);
        return true;
    } catch (const std::exception&) {
        ui.Show(TTextId::LogNotWritable, {ToWide(log.Path)});
        return false;
    }
}

// The usage names the program as it was started: a vendor's setup program by its own name.
static std::wstring StartedProgramName(const std::string& programPath, const TUnpackedProduct* unpacked) {
    if (unpacked && !unpacked->startedAs.empty()) return ToWide(ExtractFileName(unpacked->startedAs));
    return ToWide(ExtractFileName(programPath.empty() ? RunningProgramPath() : programPath));
}

int RunTarvo(TUserInterface& ui, TWizardHost& wizardHost, const TCommandLine& line, const std::string& programPath,
             TUnpackedProduct* unpacked) {
    TDebugLog log;
    if (!line.logPath.empty()) log.Path = line.logPath;
    if (line.quiet || !line.logPath.empty()) log.Enable();
    TQuietUserInterface quiet(log);
    TUserInterface& shown = line.quiet ? quiet : ui;
    // Before the first box; the wizard reads it from the seam too.
    const TLanguage language = line.language.value_or(LanguageOfLangId(GetUserDefaultUILanguage()));
    ui.SetLanguage(language);
    quiet.SetLanguage(language);

    const std::wstring programName = StartedProgramName(programPath, unpacked);
    if (line.refusal) {
        shown.Show(TTextId::CommandLineRefused,
                   {RefusalReason(line, language), Text(language, TTextId::SwitchesHelp, {programName})});
        return kExitBadCommandLine;
    }
    if (line.help) {
        shown.Show(TTextId::SwitchesHelp, {programName});
        return kExitSuccess;
    }
    if (const std::wstring problem = FolderSwitchProblem(line, language);
        !problem.empty() && !line.check && !line.removal) {
        shown.Show(TTextId::CommandLineRefused, {problem, Text(language, TTextId::SwitchesHelp, {programName})});
        return kExitBadCommandLine;
    }
    if (line.check) {
        // Changes nothing, so it runs beside an installation too.
        if (log.Enabled() && !StartCommandLineLog(log, shown, line, programPath)) return kExitBadCommandLine;
        const std::string program = programPath.empty() ? RunningProgramPath() : programPath;
        return RunSettingsCheck(shown, line.checkFolder.empty() ? ExtractFilePath(program) : line.checkFolder, log,
                                line.strict);
    }
    // Each held by its live run, so beside another run too.
    RemoveLeftoverUnpackingFolders();
    // Before anything changes, and held until the run has ended.
    const TSingleInstance instance;
    if (!instance.Acquired()) {
        shown.Show(TTextId::AnotherRunActive);
        return kExitAnotherRun;
    }
    // No other run is working now: what a killed one left in the temporary folder goes.
    RemoveLeftoverPrivateTempFolders();
    if (log.Enabled() && !StartCommandLineLog(log, shown, line, programPath))
        return line.logPath.empty() ? kExitFailed : kExitBadCommandLine;

    TOutcomeRecorder recorder(shown, line.noRestart, log);
    try {
        RunRoads(recorder, wizardHost, line, programPath, unpacked, log);
    } catch (const ERunEnded& e) {
        recorder.Show(e.Reason(), e.Arguments());
        recorder.Outcome.failed = true;
    } catch (const ETextError& e) {
        recorder.Show(e.Id(), e.Arguments());
    } catch (const std::exception& e) {
        // What the run lets out ends it with its message, as any program error would.
        recorder.Show(TTextId::RunError, {ToWide(e.what())});
    }
    return ExitCodeOf(recorder.Outcome);
}

}  // namespace tarvo
