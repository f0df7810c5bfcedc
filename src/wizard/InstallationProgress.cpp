// The progress page: where the installation happens.
#include <set>

#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "wizard/InstallationCancel.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

struct TLessIgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const { return UpperCase(a) < UpperCase(b); }
};


void RunConduitEngineInstaller(TPalmInstaller& engine, const TConduitEngineInstaller& installer) {
    ShellExecuteAndWait("", engine.Run.ProductFile(installer.fileName), installer.runHidden ? "/s -a /s" : "",
                        "", kShowDefault, true);
}

}  // namespace

void TfrmInstallationWizard::RunInstallation() {
    auto& engine = Engine();
    const auto& settings = engine.Settings;
    engine.Log.WriteLog("initializing progress form");
    Installation = TInstallationState::Running;  // from here Cancel asks to stop
    btnNext.Enabled = false;
    btnBack.Enabled = false;
    ResetPages();
    pnlWizard.Visible = true;
    BringToFront(pnlWizard);
    pnlProgress.Visible = true;
    ProcessMessages();

    pbrInstallation.Max = static_cast<int>(settings.InstallerFiles.size());
    pbrInstallation.Position = 0;
    lblTitle.Caption = "Installation Progress";

    if (!settings.jSyncInstaller.fileName.empty()) {
        lblQuestion.Caption = "Now installing the Palm Java Conduit engine";
        RunConduitEngineInstaller(engine, settings.jSyncInstaller);
    }
    if (!settings.COMInstaller.fileName.empty()) {
        lblQuestion.Caption = "Now installing the Palm COM Conduit engine";
        RunConduitEngineInstaller(engine, settings.COMInstaller);
    }

    lblQuestion.Caption = "Now installing " + settings.productName + ".";
    try {
        InstallProduct();
        CheckForStop();
    } catch (const EInstallationCancelled&) {
        RollBackInstallation();
        InitCancelledPage();
        return;
    } catch (const ERunEnded&) {
        RollBackInstallation();  // the person has been told already
        throw;
    } catch (const std::exception& e) {
        RollBackInstallation();
        InitFailedPage(e.what());
        throw;
    } catch (...) {
        RollBackInstallation();
        InitFailedPage("");
        throw;
    }
    engine.Journal.Commit();
    Installation = TInstallationState::Complete;
    lblStatus.Caption = "Installation Complete";

    if (settings.silentMode && !settings.showPostInstallationMessage) {
        Close();
        return;
    }
    btnNext.Enabled = true;
    ShowPage(NextPage());
}

// The product's files, registry entries, programs and uninstall document.
void TfrmInstallationWizard::InstallProduct() {
    auto& engine = Engine();
    const auto& settings = engine.Settings;
    const auto& files = settings.InstallerFiles;
    engine.BeginUninstallDocument();
    engine.Log.WriteLog("progress form: about to install files");
    std::set<std::string, TLessIgnoringCase> installedNames;
    for (size_t i = 0; i < files.size(); ++i) {
        CheckForStop();
        const auto& file = *files[i];
        const bool runOnly = file.executeAfterInstallation && file.postInstall.doNotInstall;
        const bool unwanted = file.fileGroup != 0 && !engine.IsFileWanted(i);
        if (!runOnly && !unwanted) {
            ShowProgressStatus("Installing " + file.fileName + "... ");
            if (file.IsHandheldFile()) {
                for (size_t k = 0; k < engine.Users.InstallerUsers.size(); ++k) {
                    const auto& user = engine.Users.InstallerUsers[k];
                    if (file.fileGroup != 0 && !user.IsFileTargeted(i)) continue;
                    ShowProgressStatus("Installing " + file.fileName + " for " + user.UserName + "... ");
                    engine.InstallFiles(i, k);
                }
            } else if (installedNames.insert(file.fileName).second) {
                engine.InstallFiles(i, 0);
            }
        }
        pbrInstallation.StepIt();
    }

    engine.Log.WriteLog("progress form: about to apply registry changes");
    ShowProgressStatus("Applying registry settings... ");
    engine.ApplyRegistryChanges();
    if (engine.HasConduits()) {
        engine.Log.WriteLog("progress form: about to restart HotSync");
        ShowProgressStatus("Restarting HotSync");
        RestartHotSyncWithNotice();
    }
    ShowProgressStatus("Applying custom installation additions... ");
    engine.Log.WriteLog("progress form: about to execute postInstall exe");
    engine.ExecutePostInstall();
    CheckForStop();
    engine.Log.WriteLog("progress form: generating uninstaller");
    engine.GenerateUninstaller();
}

}  // namespace tarvo
