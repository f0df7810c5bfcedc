// Tarvo.exe shows its wizard for real; a person is played from this process
// through the window's controls, and the prefix is read afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "MachineSnapshot.h"
#include "PalmSetup.h"
#include "base/TextCatalogue.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "support/DialogDriver.h"
#include "support/TestSupport.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

// The product's name is part of the uninstall key and of the .un0 file, so TearDown can find what
// an installation left behind by this constant.
const std::string kProduct = "Wizard Trip";
const std::string kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + kProduct;
// Both targets lie below one folder. TearDown removes that folder whole, and the tests that cancel
// check that it does not exist.
const std::string kDefaultTarget = "C:\\Tarvo WizardTrip\\Default";
const std::string kChosenTarget = "C:\\Tarvo WizardTrip\\Chosen";
// Two levels deep, so an installation has to create nested folders. TearDown removes the upper
// one.
const std::string kShortcutFolder = "WizardTrip Co\\Tools";

// Builds settings with a folder choice, one file for the handheld and one program with a shortcut.
// extra is pasted in unchanged just before the closing tag, so its files are listed after these
// two.
std::string Settings(const std::string& extra = "") {
    return "<s><productName>" + kProduct +
           "</productName>"
           "<preInstallationMessage><fileName>licence.rtf</fileName>"
           "<showLicenseAgreementRadioButtons>true</showLicenseAgreementRadioButtons>"
           "<title>Licence</title></preInstallationMessage>"
           "<defaultPCInstallationPath>" +
           kDefaultTarget +
           "</defaultPCInstallationPath>"
           "<allowUserPathSelection>true</allowUserPathSelection>"
           "<shortCutDefaults><defaultShortCutPath>" +
           kShortcutFolder +
           "</defaultShortCutPath></shortCutDefaults>"
           "<installationFile><fileName>app.prc</fileName><destination>$PALM_DEVICE</destination></installationFile>"
           "<installationFile><fileName>viewer.exe</fileName><destination>$USERINSTALLDIR</destination>"
           "<shortCut><description>Trip Viewer</description></shortCut></installationFile>" +
           extra + "</s>";
}

// Plays whole installations against the real folders and registry of the prefix. SetUp prepares
// the product and TearDown removes what an installation may have left, so a test can stop at any
// point without spoiling the next one.
class WizardRun : public testing::Test {
protected:
    void SetUp() override {
        standin::TStandInSetup setup;
        setup.Users = {{"Alice"}, {"Bob"}};
        standin::InstallStandIn(setup);
        const std::string bin = BinaryDirectory();
        ASSERT_TRUE(CopyFileA((bin + "Tarvo.exe").c_str(), (product_.path() + "Tarvo.exe").c_str(), FALSE));
        // The installed viewer is a real executable under another name.
        ASSERT_TRUE(CopyFileA((bin + "exit_with.exe").c_str(), (product_.path() + "viewer.exe").c_str(), FALSE));
        product_.Write("app.prc", "handheld");
        product_.Write("licence.rtf", "{\\rtf1\\ansi Be kind to the reef.\\par}");
        // The trailing separator goes because the paths below are joined with their own.
        programs_ = ExcludeTrailingPathDelimiter(GetProgramsFolder());
        // Creating a folder that exists fails, so this also depends on the previous TearDown
        // having removed it. The folder is what the person later picks in the shortcut list.
        ASSERT_TRUE(CreateDirectoryA((programs_ + "\\Trip Picks").c_str(), nullptr));
    }
    // Repeats the removal by hand instead of relying on the uninstaller, because several tests end
    // without running it. It is also called directly between the cases of the silent mode test.
    void TearDown() override {
        standin::RemoveStandIn();
        RemoveTree("C:\\Tarvo WizardTrip");
        RemoveTree(programs_ + "\\WizardTrip Co");
        RemoveTree(programs_ + "\\Trip Picks");
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, kUninstallKey);
        // Windows keeps the file changes waiting for the next restart in this value. An entry left
        // here could influence whether a later run asks for a restart. The value is removed whole,
        // not entry by entry.
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Session Manager",
                           "PendingFileRenameOperations");
        DeleteFileA((GetSystemFolder() + "\\Tarvo.exe").c_str());
        DeleteFileA((GetSystemFolder() + "\\" + kProduct + ".un0").c_str());
        TRegistryKey shared;
        // The right to set values is enough to delete one. When the key cannot be opened there is
        // nothing to remove, and the step is skipped.
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, KEY_SET_VALUE, shared.receive()) == ERROR_SUCCESS)
            RegDeleteValueA(shared.get(), (GetSystemFolder() + "\\Tarvo.exe").c_str());
    }
    std::string Command() const { return "\"" + product_.path() + "Tarvo.exe\""; }
    // Waits until the page's title reads so.
    static void ExpectPage(const TWizardDriver& wizard, const std::string& title) {
        // Reports the title shown instead but lets the test go on, so later checks still run after
        // a failure here.
        EXPECT_TRUE(wizard.WaitForText(idLblTitle, title)) << "now: " << wizard.Text(idLblTitle);
    }

    // From the welcome page to the folder page, the licence accepted.
    static void WalkToTheFolderPage(const TWizardDriver& wizard) {
        wizard.Click(idBtnNext);
        ExpectPage(wizard, "Licence");
        wizard.Click(idRdoAccept);
        // The click takes effect in another process. Next must be seen enabled before it is
        // clicked, otherwise the click could come too early.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
        wizard.Click(idBtnNext);
        ExpectPage(wizard, "Select a Folder");
    }

    TScratchDirectory product_;
    // Filled by SetUp, because the folder is asked of the system. TearDown builds its paths from
    // it.
    std::string programs_;
};

