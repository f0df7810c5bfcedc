// Tarvo.exe as a deployment tool starts it: unattended, read by its exit code,
// from any folder, one run at a time, and seen in Programs and Features.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PalmSetup.h"
#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "helpers/FileHolder.h"
#include "run/CommandLineSwitches.h"
#include "run/EntryPoint.h"
#include "support/ScriptedWizardHost.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

// The same name goes into the settings, into machine_ and into the lookups of the list entry and
// the uninstall document, so these have to change together.
constexpr char kProduct[] = "Deployed Tides";
// TearDown removes this whole tree, so it must be a folder that nothing else on the machine uses.
// Two tests also rely on its being absent at their start: one creates it with CreateDirectoryA,
// which fails on an existing folder, the other expects that it does not exist.
const std::string kTarget = "C:\\Tarvo Deployed";

// Puts the texts together in the set's sorted order, without separators and without repeats. An
// empty set gives an empty string, and comparing the result with one title shows that no other
// text was seen.
std::string Joined(const std::set<std::string>& texts) {
    std::string joined;
    for (const auto& text : texts) joined += text;
    return joined;
}

// Adds the quotes but escapes none inside the text, so it suits paths and group names, which hold
// no quotes.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The shared-use counts that installations over files in place left for the target's files.
void ForgetSharedCounts(const std::string& folder) {
    TRegistryKey shared;
    // If the key cannot be opened there are no counts to forget, and that is no error for a
    // cleanup.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, KEY_READ | KEY_SET_VALUE, shared.receive()) !=
        ERROR_SUCCESS)
        return;
    // The names are collected first and deleted afterwards, because deleting during the
    // enumeration would shift the indexes: with value 0 gone, the old value 1 becomes 0 while the
    // loop goes on to 1 and skips it.
    std::vector<std::string> names;
    char name[MAX_PATH * 2];
    for (DWORD i = 0;; ++i) {
        // RegEnumValueA replaces the buffer size with the length of the name it found, so the full
        // size has to be set again on each turn.
        DWORD size = sizeof name;
        if (RegEnumValueA(shared.get(), i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        // The value names are full paths, and Windows paths ignore letter case, so both sides are
        // compared in upper case. The match is a plain prefix: with C:\Tarvo Deployed it takes
        // C:\TARVO DEPLOYED\tides.txt and likewise files in subfolders.
        if (StartsWith(UpperCase(name), UpperCase(folder))) names.emplace_back(name);
    }
    for (const auto& value : names) RegDeleteValueA(shared.get(), value.c_str());
}

// Each test writes its files and settings into product_, runs the engine from there and checks
// files, registry, exit code and log. What the runs leave under the shared target and group
// folders is taken away in TearDown, so that the next test starts without it.
class Deployment : public testing::Test {
protected:
    void TearDown() override {
        standin::RemoveStandIn();
        RemoveTree(kTarget);
        ForgetSharedCounts(kTarget);
        RemoveTree(GetProgramsFolder() + "\\Deployed Co");
    }
    // Reads the file afresh on each call, so a check sees what the latest run wrote. Where it is
    // streamed into an assertion it is read only when that assertion fails.
    std::string Log() const { return ReadFile(log_); }
    // The extra switches are appended as they stand, so they must begin with a blank: Quiet("
    // /norestart") ends in the quoted log path, a blank and /norestart.
    std::string Quiet(const std::string& more = "") const {
        return Quoted(product_.Engine()) + " /quiet /log " + Quoted(log_) + more;
    }

    // Must stay declared before log_, whose initializer asks it for its path; members are
    // initialized in the order of their declaration.
    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
    std::string log_ = product_.path() + "deploy.log";
};

// A product for the wizard: licence, folder and shortcut pages, two users, and
// groups the feature page preselects or not.
std::string WizardProduct() {
    // tides.prc belongs to no group, charts.pdb to group 1, which says nothing about its default,
    // and extras.pdb to group 2, which is off by default. An untouched feature page therefore
    // gives the first two files and leaves out the third.
    return std::string("<productName>") + kProduct +
           "</productName>"
           "<preInstallationMessage><fileName>licence.rtf</fileName>"
           "<showLicenseAgreementRadioButtons>true</showLicenseAgreementRadioButtons></preInstallationMessage>"
           "<defaultPCInstallationPath>" +
           kTarget +
           "</defaultPCInstallationPath>"
           "<allowUserPathSelection>true</allowUserPathSelection>"
           "<shortCutDefaults><defaultShortCutPath>Deployed Co</defaultShortCutPath></shortCutDefaults>"
           "<fileGroup><id>1</id><description>Charts</description></fileGroup>"
           "<fileGroup><id>2</id><description>Extras</description><installByDefault>false</installByDefault>"
           "</fileGroup>"
           "<installationFile><fileName>tides.prc</fileName><destination>$PALM_DEVICE</destination></installationFile>"
           "<installationFile><fileName>charts.pdb</fileName><destination>$PALM_DEVICE</destination>"
           "<fileGroup>1</fileGroup></installationFile>"
           "<installationFile><fileName>extras.pdb</fileName><destination>$PALM_DEVICE</destination>"
           "<fileGroup>2</fileGroup></installationFile>"
           "<installationFile><fileName>viewer.exe</fileName><destination>$USERINSTALLDIR</destination>"
           "<shortCut><description>Tides Viewer</description></shortCut></installationFile>";
}

// The settings do not ask for silent mode, so the run has to take the defaults of the wizard's
// pages: the licence accepted, the given folder and shortcut group, and the preselected file
// groups for both users.
TEST_F(Deployment, QuietInstallsWhatNextOnEveryPageWouldWithNoWindowAtAll) {
    standin::TStandInSetup setup;
    setup.Users = {{"Alice"}, {"Bob"}};
    standin::InstallStandIn(setup);
    // The content of each file is its own name; the checks below look only for the files'
    // presence.
    for (const char* name : {"tides.prc", "charts.pdb", "extras.pdb"}) product_.Write(name, name);
    product_.Write("licence.rtf", "{\\rtf1\\ansi Be kind to the reef.\\par}");
    // A real program under the product's file name, which gives the shortcut something to point
    // to.
    product_.CopyBuilt("exit_with.exe", "viewer.exe");
    product_.Settings(WizardProduct());

    const TUnattendedRun run = RunUnattended(Quiet(), product_.path());

    EXPECT_EQ(run.exitCode, 0u) << Log();
    EXPECT_TRUE(run.windows.empty()) << Joined(run.windows);
    EXPECT_TRUE(FileExists(kTarget + "\\viewer.exe"));
    EXPECT_TRUE(FileExists(GetProgramsFolder() + "\\Deployed Co\\Tides Viewer.lnk"));
    for (const char* user : {"Alice", "Bob"}) {
        SCOPED_TRACE(user);
        const std::string queue = standin::InstallQueueDirectory(user);
        EXPECT_TRUE(FileExists(queue + "\\tides.prc"));
        EXPECT_TRUE(FileExists(queue + "\\charts.pdb"));
        // Group 2 is not preselected, so its file must be in neither user's queue, although the
        // queues do receive the other two.
        EXPECT_FALSE(FileExists(queue + "\\extras.pdb"));
    }
    // The acceptance has to leave a trace in the log, since no person saw the licence page.
    EXPECT_NE(Log().find("Licence accepted for the unattended installation"), std::string::npos) << Log();
}

// The HotSync restart that a conduit needs shows nothing under /quiet, on the
// unattended road and on a silent product's road: the notice goes to the log.
TEST_F(Deployment, QuietWithAHotSyncRestartShowsNoWindowAtAnyMoment) {
    product_.CopyBuilt("selfregistering.dll", "tideconduit.dll");
    const std::string conduit = std::string("<installationFile><fileName>tideconduit.dll</fileName><destination>") +
                                kTarget +
                                "</destination><conduit><fileName>tideconduit.dll</fileName><creatorID>TdQt"
                                "</creatorID><priority>2</priority></conduit></installationFile>";
    // Both cases run on the same machine state, the second installing over the first. They differ
    // only in silentMode, which decides the road through the engine.
    const struct {
        const char* road;
        std::string settings;
    } cases[] = {
        {"the wizard's pages unattended", std::string("<productName>") + kProduct + "</productName>" + conduit},
        {"a silent product",
         std::string("<productName>") + kProduct + "</productName><silentMode>true</silentMode>" + conduit},
    };
    standin::TStandInSetup setup;
    setup.Users = {{"Alice"}};
    standin::InstallStandIn(setup);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        product_.Settings(c.settings);
        // The log and the journal are emptied before each case, or the lines of the first run
        // would satisfy the checks of the second.
        DeleteFileA(log_.c_str());
        standin::ClearJournal();

        const TUnattendedRun run = RunUnattended(Quiet(), product_.path(), 1);

        EXPECT_EQ(run.exitCode, 0u) << Log();
        EXPECT_TRUE(run.windows.empty()) << Joined(run.windows);
        const auto journal = standin::ReadJournal();
        // Shows that HotSync was really addressed during the run. Without this, an empty set of
        // windows could just mean that the restart never came about.
        EXPECT_NE(std::find(journal.begin(), journal.end(), "HsSetAppStatus(2, 0) = 0"), journal.end());
        EXPECT_NE(Log().find("Notice: Please wait while Tarvo restarts HotSync."), std::string::npos) << Log();
    }
    // Without /quiet the silent road shows its small wait notice, and only it.
    const TUnattendedRun shown = RunUnattended(Quoted(product_.Engine()), product_.path(), 1);
    // Runs with the settings the loop wrote last, those of the silent product, and without /quiet
    // or /log.
    EXPECT_EQ(shown.exitCode, 0u);
    EXPECT_EQ(Joined(shown.windows), "[Tarvo]");
}

