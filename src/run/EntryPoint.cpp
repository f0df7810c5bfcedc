#include "run/EntryPoint.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "run/CommandLineSwitches.h"
#include "run/ExitCodes.h"
#include "run/InstallationRun.h"
#include "run/RunOutcome.h"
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

// The engine object, or none and stop says why (a read-only system folder is
// told first).
std::unique_ptr<TPalmInstaller> CreateInstaller(TUserInterface& ui, const TCommandLine& line,
                                                const std::string& programPath, TUnpackedProduct* unpacked,
                                                TRunOutcome& stop) {
    try {
        auto installer = std::make_unique<TPalmInstaller>(ui);
        installer->Run.RemovalDocument = line.removalDocument;
        if (!programPath.empty()) installer->Run.ProgramPath = programPath;
        if (unpacked) {
            installer->Run.ProductFolderDiscarded = true;
            installer->Run.SpreadFiles.swap(unpacked->spreadFiles);
        }
        return installer;
    } catch (const ESystemFolderReadOnly& e) {
        ui.Show(TTextId::SystemDirectoryReadOnly);
        stop = Failed(TTextId::EngineNotCreated, {MessageIn(ui.Language(), e)});
    } catch (const std::exception& e) {
        stop = Failed(TTextId::EngineNotCreated, {MessageIn(ui.Language(), e)});
    }
    return nullptr;
}

// Why the settings cannot be used; none once they are loaded.
std::optional<TRunOutcome> SettingsRefused(TPalmInstaller& installer, const std::string& settingsPath) {
    try {
        installer.LoadSettings(settingsPath);
        return std::nullopt;
    } catch (const ESettingsError& e) {
        return Failed(TTextId::SettingsNotLoaded, {MessageIn(installer.UI.Language(), e)});
    }
}