// Changes the default on the folder, shortcut and users pages, so the checks at the end can tell
// that the choices and not the defaults were used. It then runs the registered uninstall command
// and expects it all to be gone.
TEST_F(WizardRun, APersonChoosesEverythingAndTheRemovalTakesItAway) {
    product_.Write("settings.xml", Settings());
    TProgramUnderTest program(Command(), product_.path());
    ASSERT_TRUE(program.started());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Welcome to the Vorlane Tarvo Wizard for " + kProduct));
    EXPECT_FALSE(wizard.Enabled(idBtnBack));

    wizard.Click(idBtnNext);
    ExpectPage(wizard, "Licence");
    EXPECT_TRUE(wizard.Visible(idPnlLicenseAgreement));
    EXPECT_FALSE(wizard.Enabled(idBtnNext));
    // Accept, decline and accept again show that Next follows the choice in both directions and
    // not just the first time.
    wizard.Click(idRdoAccept);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
    wizard.Click(idRdoDecline);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return !wizard.Enabled(idBtnNext); }));
    wizard.Click(idRdoAccept);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
    wizard.Click(idBtnNext);

    ExpectPage(wizard, "Select a Folder");
    EXPECT_EQ(wizard.Text(idLblInstallationDirectory), kDefaultTarget);
    wizard.Click(idBtnChangeDirectory);
    // The edit field appears after the click on Change, so the test waits for it before typing.
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Visible(idEdtInstallationDirectory); }));
    wizard.Type(idEdtInstallationDirectory, kChosenTarget);
    EXPECT_TRUE(wizard.WaitForText(idLblInstallationDirectory, kChosenTarget));
    wizard.Click(idBtnNext);

    ExpectPage(wizard, "Select a Shortcut Location");
    std::vector<std::string> folders;
    // An iterator into folders, valid just as long as folders is not assigned again. The wait
    // below therefore renews both together in each attempt.
    auto pick = folders.end();
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] {
        folders = wizard.Items(idLbxDirectoryNames);
        pick = std::find(folders.begin(), folders.end(), "Trip Picks");
        return pick != folders.end();
    }));
    std::string listed;
    for (const auto& name : folders) listed += "[" + name + "]";
    // If the folder did not turn up in time, pick is the end of the last list. The test must stop
    // here, before that position is used as an index.
    ASSERT_NE(pick, folders.end()) << "listed: " << listed;
    wizard.Select(idLbxDirectoryNames, static_cast<int>(pick - folders.begin()));
    // The picked folder is put in front of the product's own, which gives "Trip Picks\WizardTrip
    // Co\Tools".
    EXPECT_TRUE(wizard.WaitForText(idEdtShortcutDirectory, "Trip Picks\\" + kShortcutFolder));
    wizard.Click(idBtnNext);

    ExpectPage(wizard, "Select Users for Installation");
    EXPECT_EQ(wizard.Items(idClbUserName), (std::vector<std::string>{"Alice", "Bob"}));
    EXPECT_EQ(wizard.Ticks(idClbUserName), (std::vector<bool>{true, true}));
    // Index 1 is Bob, who therefore must receive nothing in his install queue.
    wizard.Tick(idClbUserName, 1, false);
    // Reads the ticks back before going on, so Next is not clicked while the change is still under
    // way.
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] {
        return wizard.Ticks(idClbUserName) == std::vector<bool>{true, false};
    }));
    wizard.Click(idBtnNext);

    // A longer limit than elsewhere, because the files are installed before this page appears.
    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Complete.", 30000));
    EXPECT_EQ(wizard.Text(idBtnNext), "Finish");
    EXPECT_FALSE(wizard.Enabled(idBtnCancel));
    wizard.Click(idBtnNext);
    EXPECT_FALSE(program.WaitForBox(3000)) << "nothing asks for a restart";
    // Stops the test on any other code, since the checks below describe a completed installation.
    ASSERT_EQ(program.WaitForExit(), 0);

    EXPECT_TRUE(FileExists(kChosenTarget + "\\viewer.exe"));
    // The default folder must not even be created when the person has chosen another.
    EXPECT_FALSE(DirectoryExists(kDefaultTarget));
    const std::string link = programs_ + "\\Trip Picks\\" + kShortcutFolder + "\\Trip Viewer.lnk";
    EXPECT_TRUE(FileExists(link));
    EXPECT_TRUE(FileExists(standin::InstallQueueDirectory("Alice") + "\\app.prc"));
    EXPECT_FALSE(FileExists(standin::InstallQueueDirectory("Bob") + "\\app.prc"));

    // The command is run exactly as registered, the way Windows would run it, so its quoting and
    // path are tested as well.
    const std::string command = ReadRegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString");
    ASSERT_FALSE(command.empty());
    TProgramUnderTest removal(command);
    const auto question = removal.WaitForBox();
    ASSERT_TRUE(question);
    ASSERT_TRUE(IsRemovalQuestion(*question)) << question->text;
    // The question's first button is the one that goes ahead with the removal. Pressing it by
    // position avoids depending on its caption.
    removal.Press(question->buttons.front());
    auto box = removal.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "Uninstall Successful.");
    removal.Press("OK");
    EXPECT_EQ(removal.WaitForExit(), 0);
    EXPECT_FALSE(FileExists(kChosenTarget + "\\viewer.exe"));
    EXPECT_FALSE(FileExists(link));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
}