// /dir and /group give the folders on every road: the wizard's pages start with
// them, the silent and the unattended road install there.
TEST_F(Deployment, DirAndGroupSetTheFoldersOfEveryRoad) {
    product_.CopyBuilt("exit_with.exe", "viewer.exe");
    // The defaults here, kTarget and Deployed Co, differ on purpose from what the switches give,
    // so that a switch without effect would show in the checks at the end of the loop.
    const std::string files =
        "<defaultPCInstallationPath>" + kTarget +
        "</defaultPCInstallationPath>"
        "<shortCutDefaults><defaultShortCutPath>Deployed Co</defaultShortCutPath></shortCutDefaults>"
        "<installationFile><fileName>viewer.exe</fileName><destination>$USERINSTALLDIR</destination>"
        "<shortCut><description>Tides Viewer</description></shortCut></installationFile>";
    // Makes the folder and shortcut pages appear. The silent road leaves these settings out, the
    // wizard and quiet roads share them.
    const std::string pages =
        "<allowUserPathSelection>true</allowUserPathSelection>"
        "<allowUserShortcutPathPrompt>true</allowUserShortcutPathPrompt>";
    const std::string product = std::string("<productName>") + kProduct + "</productName>";
    for (const char* road : {"wizard", "silent", "quiet"}) {
        SCOPED_TRACE(road);
        // Each road gets its own folder and group, such as C:\Tarvo Deployed\Chosen silent, so
        // files of an earlier road cannot pass for those of a later one. Both lie below the places
        // TearDown removes.
        const std::string folder = kTarget + "\\Chosen " + road;
        const std::string group = std::string("Deployed Co\\Chosen ") + road;
        const std::string switches = " /dir " + Quoted(folder) + " /group " + Quoted(group);
        // One side has to be a std::string: comparing two char pointers with == would compare
        // addresses, not text.
        if (road == std::string("wizard")) {
            product_.Settings(product + pages + files);
            TProgramUnderTest program(Quoted(product_.Engine()) + switches, product_.path());
            TWizardDriver wizard(program.processId());
            ASSERT_TRUE(wizard.WaitForWizard());
            // The first Next leads to the folder page, the second to the shortcut page, the third
            // starts the installation and the last one closes the final page. Waiting for each
            // page's text in between keeps a click from landing on the page before.
            wizard.Click(idBtnNext);
            EXPECT_TRUE(wizard.WaitForText(idLblInstallationDirectory, folder));
            wizard.Click(idBtnNext);
            EXPECT_TRUE(wizard.WaitForText(idEdtShortcutDirectory, group));
            wizard.Click(idBtnNext);
            EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Complete.", 30000));
            wizard.Click(idBtnNext);
            // Waiting for the exit also makes sure that the program has finished before the files
            // are looked for.
            EXPECT_EQ(program.WaitForExit(), 0);
        } else if (road == std::string("silent")) {
            product_.Settings(product + "<silentMode>true</silentMode>" + files);
            EXPECT_EQ(RunUnattended(Quoted(product_.Engine()) + switches, product_.path()).exitCode, 0u);
        } else {
            product_.Settings(product + pages + files);
            const TUnattendedRun run = RunUnattended(Quiet(switches), product_.path());
            EXPECT_EQ(run.exitCode, 0u) << Log();
            EXPECT_TRUE(run.windows.empty()) << Joined(run.windows);
        }
        EXPECT_TRUE(FileExists(folder + "\\viewer.exe"));
        EXPECT_TRUE(FileExists(GetProgramsFolder() + "\\" + group + "\\Tides Viewer.lnk"));
        // kTarget itself exists here as the parent of the chosen folder, so the check is for the
        // file: the switches must replace the default places, not add to them.
        EXPECT_FALSE(FileExists(kTarget + "\\viewer.exe"));
        EXPECT_FALSE(FileExists(GetProgramsFolder() + "\\Deployed Co\\Tides Viewer.lnk"));
    }
}

