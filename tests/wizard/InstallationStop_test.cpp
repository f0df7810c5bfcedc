// The progress page when the person stops the installation or a stage fails:
// the journal undoes the run, the final page says what happened, and the run's
// outcome follows. The person's Cancel comes at the page's message pumps.
#include <gtest/gtest.h>

#include "base/TextCatalogue.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"
#include "engine/TarvoTypes.h"
#include "stages/InstallationSequence.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {
namespace {

constexpr char kStopQuestion[] = "Do you want to stop the installation? Everything installed so far will be removed.";
const std::string kTarget = "C:\\Tarvo Stopped";
const std::string kListEntry = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Stopped";

// Runs the real installation sequence on a small product made on the spot, with a scripted host in
// place of the window. The host calls duringPump at each message pump, which is where a test
// presses Cancel or reads the status.
class InstallationStop : public testing::Test {
protected:
    // Some tests install to the end, so the target folder, the uninstall entry and the files in
    // the system folder have to go, or NothingInstalled would find them in a later test. The
    // engine goes first, before the files it worked with.
    void TearDown() override {
        engine_.reset();
        RemoveTree(kTarget);
        const std::string system = GetSystemFolder() + "\\";
        DeleteFileA((system + "Stopped.un0").c_str());
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kListEntry.c_str());
        TRegistryKey shared;
        // Only this program's value is removed; the key itself is shared with other installed
        // programs.
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, KEY_SET_VALUE, shared.receive()) == ERROR_SUCCESS)
            RegDeleteValueA(shared.get(), (system + "Tarvo.exe").c_str());
        DeleteFileA((system + "Tarvo.exe").c_str());
    }
    // Five desktop files into kTarget, the last one into the folder given.
    TfrmInstallationWizard& Load(const std::string& lastFolder = kTarget) {
        // The files and settings.xml have to be on disk before the engine loads them, and the
        // engine has to exist before the form gets it and builds its users. A test calls Load
        // before it changes the language or installs.
        std::string files;
        for (int i = 1; i <= 5; ++i) {
            const std::string name = "part" + std::to_string(i) + ".txt";
            product_.Write(name, "part " + std::to_string(i));
            files += "<installationFile><fileName>" + name + "</fileName><destination>" +
                     (i == 5 ? lastFolder : kTarget) + "</destination></installationFile>";
        }
        product_.Write("after.txt", "done");
        // The closing message makes a completed run end on the message page, while a stopped or
        // failed run ends on the final page.
        product_.Write("settings.xml", "<s><productName>Stopped</productName>" + files +
                                           "<postInstallationMessage><fileName>after.txt</fileName>"
                                           "</postInstallationMessage></s>");
        CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), (product_.path() + "Tarvo.exe").c_str(), FALSE);
        engine_ = MakeTestEngine(ui_, product_.path());
        engine_->LoadSettings(product_.path() + "settings.xml");
        form_.Installer = engine_.get();
        form_.Host = &host_;
        form_.Visible = true;
        host_.pumped = &form_;
        form_.BuildAllUsers();
        // The form only starts the plan; this hands it to the real sequence, whose progress
        // returns through the sink.
        form_.CarryOutPlan = [this](const TInstallationPlan& plan, TProgressSink& sink) {
            RunInstallationSequence(*engine_, plan, sink);
        };
        return form_;
    }
    // Cancel at that pump of the progress page, answered as given.
    void CancelAtPump(int pump, int answer) {
        // The answer is queued before the run, because the question is asked from inside the pump
        // and no test code runs in between.
        ui_.answers.push_back(answer);
        host_.duringPump = [pump](TfrmInstallationWizard& form, int now) {
            // Equality presses Cancel once only, which matches the single answer queued above.
            if (now == pump) form.btnCancelClick();
        };
    }
    // Goes straight to the progress page; the pages before it play no part in these tests.
    void Install() {
        form_.PageType = TWizardPage::wpProgress;
        form_.RunInstallation();
    }
    // Looks for the three traces a run leaves: the target folder, the uninstall entry in the
    // registry and Stopped.un0 in the system folder.
    static bool NothingInstalled() {
        return !DirectoryExists(kTarget) && !RegistryKeyExists(HKEY_LOCAL_MACHINE, kListEntry) &&
               !FileExists(GetSystemFolder() + "\\Stopped.un0");
    }

    TScratchDirectory product_;
    TScriptedUserInterface ui_;
    TScriptedWizardHost host_;
    std::unique_ptr<TPalmInstaller> engine_;
    TfrmInstallationWizard form_;
};

TEST_F(InstallationStop, YesStopsAtTheNextFileUndoesTheRunAndEndsCancelled) {
    Load();
    CancelAtPump(6, IDYES);  // after a few files
    Install();

    // Has to stop the test when there is no box, since the lines below read the first one.
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, kStopQuestion);
    EXPECT_EQ(ui_.boxes[0].caption, "Vorlane Tarvo Wizard");
    EXPECT_EQ(ui_.boxes[0].flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(NothingInstalled());
    EXPECT_EQ(form_.Installation, TInstallationState::Cancelled);
    EXPECT_TRUE(form_.Cancelled);
    EXPECT_EQ(form_.PageType, TWizardPage::wpFinal);
    EXPECT_EQ(form_.lblIntroTitle.Caption, "Installation Cancelled.");
    EXPECT_EQ(form_.lblIntroDetails.Caption,
              "Stopped was not installed. Everything installed so far has been removed.");
    EXPECT_EQ(form_.btnNext.Caption, "Finish");
    EXPECT_FALSE(form_.btnCancel.Enabled);
    // Finish closes the page, but the run stays cancelled; the click must not turn it into a
    // success.
    form_.btnNextClick();
    EXPECT_TRUE(form_.Closed);
    EXPECT_TRUE(form_.Cancelled);
}

