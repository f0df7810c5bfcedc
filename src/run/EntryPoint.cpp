#include "run/EntryPoint.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "run/CommandLineSwitches.h"
#include "run/ExitCodes.h"
#include "run/InstallationRun.h"
#include "run/OutcomeRecorder.h"
#include "run/RightsCheck.h"
#include "run/SettingsCheckRun.h"
#include "run/SingleInstance.h"
#include "base/PrivateTempFolder.h"
#include "wizard/UnattendedWizard.h"
#include "engine/TarvoTypes.h"
#include "engine/UninstallListEntry.h"
#include "base/QuietUserInterface.h"
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"

namespace tarvo {
namespace {

constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;

std::unique_ptr<TPalmInstaller> CreateInstaller(TUserInterface& ui, const std::vector<std::string>& arguments,
                                                const std::string& programPath) {
    try {
        auto installer = std::make_unique<TPalmInstaller>(ui, arguments);
        if (!programPath.empty()) installer->Run.ProgramPath = programPath;
        return installer;
    } catch (const std::exception& e) {
        ui.ShowMessage(std::string("Unable to complete installation: \n\r") + e.what(), "Tarvo error", kErrorBox);
        return nullptr;
    }
}

// False when the settings could not be loaded; the box has been shown then.
bool LoadSettingsReporting(TPalmInstaller& installer, const std::string& settingsPath) {
    try {
        installer.LoadSettings(settingsPath);
        return true;
    } catch (const ESettingsError& e) {
        installer.UI.ShowMessage(std::string("The installer setting file was unable to load.  \n\r") + e.what(),
                                 "Installation Aborted", kErrorBox);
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
    installer.UI.ShowMessage("Another program is already installed under the name \"" + name + "\".",
                             "Installation Aborted", kErrorBox);
    return true;
}

bool NeedsPalmDesktop(const TPalmInstaller& installer) {
    return installer.UsesPalmDevice() || installer.UsesHotSyncPaths() || installer.HasConduits() ||
           installer.HasNotifiers();
}

}  // namespace

void RestrictLibrarySearch() {
    using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
    using TSetDllDirectoryA = BOOL(WINAPI*)(LPCSTR);
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    if (auto restrict = GetEntryPoint<TSetDefaultDllDirectories>(kernel, "SetDefaultDllDirectories")) {
        if (restrict(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
    }
    // Older systems: at least take the current directory out of the search.
    if (auto setDirectory = GetEntryPoint<TSetDllDirectoryA>(kernel, "SetDllDirectoryA")) setDirectory("");
}

// Every road after the command line. The boxes go through ui, which notes what
// they tell of the outcome; so does the installation's end.
static void RunRoads(TOutcomeRecorder& ui, TWizardHost& wizardHost, const TCommandLine& line,
                     const std::string& programPath, const TDebugLog& runLog) {
    const std::vector<std::string>& arguments = line.engineArguments;
    if (!CheckInstallRights(ui, arguments)) {
        ui.ShowMessage("You must have Power User or Administrative privileges\n\rto run this installation",
                       "Insufficient rights", kErrorBox);
        return;
    }
    auto installer = CreateInstaller(ui, arguments, programPath);
    if (!installer) return;
    if (runLog.Enabled()) installer->Log = runLog;

    if (RunModeArgument(arguments) == "u") {
        installer->Uninstall();
        return;
    }

    const std::string settingsPath = installer->Run.ProgramDirectory() + "settings.xml";
    if (!FileExists(settingsPath)) {
        ui.ShowMessage("The installer was unable to load a settings file.", "Installation Aborted", kErrorBox);
        return;
    }
    if (!LoadSettingsReporting(*installer, settingsPath)) return;
    if (ListEntryTaken(*installer)) return;

    if (NeedsPalmDesktop(*installer)) installer->InitializeLibraries();
    const TInstallationEnd end = ExecuteInstallation(*installer, wizardHost, {line.quiet, line.noRestart});
    ui.Outcome.cancelled = end.cancelled;
    ui.Outcome.restartNeeded = ui.Outcome.restartNeeded || end.restartNeeded;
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
        ui.ShowMessage("The log file cannot be written: " + log.Path, "Tarvo", kErrorBox);
        return false;
    }
}

int RunTarvo(TUserInterface& ui, TWizardHost& wizardHost, const std::vector<std::string>& arguments,
             const std::string& programPath) {
    const TCommandLine line = ParseCommandLine(arguments);
    TDebugLog log;
    if (!line.logPath.empty()) log.Path = line.logPath;
    if (line.quiet || !line.logPath.empty()) log.Enable();
    TQuietUserInterface quiet(log);
    TUserInterface& shown = line.quiet ? quiet : ui;

    if (!line.error.empty()) {
        shown.ShowMessage(line.error, "Tarvo", kErrorBox);
        return kExitBadCommandLine;
    }
    if (line.help) {
        shown.ShowMessage(SwitchesHelpText(), "Tarvo", MB_OK | MB_ICONINFORMATION);
        return kExitSuccess;
    }
    if (line.check) {
        // Changes nothing, so it runs beside an installation too.
        if (log.Enabled() && !StartCommandLineLog(log, shown, line, programPath)) return kExitBadCommandLine;
        const std::string program = programPath.empty() ? RunningProgramPath() : programPath;
        return RunSettingsCheck(shown, line.checkFolder.empty() ? ExtractFilePath(program) : line.checkFolder, log);
    }
    // Before anything changes, and held until the run has ended.
    const TSingleInstance instance;
    if (!instance.Acquired()) {
        shown.ShowMessage(
            "Another installation or removal is running. Start this one again when it has finished.", "Tarvo",
            kErrorBox);
        return kExitAnotherRun;
    }
    // No other run is working now: what a killed one left in the temporary folder goes.
    RemoveLeftoverPrivateTempFolders();
    if (log.Enabled() && !StartCommandLineLog(log, shown, line, programPath))
        return line.logPath.empty() ? kExitFailed : kExitBadCommandLine;

    TOutcomeRecorder recorder(shown, line.noRestart, log);
    TUnattendedWizardHost unattended;
    TWizardHost& host = line.quiet ? static_cast<TWizardHost&>(unattended) : wizardHost;
    try {
        RunRoads(recorder, host, line, programPath, log);
    } catch (const ERunEnded&) {
        recorder.Outcome.failed = true;  // its box has been shown
    } catch (const std::exception& e) {
        // What the run lets out ends it with its message, as any program error would.
        recorder.ShowMessage(e.what(), "Tarvo", kErrorBox);
    }
    return ExitCodeOf(recorder.Outcome);
}

}  // namespace tarvo