// With /quiet every box goes to the log, also when the run fails.
TEST_F(Deployment, QuietSettingsErrorExits1603WithTheMessageInTheLog) {
    // The missing productName is the error; silentMode alone is valid but cannot make up for it.
    product_.Settings("<silentMode>true</silentMode>");

    const TUnattendedRun run = RunUnattended(Quiet(), product_.path());

    // 1603 is Windows Installer's code for a fatal error during installation, which deployment
    // tools already know how to read.
    EXPECT_EQ(run.exitCode, 1603u);
    EXPECT_TRUE(run.windows.empty()) << Joined(run.windows);
    // Caption and text are compared character by character, including the two blanks and the line
    // end written as \n\r, so a change to the message's layout fails here too.
    EXPECT_NE(
        Log().find("Message box \"Installation Aborted\": The installer setting file was unable to load.  \n\r"
                   "Error in Installation Settings: Line 1, column 1, productName: Product Name must be defined."),
        std::string::npos)
        << Log();
}

// A file in use is replaced at the next start: the restart question gets No
// unattended, /norestart does not even ask; the exit code says a restart is needed.
TEST_F(Deployment, AFileInUseGives3010Unattended) {
    product_.Write("tides.txt", "new tides");
    product_.Settings(std::string("<productName>") + kProduct +
                      "</productName><silentMode>true</silentMode>"
                      "<installationFile><fileName>tides.txt</fileName><destination>" +
                      kTarget + "</destination></installationFile>");
    // The old file has to be in place and held before the engine starts, otherwise the copy would
    // simply succeed and no restart would be needed.
    ASSERT_TRUE(CreateDirectoryA(kTarget.c_str(), nullptr));
    WriteFile(kTarget + "\\tides.txt", "old tides");
    // Local to the test body, so it is destroyed before TearDown removes the folder with the held
    // file in it.
    TFileHolder holder(kTarget + "\\tides.txt");
    ASSERT_TRUE(holder.held);
    // The order matters: the log is emptied for each case, so the check after the loop reads the
    // log of the last one, the run without /norestart, where the question was asked and answered.
    const struct {
        const char* switches;
        const char* logged;
    } cases[] = {
        {" /norestart", "Not restarting (/norestart)"},
        {"", "Message box \"Reboot Needed\": Install successful."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switches);
        DeleteFileA(log_.c_str());

        const TUnattendedRun run = RunUnattended(Quiet(c.switches), product_.path());

        // 3010 means success with a restart still required, so a tool must not take it for a
        // failure.
        EXPECT_EQ(run.exitCode, 3010u) << Log();
        EXPECT_TRUE(run.windows.empty()) << Joined(run.windows);
        // Windows carries out the pending operations at its next start, so the file's name among
        // them shows that the replacement was put off, not dropped.
        EXPECT_NE(PendingOperations().find("tides.txt"), std::string::npos);
        EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
    }
    EXPECT_NE(Log().find("Answered No"), std::string::npos) << Log();
}