// ctest runs this in the C locale and again with Wine started in a German and
// in a Japanese one: the pages and boxes speak the user's interface language,
// the vendor's texts stand as written, and every road ends with the same code.
TEST_F(WizardRun, PagesAndBoxesSpeakTheUsersLanguageAndEveryRoadEndsAlike) {
    // The expected language is taken from the same user setting that the program has to follow, so
    // one test body serves all the locales.
    const TLanguage language = LanguageOfLangId(GetUserDefaultUILanguage());
    // Looks a text up in the catalogue as UTF-8, the form in which WideText returns what a control
    // shows.
    const auto text = [&](TTextId id, std::initializer_list<std::wstring> arguments = {}) {
        return WideToUtf8(Text(language, id, arguments));
    };
    // Texts of message boxes are compared in the form FromWide gives and texts of the pages in
    // UTF-8, so the two helpers cannot stand in for each other.
    const auto boxed = [&](TTextId id) { return FromWide(Text(language, id)); };
    const auto expectPage = [&](const TWizardDriver& wizard, TTextId title) {
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.WideText(idLblTitle) == text(title); }))
            << "now: " << wizard.WideText(idLblTitle);
    };
    // Walks from the welcome page to the folder page and checks the translated texts on the way.
    // Both runs below use it. It finds the controls by their ids, as the captions differ between
    // languages.
    const auto toTheFolderPage = [&](const TWizardDriver& wizard) {
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] {
            return wizard.WideText(idLblIntroTitle) == text(TTextId::WelcomeTitle, {ToWide(kProduct)});
        })) << "now: "
            << wizard.WideText(idLblIntroTitle);
        EXPECT_EQ(wizard.WideText(idBtnNext), text(TTextId::NextButton));
        EXPECT_EQ(wizard.WideText(idBtnCancel), text(TTextId::CancelButton));
        wchar_t caption[128] = {};
        // The wide call is needed because a Japanese or German caption may not fit the process's
        // code page.
        GetWindowTextW(wizard.Window(), caption, 128);
        EXPECT_EQ(WideToUtf8(caption), text(TTextId::CaptionWizard));
        wizard.Click(idBtnNext);
        ExpectPage(wizard, "Licence");  // the vendor's title, as written
        EXPECT_EQ(wizard.WideText(idRdoAccept), text(TTextId::LicenseAccept));
        wizard.Click(idRdoAccept);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
        wizard.Click(idBtnNext);
        expectPage(wizard, TTextId::FolderPageTitle);
        EXPECT_EQ(wizard.WideText(idLblQuestion), text(TTextId::FolderPageDetails, {ToWide(kProduct)}));
    };
    product_.Write("settings.xml", Settings());
    {
        // Cancel before the installation changes nothing.
        TProgramUnderTest program(Command(), product_.path());
        // The surrounding block ends this run's objects before the second run starts from the same
        // folder.
        TWizardDriver wizard(program.processId());
        ASSERT_TRUE(wizard.WaitForWizard());
        toTheFolderPage(wizard);
        wizard.Click(idBtnCancel);
        EXPECT_EQ(program.WaitForExit(), 1602);
        EXPECT_FALSE(DirectoryExists("C:\\Tarvo WizardTrip"));
    }
    // A shortcut folder the page refuses, corrected: the installation succeeds.
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    toTheFolderPage(wizard);
    wizard.Click(idBtnNext);
    expectPage(wizard, TTextId::ShortcutPageTitle);
    // A slash cannot be part of a Windows folder name, so the page has to refuse this text.
    wizard.Type(idEdtShortcutDirectory, "Tools/X");
    wizard.Click(idBtnNext);
    auto box = program.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, boxed(TTextId::CaptionShortcutPathInvalid));
    EXPECT_EQ(box->text, boxed(TTextId::ShortcutPathInvalid));
    // With a single button, its caption is not needed to press it, and that caption may be
    // translated.
    ASSERT_EQ(box->buttons.size(), 1u);
    program.Press(box->buttons.front());
    // The refusal leaves the wizard on the same page, so the text can be corrected and Next
    // clicked again.
    wizard.Type(idEdtShortcutDirectory, kShortcutFolder);
    wizard.Click(idBtnNext);
    expectPage(wizard, TTextId::UsersPageTitle);
    EXPECT_EQ(wizard.WideText(idLblInstallFor), text(TTextId::InstallFor));
    wizard.Click(idBtnNext);
    EXPECT_TRUE(
        TWizardDriver::WaitUntil([&] { return wizard.WideText(idLblIntroTitle) == text(TTextId::FinalTitle); }, 30000));
    EXPECT_EQ(wizard.WideText(idLblIntroDetails), text(TTextId::FinalDetails, {ToWide(kProduct)}));
    EXPECT_EQ(wizard.WideText(idBtnNext), text(TTextId::FinishButton));
    wizard.Click(idBtnNext);
    // The corrected entry must leave no trace in the result: the exit code is that of an
    // undisturbed installation.
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_TRUE(FileExists(kDefaultTarget + "\\viewer.exe"));
}

