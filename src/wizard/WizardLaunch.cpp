// The final page's offer to start the product's program, and its start on
// Finish: after the installation has committed, so that a program that does
// not start leaves the product installed.
#include "base/CommandLine.h"
#include "base/FilePaths.h"
#include "base/Programs.h"
#include "base/TextUtils.h"
#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "settings/LaunchSettings.h"
#include "settings/SettingsPaths.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// Where this run installed the program; empty when it installed no such file.
std::string InstalledProgram(const TPalmInstaller& engine) {
    const auto& files = engine.Settings.InstallerFiles;
    const TPalmInstallerFile* file = LaunchedFile(files, engine.Settings.launchAfterInstallation.fileName);
    if (!file) return {};
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].get() == file && !engine.IsFileWanted(i)) return {};
    }
    const std::string folder = ExpandPathMacros(file->destination, TMacroSet::Desktop, engine);
    const std::string program = JoinPath(folder, InstalledFileName(engine.Run.ProgramDirectory(), file->fileName));
    return FileExists(program) ? program : std::string();
}

}  // namespace

void TfrmInstallationWizard::ShowLaunchOffer() {
    auto& engine = Engine();
    const auto& settings = engine.Settings;
    // A restart still to come may replace the program's files: nothing is
    // started before it. Nor is anything with no one to choose.
    const bool offered = settings.launchAfterInstallation.present && Installation == TInstallationState::Complete &&
                         !settings.silentMode && Host && !settings.forceRebootAfterInstall && !engine.RebootRequired &&
                         !InstalledProgram(engine).empty();
    cbxLaunchProgram.Visible = offered;
    if (!offered) return;
    cbxLaunchProgram.Caption = Tr(TTextId::LaunchProgram, {WithoutAccessKeys(ScreenText(settings.productName))});
}

void TfrmInstallationWizard::StartChosenProgram() {
    auto& engine = Engine();
    if (!cbxLaunchProgram.Visible || !cbxLaunchProgram.Checked) return;
    const std::string program = InstalledProgram(engine);
    TInstallerMacroEnvironment environment(engine);
    // The macros' values are quoted: a folder with blanks stays one argument.
    const std::string parameters =
        InsertCommandLineValues(engine.Settings.launchAfterInstallation.parameters, DesktopMacroValues(environment));
    engine.Log.WriteLog("starting " + program + " " + parameters);
    if (!program.empty() &&
        ShellExecuteAndWait("", program, parameters, ExtractFilePath(program), kShowDefault, false) == 0)
        return;
    engine.Log.WriteLog("the program did not start");
    engine.UI.Show(TTextId::ProgramNotStarted, {ToWide(engine.Settings.productName), ToWide(program)});
}

}  // namespace tarvo