// In-process, where the seam counts restarts instead of carrying them out.
TEST_F(Deployment, AForcedRestartIsStartedUnlessNoRestart) {
    product_.Write("tides.txt", "tides");
    product_.Settings(std::string("<productName>") + kProduct +
                      "</productName><silentMode>true</silentMode>"
                      "<forceRebootAfterInstall>true</forceRebootAfterInstall>"
                      "<installationFile><fileName>tides.txt</fileName><destination>" +
                      kTarget + "</destination></installationFile>");
    // Without the switch the run reports 1641, a restart has been started, after one box. With
    // /norestart it reports 3010, a restart is needed but not begun, and shows no box at all.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        int restarts;
        size_t boxes;
    } cases[] = {
        {{}, 1641, 1, 1},
        {{"/norestart"}, 3010, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitCode);
        // The interface and the wizard host are new for each case, so the counts of restarts and
        // boxes start from nothing.
        TScriptedUserInterface ui;
        TScriptedWizardHost wizard;

        // The engine's path is handed over explicitly because the running program is the test
        // itself, not the Tarvo.exe beside the product's settings.
        EXPECT_EQ(RunTarvo(ui, wizard, ParseCommandLine(c.arguments), product_.Engine()), c.exitCode);

        EXPECT_EQ(ui.restarts, c.restarts);
        EXPECT_EQ(ui.boxes.size(), c.boxes);
        EXPECT_TRUE(FileExists(kTarget + "\\tides.txt"));
    }
}