TEST_F(WizardRun, CancelOnAMiddlePageChangesNothing) {
    // The forced restart gives the missing box below its meaning. Without this setting none would
    // be expected anyway.
    product_.Write("settings.xml", Settings("<forceRebootAfterInstall>true</forceRebootAfterInstall>"));
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    WalkToTheFolderPage(wizard);
    wizard.Click(idBtnCancel);
    EXPECT_FALSE(program.WaitForBox(3000)) << "no restart after Cancel, even a forced one";
    EXPECT_EQ(program.WaitForExit(), 1602);
    EXPECT_FALSE(DirectoryExists("C:\\Tarvo WizardTrip"));
    // The folder, the uninstall key and the install queue are checked separately, as they are
    // written to different places.
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    EXPECT_FALSE(FileExists(standin::InstallQueueDirectory("Alice") + "\\app.prc"));
}

TEST_F(WizardRun, SilentModeOpensOnEachOverridesPage) {
    product_.Write("after.txt", "All done.");
    // In the first two cases the page comes before the installation and its OK is the Next button.
    // In the third, Next is hidden and the Cancel button carries the caption OK.
    struct {
        const char* name;
        const char* overrides;
        int panel;
        bool nextVisible;
        long exitCode;  // Cancel before the installation; "OK" after it
    } cases[] = {
        {"pre-installation message", "<showPreInstallationMessage>true</showPreInstallationMessage>", idPnlMessage,
         true, 1602},
        {"user selection", "<showUserSelection>true</showUserSelection>", idPnlUsers, true, 1602},
        {"post-installation message", "<showPostInstallationMessage>true</showPostInstallationMessage>", idPnlMessage,
         false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        product_.Write("settings.xml",
                       Settings(std::string("<silentMode>true</silentMode><postInstallationMessage><fileName>"
                                            "after.txt</fileName><title>After</title></postInstallationMessage>"
                                            "<silentModeOverrides>") +
                                c.overrides + "</silentModeOverrides>"));
        TProgramUnderTest program(Command(), product_.path());
        TWizardDriver wizard(program.processId());
        ASSERT_TRUE(wizard.WaitForWizard());
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Visible(c.panel); }));
        // Just one page is shown in silent mode, so there is none to go back to.
        EXPECT_FALSE(wizard.Visible(idBtnBack));
        EXPECT_EQ(wizard.Visible(idBtnNext), c.nextVisible);
        EXPECT_EQ(c.nextVisible ? wizard.Text(idBtnNext) : wizard.Text(idBtnCancel), "OK");
        // The same button is clicked in all three cases, but it means Cancel in the first two and
        // OK in the third. That is why the exit code comes from the table.
        wizard.Click(idBtnCancel);
        EXPECT_EQ(program.WaitForExit(), c.exitCode);
        // The third case really installs, so the machine is put back by hand between cases. The
        // order matters, since SetUp creates a folder that must be gone first. after.txt survives
        // because product_ lives as long as the fixture. After the last case SetUp runs once more,
        // and the framework's own TearDown clears that away.
        TearDown();
        SetUp();
    }
}