TEST_F(InstallationStop, NoGoesOnAndCancelOnTheClosingMessageIsNoCancellation) {
    Load();
    CancelAtPump(3, IDNO);
    Install();

    EXPECT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(form_.Installation, TInstallationState::Complete);
    EXPECT_TRUE(FileExists(kTarget + "\\part5.txt"));
    EXPECT_EQ(form_.PageType, TWizardPage::wpPostInstallMessage);
    // By now the installation is complete, so the same button only closes the wizard: no second
    // question is asked and Cancelled stays false.
    form_.btnCancelClick();
    EXPECT_TRUE(form_.Closed);
    EXPECT_FALSE(form_.Cancelled);
}

TEST_F(InstallationStop, AFailureEndsOnAFinalPageThatSaysWhatFailedAndThatNothingChanged) {
    // Only the fifth file gets a folder that Windows cannot make; the other four have a good one,
    // so there may be work to undo.
    Load("C:\\Star|Chart");
    try {
        Install();
        // The failure has to leave RunInstallation as an exception and also show on the page. The
        // checks after the catch rely on the form having reached its final page before the
        // exception got out.
        ADD_FAILURE() << "the failure did not leave the page";
    } catch (const EInstallationError& e) {
        EXPECT_NE(std::string(e.what()).find("Star|Chart"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(NothingInstalled());
    EXPECT_EQ(form_.Installation, TInstallationState::Failed);
    EXPECT_FALSE(form_.Cancelled);
    EXPECT_EQ(form_.PageType, TWizardPage::wpFinal);
    EXPECT_EQ(form_.lblIntroTitle.Caption, "Installation Failed.");
    const std::string& details = form_.lblIntroDetails.Caption;
    EXPECT_NE(details.find("Star|Chart"), std::string::npos) << details;
    EXPECT_NE(details.find("Nothing was changed on this computer"), std::string::npos) << details;
    EXPECT_TRUE(form_.btnNext.Enabled);
    EXPECT_FALSE(form_.btnCancel.Enabled);
    form_.btnNextClick();
    EXPECT_TRUE(form_.Closed);
}

TEST_F(InstallationStop, EveryStatusReachesTheWindowBeforeItsStepRuns) {
    Load();
    std::vector<std::string> shown;
    host_.duringPump = [&](TfrmInstallationWizard& form, int) {
        // The page may pump several times under one status, so a caption is kept only when it
        // differs from the last. The test for an empty list comes first because back() needs an
        // element; it also records the blank caption at the start.
        if (shown.empty() || shown.back() != form.lblStatus.Caption) shown.push_back(form.lblStatus.Caption);
    };
    Install();
    const std::vector<std::string> expected{"",
                                            "Installing part1.txt... ",
                                            "Installing part2.txt... ",
                                            "Installing part3.txt... ",
                                            "Installing part4.txt... ",
                                            "Installing part5.txt... ",
                                            "Applying registry settings... ",
                                            "Applying custom installation additions... ",
                                            "Installation Complete"};
    EXPECT_EQ(shown, expected);
}

TEST_F(InstallationStop, ThePageSpeaksThePersonsLanguageWithTheVendorsNamesAsWritten) {
    Load();
    ui_.SetLanguage(TLanguage::German);
    std::vector<std::string> shown;
    host_.duringPump = [&](TfrmInstallationWizard& form, int) {
        if (shown.empty() || shown.back() != form.lblStatus.Caption) shown.push_back(form.lblStatus.Caption);
    };
    Install();
    // Takes the expected words from the catalogue, so a reworded translation does not break the
    // comparison of the order.
    const auto german = [](TTextId id, std::initializer_list<std::wstring> arguments = {}) {
        return WideToUtf8(Text(TLanguage::German, id, arguments));
    };
    const std::vector<std::string> expected{"",
                                            german(TTextId::StatusInstallingFile, {L"part1.txt"}),
                                            german(TTextId::StatusInstallingFile, {L"part2.txt"}),
                                            german(TTextId::StatusInstallingFile, {L"part3.txt"}),
                                            german(TTextId::StatusInstallingFile, {L"part4.txt"}),
                                            german(TTextId::StatusInstallingFile, {L"part5.txt"}),
                                            german(TTextId::StatusApplyingRegistry),
                                            german(TTextId::StatusApplyingAdditions),
                                            german(TTextId::StatusComplete)};
    EXPECT_EQ(shown, expected);
    // The list above would also agree if the catalogue gave English for German. One sentence
    // written out here rules that out and shows the file name in its place within the German word
    // order.
    EXPECT_EQ(shown[1], "part1.txt wird installiert... ");
}

}  // namespace
}  // namespace tarvo::test