TEST_F(Deployment, ASecondRunStopsWith1618BeforeItChangesAnything) {
    product_.Write("licence.rtf", "{\\rtf1\\ansi Licence.\\par}");
    product_.Write("tides.prc", "tides");
    product_.CopyBuilt("exit_with.exe", "viewer.exe");
    product_.Settings(std::string("<productName>") + kProduct +
                      "</productName>"
                      "<installationFile><fileName>viewer.exe</fileName><destination>" +
                      kTarget + "</destination></installationFile>");
    TProgramUnderTest first(Quoted(product_.Engine()), product_.path());
    TWizardDriver wizard(first.processId());
    // The second run may start only when the first one's wizard is up; before that, the first
    // might not yet have claimed its place as the running installation.
    ASSERT_TRUE(wizard.WaitForWizard());

    const TUnattendedRun quiet = RunUnattended(Quiet(), product_.path());
    // 1618 is Windows Installer's code for another installation in progress, on which a tool can
    // try again later. The same refusal is checked with /quiet, where the message goes to the log,
    // and without it, where it is a box.
    EXPECT_EQ(quiet.exitCode, 1618u);
    EXPECT_NE(Log().find("Another installation or removal is running."), std::string::npos) << Log();

    const TRun shown = RunAnswering(Quoted(product_.Engine()), product_.path());
    ASSERT_EQ(shown.boxes.size(), 1u) << shown.Texts();
    EXPECT_EQ(shown.boxes[0].text,
              "Another installation or removal is running. Start this one again when it has finished.");
    EXPECT_EQ(shown.exitCode, 1618);
    // The first run still waits on its opening page and has installed nothing, so a target folder
    // could only come from one of the two refused runs.
    EXPECT_FALSE(DirectoryExists(kTarget));

    // The refused runs must not have disturbed the first: it still answers to Cancel and ends with
    // 1602, cancelled by the user.
    wizard.Click(idBtnCancel);
    EXPECT_EQ(first.WaitForExit(), 1602);
}