// The installation's stop question, as the person sees it.
constexpr char kStopQuestion[] = "Do you want to stop the installation? Everything installed so far will be removed.";

// Many small files, so that the copy takes long enough to be interrupted.
std::string ManyFiles(const TScratchDirectory& product, int count) {
    // Does two things at once: writes the files into the product folder and returns the settings
    // entries that install them. Starting at 1000 gives the names equal length, so 400 files run
    // from part1000.txt to part1399.txt.
    std::string entries;
    for (int i = 0; i < count; ++i) {
        const std::string name = "part" + std::to_string(1000 + i) + ".txt";
        product.Write(name, "part " + name);
        entries += "<installationFile><fileName>" + name +
                   "</fileName><destination>$USERINSTALLDIR"
                   "</destination></installationFile>";
    }
    return entries;
}

// Adds the walk as far as the running installation, and a list of places to compare before and
// after it, for tests that interrupt or break the installation.
class WizardRunToTheEnd : public WizardRun {
protected:
    // The snapshots before and after must cover the same places, so both calls take them from
    // here. A place missing from this list would go unnoticed if a rollback left something in it.
    TSnapshotPlaces Places() const {
        TSnapshotPlaces places{
            {programs_, standin::StandInHotSyncDirectory(), "C:\\Tarvo WizardTrip"}, {"C:\\", GetSystemFolder()}, {}};
        for (const auto& key : InstallationKeys()) places.Keys.push_back(key);
        return places;
    }
    // From the welcome page to the progress page with the defaults, the licence accepted.
    static void WalkToTheInstallation(const TWizardDriver& wizard) {
        WalkToTheFolderPage(wizard);
        wizard.Click(idBtnNext);
        ExpectPage(wizard, "Select a Shortcut Location");
        wizard.Click(idBtnNext);
        ExpectPage(wizard, "Select Users for Installation");
        // Does not wait for the progress page. The callers wait for what they expect next, be it
        // progress, a box or the last page.
        wizard.Click(idBtnNext);
    }
    // Cancel once the copy is under way; the stop question is answered as given.
    static void CancelMidCopy(TProgramUnderTest& program, const TWizardDriver& wizard, const std::string& answer) {
        // Waits until the bar has moved on a little, so there is already something to undo when
        // Cancel is clicked.
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.ProgressPosition(idPbrInstallation) >= 10; }, 30000));
        wizard.Click(idBtnCancel);
        const auto box = program.WaitForBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text, kStopQuestion);
        EXPECT_EQ(box->caption, "Vorlane Tarvo Wizard");
        // The captions keep their ampersands, so the answer passed in must be written the same
        // way, as "&Yes" or "&No".
        EXPECT_EQ(box->buttons, (std::vector<std::string>{"&Yes", "&No"}));
        // Had the copy already finished, the answer would decide nothing. If this check fails on a
        // fast machine, the number of files is the thing to raise.
        EXPECT_LT(wizard.ProgressPosition(idPbrInstallation), wizard.ProgressMax(idPbrInstallation))
            << "the copy was still under way";
        program.Press(answer);
    }
};

