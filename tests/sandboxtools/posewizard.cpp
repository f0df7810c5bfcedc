// Shows the wizard of a product on the pages a walk cannot stop at and saves a
// picture of each: the progress page while HotSync restarts (a few
// milliseconds in a real run), the final pages of a stopped and of a failed
// installation (their rollbacks run in the scenario tests), and the removal's
// progress window halfway.
//   posewizard <picture folder> <product folder>
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "base/Programs.h"
#include "engine/TarvoTypes.h"
#include "support/ScriptedWizardWindow.h"
#include "support/TestSupport.h"
#include "support/WindowPicture.h"
#include "wizardwindow/RemovalWindow.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace {

using namespace tarvo;
using F = TfrmInstallationWizard;

// The removal's window as it removes the files, a pass from the end.
void PoseRemoval(TUserInterface& ui, const std::string& productName, const std::string& folder) {
    TRemovalWindow window(ui);
    window.Begin(productName);
    window.Status(TTextId::StatusRemovingFiles);
    window.Progress(3, 5);
    for (int i = 0; i < 10; ++i) {
        ProcessPendingMessages();
        Sleep(30);
    }
    if (test::SaveWindowPicture(window.Handle(), folder + "\\removal.bmp")) std::printf("Page picture removal.bmp\n");
}

struct TPose {
    const char* name;
    std::function<void(F&)> pose;
};

void ShowProgressWithHotSyncNotice(F& form) {
    auto& engine = *form.Installer;
    form.PageType = TWizardPage::wpProgress;
    form.btnNext.Enabled = false;
    form.btnBack.Enabled = false;
    form.ResetPages();
    form.pnlWizard.Visible = true;
    form.pnlProgress.Visible = true;
    form.lblTitle.Caption = form.Tr(TTextId::ProgressTitle);
    form.lblQuestion.Caption = form.Tr(TTextId::InstallingProduct, {ScreenText(engine.Settings.productName)});
    form.pbrInstallation.Max = static_cast<int>(engine.Settings.InstallerFiles.size());
    form.pbrInstallation.Position = form.pbrInstallation.Max;
    form.lblStatus.Caption = form.Tr(TTextId::StatusRestartingHotSync);
    form.lblHotSyncNotice.Caption = form.Tr(TTextId::HotSyncWaitText);
    form.lblHotSyncNotice.Visible = true;
}

}  // namespace

int main(int argc, char** argv) {
    // As aware of the screen's pixels per inch as Tarvo.exe: otherwise window places are
    // scaled for 96 and the pictures at 200 % show a quarter of the page.
    SetProcessDPIAware();
    if (argc < 3) {
        std::printf("usage: posewizard <picture folder> <product folder>\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string folder = argv[1];
    std::string product = argv[2];
    if (product.back() != '\\') product += '\\';
    const TPose poses[] = {
        {"progress-hotsync", ShowProgressWithHotSyncNotice},
        {"cancelled", [](F& form) { form.InitCancelledPage(); }},
        {"failed",
         [](F& form) {
             form.InitFailedPage(
                 "Unable to install ReefMaps.pdb to the handheld of Alice: Palm Desktop answered "
                 "error -1001.");
         }},
    };
    test::TScriptedUserInterface ui;
    // The language of the wizard the walk saw: the user's, as Tarvo.exe takes it.
    ui.SetLanguage(LanguageOfLangId(GetUserDefaultUILanguage()));
    auto engine = test::MakeTestEngine(ui, product);
    try {
        engine->LoadSettings(product + "settings.xml");
    } catch (const std::exception& e) {
        std::printf("cannot load %ssettings.xml: %s\n", product.c_str(), e.what());
        return 1;
    }
    for (const auto& pose : poses) {
        F form;
        form.Installer = engine.get();
        test::TScriptedWizardWindow window(ui);
        window.Script(&F::FormShow, [&](F& shown) {
            shown.ApplyLanguage();
            pose.pose(shown);
            for (int i = 0; i < 10; ++i) {
                shown.ProcessMessages();
                Sleep(30);
            }
            const std::string path = folder + "\\" + pose.name + ".bmp";
            if (test::SaveWindowPicture(window.Handle(), path)) std::printf("Page picture %s.bmp\n", pose.name);
            shown.Close();
        });
        window.ShowModal(form);
    }
    PoseRemoval(ui, engine->Settings.productName, folder);
    return 0;
}
