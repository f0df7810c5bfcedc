// The wizard's pages without a window: Back's page order, what each page shows,
// the button states, the checks before Next and the handlers of the pages.
#include <gtest/gtest.h>

#include "base/TextUtils.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"
#include "engine/TarvoTypes.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {
namespace {

using P = TWizardPage;

// These two take the place of the Palm library's user count. WINAPI gives them the calling
// convention of the function pointer they are assigned to.
int32_t WINAPI TwoUsers() { return 2; }
int32_t WINAPI OneUser() { return 1; }

// Drives the form through its own methods and handlers with no window open. The scripted interface
// records the boxes and gives the answers, the scripted host plays the folder browser, and the
// choices a page accepts are read back from the form's Plan.
class WizardPages : public testing::Test {
protected:
    WizardPages() {
        form_.Installer = &engine_;
        form_.Host = &host_;
        engine_.Settings.productName = "Tides";
    }
    // Files are told apart by their position in the list, which is also their index in each user's
    // FileTargets. The destination matters most here: markers such as $PALM_DEVICE decide whether
    // the user page is needed.
    void AddFile(const std::string& destination, int16_t group = 0) {
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = "f";
        file->destination = destination;
        file->fileGroup = group;
        engine_.Settings.InstallerFiles.push_back(std::move(file));
    }
    // Sets the page without showing it, so the result rests on the settings and the plan, not on
    // what an earlier page left in the controls.
    P BackFrom(P page) {
        form_.PageType = page;
        return form_.PreviousPage();
    }
    // As with BackFrom, the page is not shown first, so the caller must have filled the controls
    // the check reads. A page that passes may also store its choice in the plan.
    bool Validate(P page) {
        form_.PageType = page;
        return form_.ValidatePage();
    }
    // The one page panel that is shown, by name.
    std::string VisiblePage() {
        // Should two panels be visible, both names are joined, as in "users,message", so a
        // comparison with one name fails and shows which. The summary panel is not in this list
        // and gives an empty string.
        const std::pair<const char*, TControl*> pages[] = {{"users", &form_.pnlUsers},
                                                           {"message", &form_.pnlMessage},
                                                           {"progress", &form_.pnlProgress},
                                                           {"shortcut", &form_.pnlShortcutDirectorySelection},
                                                           {"directory", &form_.pnlDirectorySelection},
                                                           {"features", &form_.pnlFileGroups}};
        std::string shown;
        for (const auto& [name, panel] : pages) {
            if (panel->Visible) shown += shown.empty() ? name : std::string(",") + name;
        }
        return shown;
    }

    TScriptedUserInterface ui_;
    TPalmInstaller engine_{ui_};
    TScriptedWizardHost host_;
    TfrmInstallationWizard form_;
};

TEST_F(WizardPages, BackFollowsThePageOrderBackwards) {
    auto& s = engine_.Settings;
    // The message set in the third row still counts in the fourth, so Back from the shortcut page
    // leads to it: allowing a path selection without a planned folder brings no folder page. The
    // fifth row adds the folder, and Back then stops there.
    struct {
        const char* name;
        P from;
        std::function<void()> setup;
        P expected;
    } cases[] = {
        {"message leads to welcome", P::wpPreInstallMessage, [] {}, P::wpIntro},
        {"directory without message", P::wpDirectory, [] {}, P::wpIntro},
        {"directory with message", P::wpDirectory, [&] { s.preInstallationMessage.fileName = "pre.rtf"; },
         P::wpPreInstallMessage},
        {"shortcut without directory page", P::wpShortcutFolder, [&] { s.allowUserPathSelection = true; },
         P::wpPreInstallMessage},
        {"shortcut with directory page", P::wpShortcutFolder, [&] { form_.Plan.InstallDirectory = "C:\\Apps\\Tides"; },
         P::wpDirectory},
        {"users without shortcut page", P::wpUsers, [] {}, P::wpDirectory},
        {"users with shortcut page", P::wpUsers, [&] { s.allowUserShortcutPathPrompt = true; }, P::wpShortcutFolder},
        {"features with one Palm user skip the user page", P::wpFeatures,
         [&] {
             // With one Palm user there is nobody to choose between, so Back from the features
             // passes over the user page to the shortcut page. The next row changes just the count
             // to two, and the user page is back.
             AddFile("$PALM_DEVICE");
             engine_.Palm.Functions.PltGetUserCount = OneUser;
         },
         P::wpShortcutFolder},
        {"features with two Palm users", P::wpFeatures, [&] { engine_.Palm.Functions.PltGetUserCount = TwoUsers; },
         P::wpUsers},
        {"progress has no Back", P::wpProgress, [] {}, P::wpProgress},
    };
    // The rows build on each other, as a vendor's settings grow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        // The progress row expects its own page as the answer, which is how PreviousPage says
        // there is nowhere to go back to.
        EXPECT_EQ(BackFrom(c.from), c.expected);
    }
}