TEST_F(WizardRunToTheEnd, CancelMidCopyAndYesUndoesEverythingAndEndsCancelled) {
    // ManyFiles also creates the 400 files, so this single line prepares the product completely.
    product_.Write("settings.xml", Settings(ManyFiles(product_, 400)));
    // Must be taken before the program starts, as it is the state that the rollback has to
    // restore.
    const TMachineSnapshot before = TakeMachineSnapshot(Places());
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    WalkToTheInstallation(wizard);
    CancelMidCopy(program, wizard, "&Yes");

    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Cancelled.", 30000));
    EXPECT_EQ(wizard.Text(idLblIntroDetails),
              kProduct + " was not installed. Everything installed so far has been removed.");
    EXPECT_EQ(wizard.Text(idBtnNext), "Finish");
    // With everything undone there is nothing left to cancel, and Finish is the one way out.
    EXPECT_FALSE(wizard.Enabled(idBtnCancel));
    wizard.Click(idBtnNext);
    EXPECT_FALSE(program.WaitForBox(2000));
    // Finish on this page still ends with the code of a cancelled installation, the same as Cancel
    // before the copy.
    EXPECT_EQ(program.WaitForExit(), 1602);
    // Compares the places with the earlier snapshot, so leftovers are found without naming them
    // one by one.
    ExpectMachineAsBefore(before, Places());
}

TEST_F(WizardRunToTheEnd, CancelMidCopyAndNoCompletesTheInstallation) {
    product_.Write("settings.xml", Settings(ManyFiles(product_, 400)));
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    WalkToTheInstallation(wizard);
    CancelMidCopy(program, wizard, "&No");

    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Complete.", 30000));
    wizard.Click(idBtnNext);
    EXPECT_EQ(program.WaitForExit(), 0);
    // part1399.txt is the last of the 400 entries, 1000 + 399, so its presence shows that the copy
    // went on to the end after the question.
    EXPECT_TRUE(FileExists(kDefaultTarget + "\\part1399.txt"));
    EXPECT_TRUE(FileExists(kDefaultTarget + "\\viewer.exe"));
}

