// Silent installations from ExecuteInstallation to the restart decision, against
// the stand-in Palm Desktop.
#include <gtest/gtest.h>

#include <algorithm>

#include "PalmSetup.h"
#include "engine/TarvoTypes.h"
#include "base/WinHandles.h"
#include "helpers/FileHolder.h"
#include "support/PendingRenames.h"
#include "base/Folders.h"
#include "run/InstallationRun.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

class SilentRun : public testing::Test {
protected:
    void SetUp() override {
        standin::TStandInSetup setup;
        setup.Users = {{"A", 0, "", {{"Card A"}}}, {"B"}};
        standin::InstallStandIn(setup);
        // Saved before the change, so that TearDown can go back.
        GetCurrentDirectoryA(MAX_PATH, savedDirectory_);
        SetCurrentDirectoryA(product_.path().c_str());
        DeleteFileA("c:\\vlinstall.log");
    }
    void TearDown() override {
        engine_.reset();
        // Windows does not remove a directory that is a process's current one, so the tests leave
        // it before the scratch directory is deleted.
        SetCurrentDirectoryA(savedDirectory_);
        standin::RemoveStandIn();
        DeleteFileA("c:\\vlinstall.log");
    }
    // Loads the product as the entry point does, binding Palm Desktop when it needs it.
    TPalmInstaller& Load(const std::string& body) {
        product_.Write("settings.xml",
                       "<s><genDebugLog>true</genDebugLog><productName>Demo</productName>"
                       "<silentMode>true</silentMode>" +
                           body + "</s>");
        CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), (product_.path() + "Tarvo.exe").c_str(), FALSE);
        engine_ = MakeTestEngine(ui_, product_.path());
        engine_->Log.Path = "c:\\vlinstall.log";  // as the settings switch it on
        engine_->LoadSettings(product_.path() + "settings.xml");
        // A product with desktop files alone skips this step and runs without the Palm Desktop
        // libraries.
        if (engine_->UsesPalmDevice() || engine_->UsesHotSyncPaths() || engine_->HasConduits())
            engine_->InitializeLibraries();
        return *engine_;
    }
    // What a desktop installation leaves: the uninstall document and entry, the engine copy.
    static void CleanUpInstallation() {
        const std::string system = GetSystemFolder() + "\\";
        // Tries the numbers 0 to 9, as earlier runs may have moved the document's number on.
        // Deleting a file that is not there does no harm.
        for (int n = 0; n < 10; ++n) DeleteFileA((system + "Demo.un" + std::to_string(n)).c_str());
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Demo");
        TRegistryKey shared;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs", 0,
                          KEY_SET_VALUE, shared.receive()) == ERROR_SUCCESS)
            RegDeleteValueA(shared.get(), (system + "Tarvo.exe").c_str());
        DeleteFileA((system + "Tarvo.exe").c_str());
    }
    // Returns the journal's calls of one function in the order they were made. The bracket in the
    // search keeps out functions whose names merely begin the same.
    std::vector<std::string> Calls(const std::string& function) {
        std::vector<std::string> found;
        for (const auto& call : standin::ReadJournalCalls())
            if (call.rfind(function + "(", 0) == 0) found.push_back(call);
        return found;
    }

    TScratchDirectory product_;
    TScriptedUserInterface ui_;
    TScriptedWizardHost wizard_;
    std::unique_ptr<TPalmInstaller> engine_;
    char savedDirectory_[MAX_PATH] = {};
};