// An error box in the wizard makes the run a failure, even though the person
// can only leave it with Cancel afterwards.
TEST_F(Deployment, AnInstallationErrorInTheWizardExits1603) {
    // A text file to register as a library: the installation stage fails.
    product_.Write("tides.dll", "not a library");
    // With registerDll the engine has to load the file as a library, and Windows cannot load plain
    // text as one.
    product_.Settings(std::string("<productName>") + kProduct +
                      "</productName>"
                      "<installationFile><fileName>tides.dll</fileName><destination>" +
                      kTarget + "</destination><registerDll>true</registerDll></installationFile>");
    TProgramUnderTest program(Quoted(product_.Engine()) + " /log " + Quoted(log_), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    // The product has no licence, folder, shortcut or feature choices, so one Next is enough to
    // start the installation and bring up the error box.
    wizard.Click(idBtnNext);
    const auto box = program.WaitForBox();
    ASSERT_TRUE(box) << Log();
    EXPECT_EQ(box->text, "Unable to load dll for registration");
    EXPECT_EQ(box->icon, "error");
    // The wizard goes on to its final page only after the box has been answered.
    program.Press("OK");
    // The failure's own final page ends the run with Finish.
    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Failed."));
    // The page's title can show before the button is enabled, and a click on a disabled button has
    // no effect.
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
    wizard.Click(idBtnNext);
    EXPECT_EQ(program.WaitForExit(), 1603);
}

// Started by a tool from the system directory, the engine in a folder with
// blanks and accents still finds every file its settings name; unattended, a
// silent product shows none of its overrides' pages.
TEST_F(Deployment, InstallsFromAFolderWithBlanksAndAccentsWhateverTheWorkingDirectory) {
    // The literal is split after \xfc because a hex escape takes in all hex digits that follow,
    // and the c of "ct" is one. After \xf6 comes an l, which is none, so no split is needed there.
    const std::string folder =
        "C:\\Tarvo Prod\xfc"
        "ct F\xf6lder\\";
    // Clears what an interrupted run may have left, since CreateDirectoryA fails if the folder
    // exists. This folder lies outside product_, so the test also has to remove it at the end.
    RemoveTree(folder);
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string engine = folder + "Tarvo.exe";
    ASSERT_TRUE(CopyFileA(product_.Engine().c_str(), engine.c_str(), FALSE));
    WriteFile(folder + "tides.txt", "tides");
    WriteFile(folder + "after.txt", "All done.");
    // REGEDIT4 is the header of the ANSI format of registry files; the value it sets shows later
    // that this file was found and applied.
    WriteFile(folder + "tides.reg",
              "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\TarvoDeployed]\r\n\"From\"=\"reg\"\r\n");
    // Written directly and not through product_.Settings, so the root element has to be given
    // here.
    WriteFile(folder + "settings.xml",
              std::string("<s><productName>") + kProduct +
                  "</productName><silentMode>true</silentMode>"
                  "<postInstallationMessage><fileName>after.txt</fileName></postInstallationMessage>"
                  "<silentModeOverrides><showPostInstallationMessage>true</showPostInstallationMessage>"
                  "</silentModeOverrides><installationFile><fileName>tides.txt</fileName><destination>" +
                  kTarget +
                  "</destination>"
                  "</installationFile><registryChanges><registryFile><fileName>tides.reg</fileName></registryFile>"
                  "</registryChanges></s>");

    // The working directory is the system folder, where these files do not lie, so the engine can
    // find them only by going from its own path.
    const TUnattendedRun run = RunUnattended(Quoted(engine) + " /quiet /log " + Quoted(log_), GetSystemFolder());

    // The start error tells a program that could not be started from one that ran and failed.
    EXPECT_EQ(run.exitCode, 0u) << "start error " << run.startError << "\n" << Log();
    EXPECT_TRUE(run.windows.empty()) << "unattended, the override's page is not shown: " << Joined(run.windows);
    EXPECT_EQ(ReadFile(kTarget + "\\tides.txt"), "tides");
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, "Software\\TarvoDeployed", "From"), "reg");
    // TearDown knows neither this key nor this folder. The checks above are EXPECTs, which let the
    // test go on to this cleanup even when they fail.
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, "Software\\TarvoDeployed");
    RemoveTree(folder);
}