TEST_F(WizardRunToTheEnd, AFailureMidInstallationEndsOnItsOwnPageWithFinish) {
    product_.Write("broken.txt", "cannot land");
    // Windows allows no | in a folder name, so this destination cannot be created. The entry comes
    // after app.prc and viewer.exe in the settings, not before them.
    product_.Write("settings.xml", Settings("<installationFile><fileName>broken.txt</fileName><destination>"
                                            "C:\\Tarvo WizardTrip\\Star|Chart</destination></installationFile>"));
    const TMachineSnapshot before = TakeMachineSnapshot(Places());
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    WalkToTheInstallation(wizard);

    const auto box = program.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->icon, "error");
    // The message has to name the folder that failed, so the person can tell what went wrong.
    EXPECT_NE(box->text.find("Star|Chart"), std::string::npos) << box->text;
    program.Press("OK");
    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Failed."));
    const std::string details = wizard.Text(idLblIntroDetails);
    // The last page repeats the text of the box, which is gone by then, and adds that nothing was
    // changed.
    EXPECT_NE(details.find(box->text), std::string::npos) << details;
    EXPECT_NE(details.find("Nothing was changed on this computer"), std::string::npos) << details;
    EXPECT_EQ(wizard.Text(idBtnNext), "Finish");
    EXPECT_TRUE(wizard.Enabled(idBtnNext));
    EXPECT_FALSE(wizard.Enabled(idBtnCancel));
    wizard.Click(idBtnNext);
    EXPECT_FALSE(program.WaitForBox(2000));
    // 1603 is the Windows Installer code for a failed installation, which sets this ending apart
    // from the 1602 of a cancelled one.
    EXPECT_EQ(program.WaitForExit(), 1603);
    ExpectMachineAsBefore(before, Places());
}

TEST_F(WizardRunToTheEnd, AFolderWindowsCannotMakeIsRefusedOnItsPage) {
    product_.Write("settings.xml", Settings());
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    WalkToTheFolderPage(wizard);
    wizard.Click(idBtnChangeDirectory);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Visible(idEdtInstallationDirectory); }));
    // The same forbidden character as in the failing installation, but typed by the person. Here
    // it has to be caught on the page, before anything is installed.
    wizard.Type(idEdtInstallationDirectory, "C:\\Star|Chart");
    wizard.Click(idBtnNext);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Visible(idLblDirectoryProblem); }));
    EXPECT_EQ(wizard.Text(idLblDirectoryProblem),
              "A folder name cannot contain any of these characters: / : * ? \" < > |");
    EXPECT_EQ(wizard.Text(idLblTitle), "Select a Folder");
    // The problem is shown in a label on the page. A message box in addition would be wrong.
    EXPECT_FALSE(program.WaitForBox(1000));

    wizard.Type(idEdtInstallationDirectory, kChosenTarget);
    // The message has to go as soon as the text is corrected, before Next is clicked again.
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return !wizard.Visible(idLblDirectoryProblem); }));
    wizard.Click(idBtnNext);
    ExpectPage(wizard, "Select a Shortcut Location");
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program.WaitForExit(), 1602);
    // Choosing a valid folder and moving on must not create it yet.
    EXPECT_FALSE(DirectoryExists("C:\\Tarvo WizardTrip"));
}

TEST_F(WizardRun, EscInTheLicenceTextIsCancel) {
    product_.Write("settings.xml", Settings());
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    wizard.Click(idBtnNext);
    ExpectPage(wizard, "Licence");
    // Esc has to arrive in the licence text itself, which might keep the key for its own use. The
    // test therefore waits for the focus to be there.
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idRtfMessage; }))
        << "focus on " << wizard.FocusedId();
    wizard.BringToFront();
    TWizardDriver::PressKey(VK_ESCAPE);
    EXPECT_FALSE(program.WaitForBox(2000));
    EXPECT_EQ(program.WaitForExit(), 1602);
    EXPECT_FALSE(DirectoryExists("C:\\Tarvo WizardTrip"));
}