// An entry of another program under the product's name in the list of installed
// programs would be taken over and removed with the product: the run stops
// before it changes anything. Products without desktop files write no entry.
std::optional<TRunOutcome> ListEntryTaken(const TPalmInstaller& installer) {
    const auto& files = installer.Settings.InstallerFiles;
    const bool writesEntry =
        std::any_of(files.begin(), files.end(), [](const auto& file) { return file->destination != "$PALM_DEVICE"; });
    const std::string& name = installer.Settings.productName;
    if (!writesEntry || !ListEntryOfAnotherProgram(name)) return std::nullopt;
    return Failed(TTextId::NameTakenByAnotherProgram, {ToWide(name)});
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

// settings.xml beside the program loaded and accepted, the plan made and carried out.
TRunOutcome InstallationRoad(TPalmInstaller& installer, TWizardHost& wizardHost, const TCommandLine& line) {
    const std::string settingsPath = installer.Run.ProgramDirectory() + "settings.xml";
    if (!FileExists(settingsPath)) return Failed(TTextId::SettingsFileMissing);
    if (const auto refused = SettingsRefused(installer, settingsPath)) return *refused;
    if (const auto taken = ListEntryTaken(installer)) return *taken;
    if (const auto refused = RefusedVersionChange(installer, line.allowDowngrade)) return *refused;
    if (RunsProgramsFromProductFolder(installer.Settings)) installer.Run.PlaceSpreadFilesBack();

    if (NeedsPalmDesktop(installer)) installer.InitializeLibraries();
    const TInstallationOptions options{line.quiet, line.noRestart, line.installDirectory, line.shortcutFolder};
    return ExecuteInstallation(installer, wizardHost, options);
}

// Every road after the command line: the rights, then the removal of the
// product the command line's document names (TPalmInstaller::Uninstall,
// asked and shown unless quiet) or the installation.
TRunOutcome RunRoads(TUserInterface& ui, TWizardHost& wizardHost, const TCommandLine& line,
                     const std::string& programPath, TUnpackedProduct* unpacked, const TDebugLog& runLog) {
    if (!CheckInstallRights(ui, line)) return Failed(TTextId::InsufficientRights);
    TRunOutcome stop;
    auto installer = CreateInstaller(ui, line, programPath, unpacked, stop);
    if (!installer) return stop;
    if (runLog.Enabled()) installer->Log = runLog;

    if (line.removal) return RunRemoval(*installer, line.quiet, line.noRestart);
    return InstallationRoad(*installer, wizardHost, line);
}

// What ends a road on its way ends the run with the reason it carries, or
// with its message as any program error would.
TRunOutcome RunRoadsToTheirEnd(TUserInterface& ui, TWizardHost& wizardHost, const TCommandLine& line,
                               const std::string& programPath, TUnpackedProduct* unpacked, const TDebugLog& runLog) {
    try {
        return RunRoads(ui, wizardHost, line, programPath, unpacked, runLog);
    } catch (const ERunEnded& e) {
        return Failed(e.Reason(), e.Arguments());
    } catch (const ETextError& e) {
        return Failed(e.Id(), e.Arguments());
    } catch (const std::exception& e) {
        return Failed(TTextId::RunError, {ToWide(e.what())});
    }
}

// The log the command line asks for: /log's file, continued, or with /quiet the
// usual one, started anew. When it cannot be written, the run ends so, with its box.
std::optional<TRunOutcome> StartCommandLineLog(TDebugLog& log, const TCommandLine& line, const std::string& programPath,
                                               TRunEnd endIfNot) {
    try {
        log.Start(programPath.empty() ? RunningProgramPath() : programPath,
                  line.logPath.empty() ? TWriteMode::Replace : TWriteMode::Append);
        return std::nullopt;
    } catch (const std::exception&) {
        return Told(endIfNot, TTextId::LogNotWritable, {ToWide(log.Path)});
    }
}

// The usage names the program as it was started: a vendor's setup program by its own name.
std::wstring StartedProgramName(const std::string& programPath, const TUnpackedProduct* unpacked) {
    if (unpacked && !unpacked->startedAs.empty()) return ToWide(ExtractFileName(unpacked->startedAs));
    return ToWide(ExtractFileName(programPath.empty() ? RunningProgramPath() : programPath));
}

// The command line refused, or the help it asks for: the run ends before it begins.
std::optional<TRunOutcome> CommandLineEnd(const TCommandLine& line, TLanguage language,
                                          const std::wstring& programName) {
    const auto refused = [&](std::wstring reason) {
        return Told(TRunEnd::BadCommandLine, TTextId::CommandLineRefused,
                    {std::move(reason), Text(language, TTextId::SwitchesHelp, {programName})});
    };
    if (line.refusal) return refused(RefusalReason(line, language));
    if (line.help) return Told(TRunEnd::Succeeded, TTextId::SwitchesHelp, {programName});
    if (std::wstring problem = FolderSwitchProblem(line, language); !problem.empty() && !line.check && !line.removal)
        return refused(std::move(problem));
    return std::nullopt;
}

// Changes nothing, so it runs beside an installation too.
TRunOutcome CheckRun(TDebugLog& log, const TCommandLine& line, const std::string& programPath) {
    if (log.Enabled()) {
        if (auto refused = StartCommandLineLog(log, line, programPath, TRunEnd::BadCommandLine)) return *refused;
    }
    const std::string program = programPath.empty() ? RunningProgramPath() : programPath;
    return RunSettingsCheck(line.checkFolder.empty() ? ExtractFilePath(program) : line.checkFolder, log, line.strict);
}

}  // namespace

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

    if (const auto end = CommandLineEnd(line, language, StartedProgramName(programPath, unpacked)))
        return EndRun(shown, *end);
    if (line.check) return EndRun(shown, CheckRun(log, line, programPath));
    // Each held by its live run, so beside another run too.
    RemoveLeftoverUnpackingFolders();
    // Before anything changes, and held until the run has ended.
    const TSingleInstance instance;
    if (!instance.Acquired()) return EndRun(shown, Told(TRunEnd::AnotherRunActive, TTextId::AnotherRunActive));
    // No other run is working now: what a killed one left in the temporary folder goes.
    RemoveLeftoverPrivateTempFolders();
    if (log.Enabled()) {
        const TRunEnd endIfNot = line.logPath.empty() ? TRunEnd::Failed : TRunEnd::BadCommandLine;
        if (const auto refused = StartCommandLineLog(log, line, programPath, endIfNot)) return EndRun(shown, *refused);
    }
    return EndRun(shown, RunRoadsToTheirEnd(shown, wizardHost, line, programPath, unpacked, log));
}

}  // namespace tarvo