TEST_F(WizardPages, BackFromFeaturesSkipsTheUserPageForPalmUserDirectoriesOnly) {
    // Next went through the user page for $PALMUSERDIR; Back looks at handheld files only.
    AddFile("$PALMUSERDIR\\Docs");
    engine_.Palm.Functions.PltGetUserCount = TwoUsers;
    engine_.Users.HotSyncUsers = {{0, "A"}, {1, "B"}};
    form_.PageType = P::wpShortcutFolder;
    // Two users and a file for the users' own folders are enough for Next to stop at the user
    // page.
    EXPECT_EQ(form_.NextPage(), P::wpUsers);
    EXPECT_EQ(BackFrom(P::wpFeatures), P::wpIntro);  // past the users, and no page before them
}

TEST_F(WizardPages, EachPageShowsItsHeaderAndPanel) {
    auto& s = engine_.Settings;
    // The third field ends up in lblQuestion and the fourth in lblTitle, so "Licence" is the
    // header and "Read this" the line under it.
    s.preInstallationMessage = {true, "pre.rtf", "Read this", "Licence", false, false, false};
    s.postInstallationMessage = {true, "post.txt", "Done", "Thanks", false, false, false};
    form_.Plan.InstallDirectory = "C:\\Apps\\Tides";
    form_.Plan.ShortcutFolder = "Vendor\\Tides";
    struct {
        P page;
        std::string title, question, panel;
    } cases[] = {
        {P::wpPreInstallMessage, "Licence", "Read this", "message"},
        {P::wpDirectory, "Select a Folder", "Please select the folder where you would like to install Tides.",
         "directory"},
        {P::wpUsers, "Select Users for Installation",
         "Check each HotSync User that should have this program installed.", "users"},
        {P::wpShortcutFolder, "Select a Shortcut Location",
         "Please select the folder on the Start Menu where you would like to create shortcuts forTides.", "shortcut"},
        {P::wpPostInstallMessage, "Thanks", "Done", "message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        form_.ShowPage(c.page);
        EXPECT_EQ(form_.lblTitle.Caption, c.title);
        EXPECT_EQ(form_.lblQuestion.Caption, c.question);
        EXPECT_EQ(VisiblePage(), c.panel);
        EXPECT_TRUE(form_.pnlWizard.Visible);
        EXPECT_FALSE(form_.pnlIntroContainer.Visible);
        // Both containers share the form's area, so the one in use must also lie in front. The
        // higher ZOrder is the one in front.
        EXPECT_GT(form_.pnlWizard.ZOrder, form_.pnlIntroContainer.ZOrder);
        // After the installation there is nothing left to go back to, so the closing message is
        // the one page here with Back disabled.
        EXPECT_EQ(form_.btnBack.Enabled, c.page != P::wpPostInstallMessage);
    }
    // The closing message was the last row shown, so its file is the one left in the control,
    // taken from the folder of the running program. The labels below still hold what their own
    // pages put there.
    EXPECT_EQ(form_.rtfMessage.FileName, engine_.Run.ProgramDirectory() + "post.txt");
    EXPECT_EQ(form_.lblInstallationDirectory.Caption, "C:\\Apps\\Tides");
    EXPECT_EQ(form_.lblInstallTo.Caption, "Install Tides to:");
    EXPECT_EQ(form_.edtShortcutDirectory.Caption, "Vendor\\Tides");
}

TEST_F(WizardPages, WelcomeAndFinalPagesUseTheWhitePanel) {
    form_.btnNext.Enabled = false;  // as a declined licence leaves it
    form_.ShowPage(P::wpIntro);
    EXPECT_TRUE(form_.pnlIntroContainer.Visible);
    EXPECT_FALSE(form_.pnlWizard.Visible);
    EXPECT_EQ(form_.lblIntroTitle.Caption, "Welcome to the Vorlane Tarvo Wizard for Tides");
    EXPECT_EQ(form_.lblIntroDetails.Caption, "This wizard will walk you through the steps necessary to install Tides");
    EXPECT_FALSE(form_.btnBack.Enabled);
    // The welcome page must enable Next itself, or a person who declined the licence and went back
    // could not go on.
    EXPECT_TRUE(form_.btnNext.Enabled);

    form_.ShowPage(P::wpFinal);
    EXPECT_EQ(form_.lblIntroTitle.Caption, "Installation Complete.");
    EXPECT_EQ(form_.lblIntroDetails.Caption, "Tides is now installed.");
    EXPECT_EQ(form_.btnNext.Caption, "Finish");
    EXPECT_TRUE(form_.btnNext.Enabled);
    // With everything installed there is nothing to cancel, and Finish is the one way on.
    EXPECT_FALSE(form_.btnCancel.Enabled);
    EXPECT_GT(form_.pnlIntroContainer.ZOrder, form_.pnlWizard.ZOrder);
}

TEST_F(WizardPages, TheLicencePanelAndItsPresetAcceptance) {
    auto& message = engine_.Settings.preInstallationMessage;
    message.fileName = "licence.rtf";
    struct {
        const char* name;
        bool radios, present, accept;
        bool panel, nextEnabled, acceptChecked, declineChecked;
    } cases[] = {
        {"no licence", false, false, false, false, true, false, false},
        {"licence, no preset", true, false, false, true, false, false, false},
        {"licence preset to Accept", true, true, true, true, true, true, false},
        {"licence preset to anything else", true, true, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each row, because a form remembers the licence choice and would carry it
        // into the next row.
        TfrmInstallationWizard form;
        form.Installer = &engine_;
        message.showLicenseAgreementRadioButtons = c.radios;
        message.defaultAcceptancePresent = c.present;
        message.defaultAcceptanceIsAccept = c.accept;
        form.ShowPage(P::wpPreInstallMessage);
        EXPECT_EQ(form.pnlLicenseAgreement.Visible, c.panel);
        // Next waits for acceptance when the panel is shown. With no preset neither button is
        // checked and Next is off; a preset other than Accept checks Decline, which also keeps it
        // off.
        EXPECT_EQ(form.btnNext.Enabled, c.nextEnabled);
        EXPECT_EQ(form.rdoAccept.Checked, c.acceptChecked);
        EXPECT_EQ(form.rdoDecline.Checked, c.declineChecked);
        // Without the panel the page passes; with it, just an accepted licence does. For "licence,
        // no preset" that is !true || false, so the check fails.
        EXPECT_EQ(form.ValidatePage(), !c.panel || c.acceptChecked);
    }
}

TEST_F(WizardPages, TheRadioButtonsDecideNextAndTheCheck) {
    engine_.Settings.preInstallationMessage.fileName = "licence.rtf";
    engine_.Settings.preInstallationMessage.showLicenseAgreementRadioButtons = true;
    form_.ShowPage(P::wpPreInstallMessage);
    // The handlers are called directly, so they have to set the buttons and Next themselves.
    form_.rdoAcceptClick();
    EXPECT_TRUE(form_.btnNext.Enabled);
    EXPECT_TRUE(form_.ValidatePage());
    form_.rdoDeclineClick();
    EXPECT_FALSE(form_.btnNext.Enabled);
    // Declining must also clear Accept, since the page's check goes by the choice and not by which
    // handler ran last.
    EXPECT_FALSE(form_.rdoAccept.Checked);
    EXPECT_FALSE(form_.ValidatePage());
    // Back to the welcome page: Next is usable again.
    form_.btnBackClick();
    EXPECT_EQ(form_.PageType, P::wpIntro);
    EXPECT_TRUE(form_.btnNext.Enabled);
}

// Entered again after Back, the page shows the person's last choice and Next follows it.
TEST_F(WizardPages, TheLicenceChoiceStaysWhenThePageIsEnteredAgain) {
    auto& message = engine_.Settings.preInstallationMessage;
    message.fileName = "licence.rtf";
    message.showLicenseAgreementRadioButtons = true;
    struct {
        const char* name;
        bool present, presetAccept, personAccepts;
    } cases[] = {
        {"no preset, accepted", false, false, true},
        {"no preset, declined", false, false, false},
        {"preset decline, accepted", true, false, true},
        {"preset accept, declined", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmInstallationWizard form;
        form.Installer = &engine_;
        message.defaultAcceptancePresent = c.present;
        message.defaultAcceptanceIsAccept = c.presetAccept;
        form.ShowPage(P::wpPreInstallMessage);
        c.personAccepts ? form.rdoAcceptClick() : form.rdoDeclineClick();
        form.ShowPage(P::wpIntro);
        // The preset counts for the first entry alone. In the last row the page opens accepted,
        // the person declines, and the second entry must show Decline with Next disabled instead
        // of applying the preset again.
        form.ShowPage(P::wpPreInstallMessage);
        EXPECT_EQ(form.rdoAccept.Checked, c.personAccepts);
        EXPECT_EQ(form.rdoDecline.Checked, !c.personAccepts);
        EXPECT_EQ(form.btnNext.Enabled, c.personAccepts);
        EXPECT_EQ(form.ValidatePage(), c.personAccepts);
    }
}

TEST_F(WizardPages, TheDirectoryIsStoredAndItsDriveChecked) {
    const std::string system = GetSystemFolder();
    struct {
        const char* name;
        std::string directory;
        bool accepted;
    } cases[] = {
        {"existing drive, new folder", ExtractFileDrive(system) + "\\New\\Tides", true},
        {"drive that does not exist", "Q:\\Apps\\X", false},
        {"no drive at all", "Apps\\X", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form_.lblInstallationDirectory.Caption = c.directory;
        // The folder itself need not exist, but its drive must. The test relies on the machine
        // having no Q: drive, and a path without a drive is refused as well.
        EXPECT_EQ(Validate(P::wpDirectory), c.accepted);
        EXPECT_EQ(form_.Plan.InstallDirectory, c.directory);  // stored in every case
        // A refused folder opens no box; the page tells the reason in a label of its own.
        EXPECT_TRUE(ui_.boxes.empty());
    }
}

TEST_F(WizardPages, TheDirectoryPageControlsFollowEachOther) {
    TScratchDirectory scratch;
    // Neither "Missing" nor "Tides" exists below the scratch directory, which gives the folder
    // browser two levels to climb before it finds a place to start.
    form_.Plan.InstallDirectory = scratch.path() + "Missing\\Tides";
    form_.ShowPage(P::wpDirectory);
    EXPECT_FALSE(form_.pnlDirectoryDetails.Visible);
    // The edit field stays hidden until the person asks to change the folder, and then starts from
    // the planned one.
    form_.btnChangeDirectoryClick();
    EXPECT_TRUE(form_.pnlDirectoryDetails.Visible);
    EXPECT_EQ(form_.edtInstallationDirectory.Caption, form_.Plan.InstallDirectory);

    form_.edtInstallationDirectory.Caption = "D:\\Typed";
    // Assigning a caption raises no event here, so the change handler is called by hand to carry
    // the typed text into the label that the page's check reads.
    form_.edtInstallationDirectoryChange();
    EXPECT_EQ(form_.lblInstallationDirectory.Caption, "D:\\Typed");

    host_.folderAnswer = "E:\\Chosen";
    // The browser starts from the planned folder, not from the "D:\Typed" of the step before. The
    // answer is taken as the parent, so "E:\Chosen" becomes "E:\Chosen\Tides".
    form_.btnLookupClick();
    EXPECT_EQ(host_.browseTitle, "Select the Directory for your installation project");
    EXPECT_EQ(host_.browseStart, scratch.path());  // the nearest folder that exists
    EXPECT_EQ(form_.edtInstallationDirectory.Caption, "E:\\Chosen\\Tides");
    EXPECT_EQ(form_.lblInstallationDirectory.Caption, "E:\\Chosen\\Tides");

    host_.folderAnswer.clear();  // the browser cancelled: nothing changes
    form_.btnLookupClick();
    EXPECT_EQ(form_.lblInstallationDirectory.Caption, "E:\\Chosen\\Tides");
}

TEST_F(WizardPages, TheShortcutPageListsTheStartMenusFoldersAndChecksTheName) {
    const std::string programs = ExcludeTrailingPathDelimiter(GetProgramsFolder());
    // The page lists the real Programs folder, so a folder with a known name is put there. One
    // left by an interrupted run will do as well.
    ASSERT_TRUE(CreateDirectoryA((programs + "\\Tarvo Test Folder").c_str(), nullptr) ||
                GetLastError() == ERROR_ALREADY_EXISTS);
    form_.Plan.ShortcutFolder = "A\\X";
    form_.ShowPage(P::wpShortcutFolder);
    // The list was filled when the page was shown, so the folder can go now, before an assertion
    // that might end the test early and leave it behind.
    RemoveDirectoryA((programs + "\\Tarvo Test Folder").c_str());
    // The caption names the last two parts of the Programs path: for a path ending in "Start
    // Menu\Programs" it closes with "Start Menu\Programs\:".
    EXPECT_EQ(form_.lblShortcuts.Caption, "Create &Shortcuts in " +
                                              ExtractFileName(ExcludeTrailingPathDelimiter(ExtractFilePath(programs))) +
                                              "\\" + ExtractFileName(programs) + "\\:");
    const auto& items = form_.lbxDirectoryNames.Items;
    const auto found = std::find(items.begin(), items.end(), "Tarvo Test Folder");
    ASSERT_NE(found, items.end());
    // A directory search also returns "." for the folder itself, which must not be offered as a
    // choice.
    EXPECT_EQ(std::count(items.begin(), items.end(), "."), 0);

    form_.lbxDirectoryNames.ItemIndex = static_cast<int>(found - items.begin());
    form_.lbxDirectoryNamesClick();
    // A click puts the chosen folder in front of the text already there, so "A\X" is kept as the
    // part below it.
    EXPECT_EQ(form_.edtShortcutDirectory.Caption, "Tarvo Test Folder\\A\\X");
    form_.lbxDirectoryNames.ItemIndex = -1;  // a click on no entry changes nothing
    form_.lbxDirectoryNamesClick();
    EXPECT_EQ(form_.edtShortcutDirectory.Caption, "Tarvo Test Folder\\A\\X");

    struct {
        const char* text;
        bool accepted;
    } names[] = {
        {"Tools/X", false}, {"Tools\\*", false}, {"C:\\Tools", false}, {"Tools\\\"X\"", false}, {"Tools\\X", true}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.text);
        ui_.boxes.clear();
        // A known value in the plan shows that a refused name leaves it untouched, while an
        // accepted one replaces it.
        form_.Plan.ShortcutFolder = "before";
        form_.edtShortcutDirectory.Caption = n.text;
        EXPECT_EQ(Validate(P::wpShortcutFolder), n.accepted);
        EXPECT_EQ(form_.Plan.ShortcutFolder, n.accepted ? n.text : "before");
        if (n.accepted) {
            EXPECT_TRUE(ui_.boxes.empty());
        } else {
            // Ends the test unless there is exactly one box, because the lines below read its
            // first entry.
            ASSERT_EQ(ui_.boxes.size(), 1u);
            EXPECT_EQ(ui_.boxes[0].caption, "Shortcut Path not valid");
            EXPECT_EQ(ui_.boxes[0].text, "Your Shorcut Path cannot contain invalid characters (/ : * ? < > | \").");
            EXPECT_EQ(ui_.boxes[0].flags, static_cast<unsigned>(MB_OK | MB_ICONERROR));
        }
    }
}

TEST_F(WizardPages, TheUserListIsFilledOnceAndTheTicksBecomeTheInstallerUsers) {
    AddFile("$PALM_DEVICE");
    AddFile("$PALM_DEVICE", 3);
    engine_.Users.HotSyncUsers = {{0, "Alice"}, {1, "Bob"}, {2, "Carol"}};
    form_.ShowPage(P::wpUsers);
    EXPECT_EQ(form_.clbUserName.Items, (std::vector<std::string>{"Alice", "Bob", "Carol"}));
    // With no installer users in the plan yet, the first visit ticks everyone.
    EXPECT_EQ(form_.clbUserName.Checked, (std::vector<bool>{true, true, true}));

    form_.clbUserName.Checked[1] = false;
    EXPECT_TRUE(Validate(P::wpUsers));
    ASSERT_EQ(form_.Plan.InstallerUsers.size(), 2u);
    EXPECT_EQ(form_.Plan.InstallerUsers[1].UserName, "Carol");
    // With Bob unticked, Carol moves up to second place in the plan but keeps 2, her index in the
    // HotSync list. Position and UserIndex must not be mixed up.
    EXPECT_EQ(form_.Plan.InstallerUsers[1].UserIndex, 2);
    // One entry for each file, in the order of the list: the first file starts out chosen, the one
    // in group 3 does not.
    EXPECT_EQ(form_.Plan.InstallerUsers[1].FileTargets, (std::vector<int16_t>{1, -1}));

    form_.ShowPage(P::wpUsers);  // a later visit keeps the ticks
    EXPECT_EQ(form_.clbUserName.Checked, (std::vector<bool>{true, false, true}));

    // A fresh form given a plan with installer users ticks exactly those.
    TfrmInstallationWizard again;
    again.Installer = &engine_;
    // The copied plan holds Alice and Carol, so the new form must take its ticks from there
    // instead of ticking everyone.
    again.Plan = form_.Plan;
    again.ShowPage(P::wpUsers);
    EXPECT_EQ(again.clbUserName.Checked, (std::vector<bool>{true, false, true}));
}

TEST_F(WizardPages, NoUserTickedAsksOrRefuses) {
    AddFile("$PALM_DEVICE");
    engine_.Users.HotSyncUsers = {{0, "Alice"}};
    form_.ShowPage(P::wpUsers);
    form_.clbUserName.Checked = {false};
    // The same question is answered both ways: No keeps the person on the page, Yes lets them go
    // on. Either way the plan holds no installer users.
    for (int answer : {IDNO, IDYES}) {
        ui_.boxes.clear();
        ui_.answers = {answer};
        EXPECT_EQ(Validate(P::wpUsers), answer == IDYES);
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.boxes[0].caption, "No Users Selected");
        EXPECT_EQ(ui_.boxes[0].text,
                  "You have not selected any users for installation.\n\rIf you proceed, the Palm software will not be "
                  "installed on any devices.\n\rDo you wish to continue?");
        EXPECT_EQ(ui_.boxes[0].flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
        EXPECT_TRUE(form_.Plan.InstallerUsers.empty());
    }
    // Files for the users' own folders need a user: refused without a word.
    AddFile("$PALMUSERDIR\\Docs");
    ui_.boxes.clear();
    // One such file is enough to turn the question into a refusal, even though the handheld file
    // is still in the list.
    EXPECT_FALSE(Validate(P::wpUsers));
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(WizardPages, TheFormOpensOnTheSilentOverridesPage) {
    auto& s = engine_.Settings;
    s.silentMode = true;
    s.preInstallationMessage.fileName = "pre.rtf";
    s.postInstallationMessage.fileName = "post.rtf";
    engine_.Users.HotSyncUsers = {{0, "Alice"}};
    // Several flags may be set in a row, and the earliest page wins: the first row has all three
    // and opens the message, the second opens the user page although the closing message is wanted
    // too.
    struct {
        const char* name;
        bool pre, users, post;
        P page;
        bool nextVisible;
        std::string cancel;
    } cases[] = {
        {"pre-installation message", true, true, true, P::wpPreInstallMessage, true, "Cancel"},
        {"user selection", false, true, true, P::wpUsers, true, "Cancel"},
        {"post-installation message", false, false, true, P::wpPostInstallMessage, false, "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.showPreInstallationMessage = c.pre;
        s.showUserSelection = c.users;
        s.showPostInstallationMessage = c.post;
        TfrmInstallationWizard form;
        form.Installer = &engine_;
        // Set beforehand to show that opening the form clears what an earlier showing left behind.
        form.Cancelled = true;
        form.FormShow();
        EXPECT_FALSE(form.Cancelled);
        EXPECT_EQ(form.PageType, c.page);
        EXPECT_FALSE(form.btnBack.Visible);
        EXPECT_EQ(form.btnNext.Caption, "OK");
        // The closing message needs one button to dismiss it. Next is hidden and Cancel is the one
        // left, renamed to "OK", which is why its click needs its own treatment in btnCancelClick.
        EXPECT_EQ(form.btnNext.Visible, c.nextVisible);
        EXPECT_EQ(form.btnCancel.Caption, c.cancel);
    }
    // Not silent: the welcome page as the run prepared it.
    s.silentMode = false;
    TfrmInstallationWizard form;
    form.Installer = &engine_;
    form.FormShow();
    EXPECT_EQ(form.PageType, P::wpIntro);
    EXPECT_EQ(form.btnNext.Caption, "&Next >");
    EXPECT_TRUE(form.btnBack.Visible);
    EXPECT_FALSE(form.btnBack.Enabled);
}

TEST_F(WizardPages, CancelCountsAsCancelledExceptForTheSilentClosingMessage) {
    form_.PageType = P::wpDirectory;
    form_.btnCancelClick();
    EXPECT_TRUE(form_.Cancelled);
    EXPECT_TRUE(form_.Closed);

    engine_.Settings.silentMode = true;
    TfrmInstallationWizard closing;
    closing.Installer = &engine_;
    // Both the silent mode and this page are needed for the exception; the folder page above,
    // outside silent mode, counts as cancelled.
    closing.PageType = P::wpPostInstallMessage;
    closing.btnCancelClick();  // its caption is "OK": the installation is complete
    EXPECT_FALSE(closing.Cancelled);
    EXPECT_TRUE(closing.Closed);
}

TEST_F(WizardPages, TheSummaryTellsTheChoicesNextReadsInstallAndBackGoesWhereNextCameFrom) {
    TScratchDirectory product;
    engine_.Run.ProgramPath = product.path() + "Tarvo.exe";
    // The space required is worked out from the file beside the program, so it needs a real size:
    // 3072 bytes are the 3 KB expected in the summary.
    product.Write("viewer.exe", std::string(3072, 'v'));
    auto& s = engine_.Settings;
    s.showSummaryPage = true;
    s.allowUserShortcutPathPrompt = true;
    AddFile("$USERINSTALLDIR");
    engine_.Settings.InstallerFiles.back()->fileName = "viewer.exe";
    form_.Plan.InstallDirectory = "C:\\Apps\\Tides";
    form_.PageType = P::wpShortcutFolder;
    // With no file for the handheld and no feature group, Next passes over the user and feature
    // pages and goes straight from the shortcuts to the summary.
    form_.btnNextClick();
    ASSERT_EQ(form_.PageType, P::wpSummary);
    EXPECT_EQ(VisiblePage(), "");  // none of the others
    EXPECT_TRUE(form_.pnlSummary.Visible);
    EXPECT_EQ(form_.lblTitle.Caption, "Ready to Install");
    EXPECT_EQ(form_.lblQuestion.Caption, "Click Install to install Tides, or Back to change any of these settings.");
    EXPECT_EQ(form_.memSummary.Caption, "Installation folder:\r\n    C:\\Apps\\Tides\r\n\r\nSpace required: 3 KB");
    EXPECT_EQ(form_.btnNext.Caption, "&Install");
    EXPECT_TRUE(form_.btnBack.Enabled);
    form_.btnBackClick();
    EXPECT_EQ(form_.PageType, P::wpShortcutFolder);
    // Next says Install on the summary alone, so going back must give it its usual caption again.
    EXPECT_EQ(form_.btnNext.Caption, "&Next >");

    engine_.Palm.Functions.PltGetUserCount = TwoUsers;
    AddFile("$PALM_DEVICE");
    form_.Plan.InstallerUsers.clear();
    // Now a handheld file and two Palm users make the user page part of the way, and Back from the
    // summary has to find it.
    EXPECT_EQ(BackFrom(P::wpSummary), P::wpUsers);
    s.FileGroups.push_back(std::make_unique<TFileGroup>());
    EXPECT_EQ(BackFrom(P::wpSummary), P::wpUsers);  // the feature page had nobody to choose for
    // With a feature group and someone to install for, the feature page was the last one before
    // the summary.
    form_.Plan.InstallerUsers.emplace_back(0, "A");
    EXPECT_EQ(BackFrom(P::wpSummary), P::wpFeatures);
}

TEST_F(WizardPages, TheFolderPageShowsTheSpaceAndRefusesAFileInTheWay) {
    TScratchDirectory product;
    engine_.Run.ProgramPath = product.path() + "Tarvo.exe";
    product.Write("viewer.exe", std::string(2048, 'v'));
    AddFile("$USERINSTALLDIR");
    engine_.Settings.InstallerFiles.back()->fileName = "viewer.exe";
    const std::string drive = ExtractFileDrive(product.path());
    form_.Plan.InstallDirectory = product.path() + "Tides";
    form_.ShowPage(P::wpDirectory);
    const std::string shown = form_.lblDirectorySpace.Caption;
    // The label holds two lines. The first is compared whole, as 2048 bytes give a fixed 2 KB.
    EXPECT_EQ(shown.substr(0, shown.find('\n')), "Space required: 2 KB");
    // The free space differs from machine to machine, so just the start of the second line is
    // compared: 14 characters of "Space free on ", the drive and one space. For "C:" that makes
    // 17.
    EXPECT_EQ(shown.substr(shown.find('\n') + 1, 15 + drive.size()), "Space free on " + drive + " ") << shown;

    form_.btnChangeDirectoryClick();
    // The path runs through viewer.exe as if it were a folder. The drive exists, so it is the file
    // in the way that has to be found and named in the message.
    form_.edtInstallationDirectory.Caption = product.path() + "viewer.exe\\Tides";
    form_.edtInstallationDirectoryChange();
    EXPECT_FALSE(Validate(P::wpDirectory));
    EXPECT_TRUE(form_.lblDirectoryProblem.Visible);
    EXPECT_EQ(form_.lblDirectoryProblem.Caption,
              "The folder cannot be created because the file " + product.path() + "viewer.exe is in the way.");
    EXPECT_TRUE(ui_.boxes.empty());
    form_.edtInstallationDirectory.Caption = "Q:\\Tides";  // no such drive: no free space to tell
    form_.edtInstallationDirectoryChange();
    EXPECT_EQ(form_.lblDirectorySpace.Caption, "Space required: 2 KB");
}

TEST_F(WizardPages, NextAndBackWalkThePagesAndFinishCloses) {
    auto& s = engine_.Settings;
    s.preInstallationMessage.fileName = "pre.rtf";
    s.allowUserPathSelection = true;
    form_.Plan.InstallDirectory = ExtractFileDrive(GetSystemFolder()) + "\\Apps\\Tides";
    // No page has been shown yet; a new form stands on the welcome page, and Next leads on from
    // there.
    form_.btnNextClick();
    EXPECT_EQ(form_.PageType, P::wpPreInstallMessage);
    // The message asks for no licence choice, so its check passes without one.
    form_.btnNextClick();
    EXPECT_EQ(form_.PageType, P::wpDirectory);
    form_.btnBackClick();
    EXPECT_EQ(form_.PageType, P::wpPreInstallMessage);
    form_.btnNextClick();
    EXPECT_EQ(form_.PageType, P::wpDirectory);

    form_.ShowPage(P::wpFinal);
    // The same handler that turned the pages closes the form here, and the page stays as it was.
    form_.btnNextClick();
    EXPECT_TRUE(form_.Closed);
    EXPECT_FALSE(form_.Cancelled);
    EXPECT_EQ(form_.PageType, P::wpFinal);

    // This form is given no Installer, so it has no settings to find a page by. Both handlers must
    // report that as an error instead of using the missing pointer.
    TfrmInstallationWizard lonely;
    for (auto click : {&TfrmInstallationWizard::btnNextClick, &TfrmInstallationWizard::btnBackClick}) {
        try {
            (lonely.*click)();
            ADD_FAILURE() << "no error";
        } catch (const ETarvoError& e) {
            EXPECT_STREQ(e.what(), "Installation Settings have not been loaded");
        }
    }
}

}  // namespace
}  // namespace tarvo::test