// The example product, walked with the keyboard alone.
TEST_F(WizardRun, TheKeyboardAloneInstallsTheExampleProduct) {
    // The example lies beside the folder of the binaries and is copied, so the installation runs
    // from a scratch folder and leaves the original as it is.
    const std::string example = BinaryDirectory() + "..\\wizard-product\\";
    WIN32_FIND_DATAA found{};
    const TFindHandle files(FindFirstFileA((example + "*").c_str(), &found));
    ASSERT_TRUE(files) << example;
    // The first entry is already in found when the loop starts, hence the check at the end.
    // Folders are skipped, among them "." and "..". Existing files are overwritten, so the
    // example's versions replace any that SetUp wrote under the same names.
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            CopyFileA((example + found.cFileName).c_str(), (product_.path() + found.cFileName).c_str(), FALSE);
    } while (FindNextFileA(files.get(), &found));

    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    wizard.BringToFront();
    const auto press = [&](BYTE key, BYTE modifier = 0) {
        wizard.BringToFront();
        TWizardDriver::PressKey(key, modifier);
    };
    // On each page the test waits for the focus before it presses a key, because an early key
    // would go to whatever had the focus before.
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idBtnNext; }));
    press(VK_RETURN);
    ExpectPage(wizard, "Licence Agreement");
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idRtfMessage; }));
    press(VK_RETURN);  // Next stays shut until the licence is accepted
    press('A', VK_MENU);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Checked(idRdoAccept) && wizard.Enabled(idBtnNext); }));
    press(VK_RETURN);
    ExpectPage(wizard, "Select a Folder");
    // The focus is on the Change button, yet Enter must lead to the next page and not open the
    // folder's edit field.
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idBtnChangeDirectory; }));
    press(VK_RETURN);
    ExpectPage(wizard, "Select a Shortcut Location");
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idEdtShortcutDirectory; }));
    press(VK_RETURN);
    ExpectPage(wizard, "Select Users for Installation");
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idClbUserName; }));
    press(VK_RETURN);
    ExpectPage(wizard, "Installation Options for Reef Guide");
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idTvwFileGroups; }));
    press(VK_RETURN);
    ExpectPage(wizard, "Ready to Install");  // Enter is Install there
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idBtnNext; }));
    press(VK_RETURN);
    ExpectPage(wizard, "Reef Guide is ready");
    press(VK_RETURN);
    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Complete."));
    // The viewer is offered; its access key takes the tick away, and Finish starts nothing.
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Checked(idCbxLaunchProgram); }));
    press('S', VK_MENU);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return !wizard.Checked(idCbxLaunchProgram); }));
    press(VK_RETURN);
    // The checks below need a completed installation, so any other code ends the test here.
    ASSERT_EQ(program.WaitForExit(), 0);

    const std::string installed = GetProgramFilesFolder() + "\\Vorlane\\Reef Guide\\ReefViewer.exe";
    EXPECT_TRUE(FileExists(installed)) << installed;
    // The keyboard walk changed nothing on the users page, so both users get the file.
    EXPECT_TRUE(FileExists(standin::InstallQueueDirectory("Alice") + "\\ReefGuide.prc"));
    EXPECT_TRUE(FileExists(standin::InstallQueueDirectory("Bob") + "\\ReefGuide.prc"));
    const std::string command = ReadRegistryString(
        HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Reef Guide", "UninstallString");
    ASSERT_FALSE(command.empty());
    // The removal is part of the clean-up as well, since TearDown knows the names of the Wizard
    // Trip product and not those of this one. The loop answers whatever boxes come, the question
    // with its first button and others with OK, until no more appear.
    TProgramUnderTest removal(command);
    while (const auto box = removal.WaitForBox()) removal.Press(IsRemovalQuestion(*box) ? box->buttons.front() : "OK");
    EXPECT_EQ(removal.WaitForExit(), 0);
    EXPECT_FALSE(FileExists(installed));
    // The log lies outside the folders that TearDown clears, so it is deleted here.
    DeleteFileA("c:\\vlinstall.log");
}

}  // namespace
}  // namespace tarvo::test