TEST_F(SilentRun, EveryHotSyncUserGetsTheUngroupedHandheldFilesOnly) {
    product_.Write("game.prc", "game");
    product_.Write("extra.prc", "extra");
    auto& engine = Load(
        "<fileGroup><id>1</id><description>Games</description></fileGroup>"
        "<installationFile><fileName>game.prc</fileName><destination>$PALM_DEVICE</destination>"
        "<fileGroup>1</fileGroup><cardInstallable>true</cardInstallable></installationFile>"
        "<installationFile><fileName>extra.prc</fileName><destination>$PALM_DEVICE</destination></installationFile>");
    // Cleared after Load, so that the journal holds just the calls of the installation itself.
    standin::ClearJournal();
    ExecuteInstallation(engine, wizard_);

    const auto installs = Calls("PltInstallFile");
    // One ungrouped file for two users makes two calls. If game.prc were installed as well, there
    // would be four.
    ASSERT_EQ(installs.size(), 2u);
    EXPECT_NE(installs[0].find("\"A\""), std::string::npos) << installs[0];
    EXPECT_NE(installs[1].find("\"B\""), std::string::npos) << installs[1];
    EXPECT_NE(installs[0].find("extra.prc"), std::string::npos);
    // A has a card and game.prc may go onto one, yet its group keeps it out of a silent run, so no
    // card is written.
    EXPECT_TRUE(Calls("PlmSlotInstallFile").empty());
    EXPECT_TRUE(ui_.boxes.empty());  // nothing deferred, nothing to restart
    // Only handheld files: no uninstall entry.
    EXPECT_FALSE(
        RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Demo"));

    const std::string log = ReadFile("c:\\vlinstall.log");
    const auto silent = log.find("Silent mode with overrides\r\n");
    const auto progress = log.find("initializing progress form\r\n");
    ASSERT_NE(silent, std::string::npos);
    // The positions in the log show the order: silent mode is noted before the progress form
    // starts.
    EXPECT_LT(silent, progress);
    EXPECT_NE(log.find("progress form: generating uninstaller\r\n"), std::string::npos);
}

TEST_F(SilentRun, ForcedRestartNeverAsks) {
    product_.Write("a.prc", "a");
    auto& engine = Load(
        "<forceRebootAfterInstall>true</forceRebootAfterInstall>"
        "<installationFile><fileName>a.prc</fileName><destination>$PALM_DEVICE</destination>"
        "</installationFile>");
    ExecuteInstallation(engine, wizard_);
    // The setting forces the restart, so the person gets a notice with OK alone and no answer has
    // to be scripted.
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text,
              "Installation successful.  Your computer needs to be rebooted to complete the installation. Press OK "
              "to proceed");
    EXPECT_EQ(ui_.boxes[0].caption, "Reboot Needed");
    EXPECT_EQ(ui_.boxes[0].flags, static_cast<unsigned>(MB_OK));
    // The scripted interface counts the restarts, and one was requested.
    EXPECT_EQ(ui_.restarts, 1);
}

TEST_F(SilentRun, AFileInUseAsksForTheRestart) {
    TScratchDirectory target;
    product_.Write("tool.txt", "new");
    const std::string busy = target.Write("tool.txt", "old");
    // Runs the same installation twice, once for each answer. The recorded boxes, the restart
    // count and the engine start afresh in each round.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        ui_.boxes.clear();
        ui_.restarts = 0;
        ui_.answers = {answer};
        auto& engine = Load("<installationFile><fileName>tool.txt</fileName><destination>" + target.path() +
                            "</destination></installationFile>");
        {
            // Declared before the holder, so it is destroyed after the holder has let go of the
            // file.
            const TPendingRenamesKept pending;
            // While the file is held open it cannot be replaced, which is what makes the run ask
            // for a restart.
            TFileHolder holder(busy);
            ASSERT_TRUE(holder.held);
            ExecuteInstallation(engine, wizard_);
        }
        EXPECT_TRUE(engine.RebootRequired);
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.boxes[0].text,
                  "Install successful.  Your computer needs to be rebooted to complete the installation.  Do you "
                  "want to restart now?");
        EXPECT_EQ(ui_.boxes[0].caption, "Reboot Needed");
        EXPECT_EQ(ui_.boxes[0].flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
        EXPECT_EQ(ui_.restarts, answer == IDYES ? 1 : 0);
        // The old content is still there, since the replacement waits for a restart and none
        // really takes place.
        EXPECT_EQ(ReadFile(busy), "old");
        // The engine goes first, then the uninstall entry and document, so that the second round
        // does not find those of the first.
        engine_.reset();
        CleanUpInstallation();
    }
}

}  // namespace
}  // namespace tarvo::test
