// The final page's "Start <program>": offered only where a person can choose
// it and the program this run installed can run now.
#include <gtest/gtest.h>

#include "engine/TarvoTypes.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {
namespace {

// The constructor builds the one situation in which the start box is offered, with every condition
// met. Tests then take away a single condition and look again.
class WizardLaunch : public testing::Test {
protected:
    WizardLaunch() {
        engine_.Settings.productName = "Tides & Co";
        engine_.Run.ProgramPath = product_.path() + "Tarvo.exe";
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = "viewer.exe";
        file->destination = installed_.path();
        // The file belongs to a feature instead of being ungrouped, so whether it is installed
        // rests on the choice stored in FileTargets.
        file->fileGroup = 1;
        file->ungrouped = false;
        engine_.Settings.InstallerFiles.push_back(std::move(file));
        engine_.Settings.launchAfterInstallation = {true, "viewer.exe", ""};
        // The offer also depends on the program being on disk, so a real file is written to the
        // destination.
        installed_.Write("viewer.exe", "program");
        engine_.Plan.InstallerUsers.emplace_back(-1, "vlnoPalmDefault");
        // InitFileChoices works from the settings' files, so they must be added before this. The
        // next line then marks file 0 as chosen with 1; -1 means not chosen.
        engine_.Plan.InstallerUsers.back().InitFileChoices(engine_.Settings.InstallerFiles);
        engine_.Plan.InstallerUsers.back().FileTargets[0] = 1;
        form_.Installer = &engine_;
        form_.Host = &host_;
        form_.Installation = TInstallationState::Complete;
    }
    // Shows the final page anew on each call, because that is when the box's visibility is
    // decided.
    bool Offered() {
        form_.ShowPage(TWizardPage::wpFinal);
        return form_.cbxLaunchProgram.Visible;
    }

    // The scratch directories come first because the constructor puts their paths into the
    // settings. The engine needs ui_, and the form points to the engine and the host.
    TScratchDirectory product_, installed_;
    TScriptedUserInterface ui_;
    TPalmInstaller engine_{ui_};
    TScriptedWizardHost host_;
    TfrmInstallationWizard form_;
};

TEST_F(WizardLaunch, OfferedCheckedAfterACompleteInstallationWithTheProductsNameAsWritten) {
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(form_.cbxLaunchProgram.Checked);
    // The ampersand in "Tides & Co" is doubled so that it shows as a character. Left single, it
    // would mark a second access key beside the S of Start.
    EXPECT_EQ(form_.cbxLaunchProgram.Caption, "&Start Tides && Co");
}

TEST_F(WizardLaunch, NotOfferedWhereNoOneChoosesOrTheProgramCannotRunNow) {
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"no window to choose in (unattended)", [&] { form_.Host = nullptr; }},
        {"silent mode", [&] { engine_.Settings.silentMode = true; }},
        {"a restart forced", [&] { engine_.Settings.forceRebootAfterInstall = true; }},
        {"a file waits for the restart", [&] { engine_.RebootRequired = true; }},
        {"the file not chosen", [&] { engine_.Plan.InstallerUsers.back().FileTargets[0] = -1; }},
        {"the file not there", [&] { DeleteFileA((installed_.path() + "viewer.exe").c_str()); }},
        {"the installation cancelled", [&] { form_.Installation = TInstallationState::Cancelled; }},
        {"no program named", [&] { engine_.Settings.launchAfterInstallation = {}; }},
    };
    // Each row expects the same answer, so a change left over from an earlier row would let a
    // later one pass for the wrong reason. That is why everything is put back first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything as offered, then the case's one change.
        form_.Host = &host_;
        engine_.Settings.silentMode = engine_.Settings.forceRebootAfterInstall = engine_.RebootRequired = false;
        engine_.Plan.InstallerUsers.back().FileTargets[0] = 1;
        // Written again because one row deletes it.
        installed_.Write("viewer.exe", "program");
        form_.Installation = TInstallationState::Complete;
        engine_.Settings.launchAfterInstallation = {true, "viewer.exe", ""};
        c.change();
        EXPECT_FALSE(Offered());
    }
}

}  // namespace
}  // namespace tarvo::test
