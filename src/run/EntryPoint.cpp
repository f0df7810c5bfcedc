#include "run/EntryPoint.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "run/InstallationRun.h"
#include "run/RightsCheck.h"
#include "engine/TarvoTypes.h"
#include "engine/UninstallListEntry.h"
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
    } catch (const EXMLEngineError&) {
        installer.UI.ShowMessage(
            "Unable to load Settings file.\nFor this installer to run, you must be running a minimum "
            "of\nWindows95 with IE 5.0",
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

static int RunRoads(TUserInterface& ui, TWizardHost& wizardHost, const std::vector<std::string>& arguments,
                    const std::string& programPath) {
    if (!CheckInstallRights(ui, arguments)) {
        ui.ShowMessage("You must have Power User or Administrative privileges\n\rto run this installation",
                       "Insufficient rights", kErrorBox);
        return 0;
    }
    auto installer = CreateInstaller(ui, arguments, programPath);
    if (!installer) return 0;

    if (RunModeArgument(arguments) == "u") {
        installer->Uninstall();
        return 0;
    }

    const std::string settingsPath = installer->Run.ProgramDirectory() + "settings.xml";
    if (!FileExists(settingsPath)) {
        ui.ShowMessage("The installer was unable to load a settings file.", "Installation Aborted", kErrorBox);
        return 0;
    }
    if (!LoadSettingsReporting(*installer, settingsPath)) return 0;
    if (ListEntryTaken(*installer)) return 0;

    if (NeedsPalmDesktop(*installer)) installer->InitializeLibraries();
    ExecuteInstallation(*installer, wizardHost);
    return 0;
}

int RunTarvo(TUserInterface& ui, TWizardHost& wizardHost, const std::vector<std::string>& arguments,
             const std::string& programPath) {
    try {
        return RunRoads(ui, wizardHost, arguments, programPath);
    } catch (const ERunEnded&) {
        return 0;
    }
}

}  // namespace tarvo