TEST_F(Deployment, TheListEntryTellsProgramsAndFeaturesEverythingAndQuietRemovalTakesItAway) {
    product_.CopyBuilt("exit_with.exe", "viewer.exe");
    // A fixed 3000 bytes gives the size estimate below a known part.
    product_.Write("tides.txt", std::string(3000, 't'));
    // Holds what both installations share; the shortcut, version, publisher and URL are added for
    // the first one only.
    const std::string common = std::string("<productName>") + kProduct +
                               "</productName><silentMode>true</silentMode>"
                               "<defaultPCInstallationPath>" +
                               kTarget +
                               "</defaultPCInstallationPath>"
                               "<shortCutDefaults><defaultShortCutPath>Deployed Co</defaultShortCutPath>"
                               "</shortCutDefaults>"
                               "<installationFile><fileName>tides.txt</fileName><destination>$USERINSTALLDIR"
                               "</destination></installationFile>";
    product_.Settings(common +
                      "<installationFile><fileName>viewer.exe</fileName><destination>$USERINSTALLDIR\\Bin"
                      "</destination><shortCut><description>Tides Viewer</description></shortCut></installationFile>"
                      "<productVersion>2.1.0</productVersion><publisher>Reef Works</publisher>"
                      "<publisherURL>https://reef.example/</publisherURL>");

    const TUnattendedRun install = RunUnattended(Quiet(), product_.path());

    ASSERT_EQ(install.exitCode, 0u) << Log();
    const std::string key = ListEntryKey(kProduct);
    // The uninstall commands name the engine's copy in the system folder, so a removal does not
    // depend on the folder the product was installed from.
    const std::string engineCopy = JoinPath(GetSystemFolder(), "Tarvo.exe");
    const std::string document = DocumentPath(kProduct);
    const std::string removal = Quoted(engineCopy) + " /u " + Quoted(document);
    // The sizes are read from the installed files because those of the built program and of the
    // shortcut are not fixed.
    const DWORD viewerBytes = static_cast<DWORD>(ReadFile(kTarget + "\\Bin\\viewer.exe").size());
    const DWORD linkBytes =
        static_cast<DWORD>(ReadFile(GetProgramsFolder() + "\\Deployed Co\\Tides Viewer.lnk").size());
    SYSTEMTIME today{};
    GetLocalTime(&today);
    char date[16] = {};
    // The zero padding keeps the date at eight digits, year first, as the InstallDate value is
    // written.
    std::snprintf(date, sizeof date, "%04d%02d%02d", today.wYear, today.wMonth, today.wDay);

    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "DisplayName"), kProduct);
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "UninstallString"), removal);
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "QuietUninstallString"), removal + " /quiet");
    // The icon comes from the program that has a shortcut; the second installation, which has
    // none, falls back to the engine's copy.
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "DisplayIcon"), kTarget + "\\Bin\\viewer.exe");
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "InstallLocation"), kTarget);
    // The value is in kilobytes, rounded up by adding 1023 before the division. With a viewer of
    // 10000 bytes and a link of 1000 the sum is 14000, and 15023 / 1024 gives 14.
    EXPECT_EQ(ReadRegistryDword(HKEY_LOCAL_MACHINE, key, "EstimatedSize"),
              (3000 + viewerBytes + linkBytes + 1023) / 1024);
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "InstallDate"), date);
    EXPECT_EQ(ReadRegistryDword(HKEY_LOCAL_MACHINE, key, "NoModify"), 1u);
    EXPECT_EQ(ReadRegistryDword(HKEY_LOCAL_MACHINE, key, "NoRepair"), 1u);
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "DisplayVersion"), "2.1.0");
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "Publisher"), "Reef Works");
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "URLInfoAbout"), "https://reef.example/");

    // Installed again without the optional elements and without a shortcut.
    product_.Settings(common);
    // Installs over the first entry without removing it, so values that the new settings no longer
    // give have to be taken out, not just left unwritten.
    ASSERT_EQ(RunUnattended(Quiet(), product_.path()).exitCode, 0u) << Log();
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "DisplayIcon"), engineCopy);
    for (const char* absent : {"DisplayVersion", "Publisher", "URLInfoAbout"}) {
        char value[64] = {};
        DWORD size = sizeof value;
        // RRF_RT_ANY accepts a value of whatever type, so one left behind under another type would
        // still be noticed.
        EXPECT_NE(RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), absent, RRF_RT_ANY, nullptr, value, &size),
                  ERROR_SUCCESS)
            << absent;
    }

    // The command is read back from the registry and run as it stands, the way a tool would do it,
    // which also tests its quoting.
    const std::string quietRemoval = ReadRegistryString(HKEY_LOCAL_MACHINE, key, "QuietUninstallString");
    // No product folder is given as the working directory, so the removal has to work from the
    // full paths in the command.
    const TUnattendedRun removed = RunUnattended(quietRemoval, "");
    EXPECT_EQ(removed.exitCode, 0u) << Log();
    EXPECT_TRUE(removed.windows.empty()) << Joined(removed.windows);
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, key));
    EXPECT_FALSE(FileExists(kTarget + "\\tides.txt"));
}

}  // namespace
}  // namespace tarvo::test
