// The summary before the installation and the folder page's space, as a person
// meets them: Tarvo.exe runs for real with the stand-in Palm Desktop's users
// and cards, and the queues are read afterwards.
#include <gtest/gtest.h>

#include "PalmSetup.h"
#include "ScenarioSupport.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TextUtils.h"
#include "support/DialogDriver.h"
#include "support/TestSupport.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

// The name goes into settings.xml, is matched in the feature page's title, and tells TMachineKept
// which product to clear up after. All three have to agree.
const std::string kProduct = "Ready Trip";
const std::string kTarget = "C:\\Tarvo ReadyTrip";
constexpr uint32_t kFirstCard = standin::kFirstSlotRef;
// The file popup of a user with one card: Install, Install To Palm, the card, Do Not Install.
constexpr int kFileToTheCard = 2;

// The whole settings.xml with its root, since the fixture writes it into a plain scratch folder
// and not through TProductFolder::Settings. There is no silentMode, so the wizard appears. Only
// maps.pdb is both in a file group and cardInstallable, which gives the feature page its "Maps"
// node with a card to choose; tips.prc has neither.
std::string Settings() {
    return "<s><productName>" + kProduct +
           "</productName><showSummaryPage>true</showSummaryPage>"
           "<defaultPCInstallationPath>" +
           kTarget +
           "</defaultPCInstallationPath><allowUserPathSelection>true</allowUserPathSelection>"
           "<shortCutDefaults><defaultShortCutPath>ReadyTrip Co\\Trip</defaultShortCutPath></shortCutDefaults>"
           "<installationFile><fileName>viewer.txt</fileName><destination>$USERINSTALLDIR</destination>"
           "<shortCut><description>Trip Viewer</description></shortCut></installationFile>"
           "<installationFile><fileName>tips.prc</fileName><destination>$PALM_DEVICE</destination>"
           "</installationFile>"
           "<fileGroup><id>1</id><description>Maps</description></fileGroup>"
           "<installationFile><fileName>maps.pdb</fileName><destination>$PALM_DEVICE</destination>"
           "<cardInstallable>true</cardInstallable><fileGroup>1</fileGroup><fileDescription>Maps</fileDescription>"
           "</installationFile></s>";
}

class SummaryAndSpace : public testing::Test {
protected:
    // Alice has a card and Bob has none, so sending a file to the card raises a question for Bob.
    // A failed copy of the engine ends SetUp and the test body is skipped, but TearDown still
    // runs.
    void SetUp() override {
        standin::TStandInSetup setup;
        setup.Users = {{"Alice", 0, "", {{"SD Card"}}}, {"Bob"}};
        standin::InstallStandIn(setup);
        ASSERT_TRUE(
            CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), (product_.path() + "Tarvo.exe").c_str(), FALSE));
        // The sizes are chosen to add up to whole kilobytes: viewer.txt counts once and each Palm
        // file once per user, so 2048 + 2 * (1024 + 1024) = 6144 bytes, the 6 KB the pages must
        // show.
        product_.Write("viewer.txt", std::string(2048, 'v'));
        product_.Write("tips.prc", std::string(1024, 't'));
        product_.Write("maps.pdb", std::string(1024, 'm'));
        product_.Write("settings.xml", Settings());
    }
    void TearDown() override {
        standin::RemoveStandIn();
        RemoveTree(kTarget);
        // Removes the vendor's folder, the parent of the shortcut folder "ReadyTrip Co\Trip", so
        // nothing is left of either level.
        RemoveTree(ExcludeTrailingPathDelimiter(GetProgramsFolder()) + "\\ReadyTrip Co");
    }
    std::string Command() const { return "\"" + product_.path() + "Tarvo.exe\""; }
    // Waiting for the new title keeps the next click or read from reaching the page that is just
    // being left. A wrong title is reported together with the one showing, and the test goes on.
    static void NextTo(const TWizardDriver& wizard, const std::string& title) {
        wizard.Click(idBtnNext);
        EXPECT_TRUE(wizard.WaitForText(idLblTitle, title)) << "now: " << wizard.Text(idLblTitle);
    }
    static void ToTheFolderPage(const TWizardDriver& wizard) {
        wizard.Click(idBtnNext);
        EXPECT_TRUE(wizard.WaitForText(idLblTitle, "Select a Folder")) << "now: " << wizard.Text(idLblTitle);
    }
    // The folder page refuses the typed folder with that reason, and asks nothing.
    static void ExpectRefused(TProgramUnderTest& program, const TWizardDriver& wizard, const std::string& folder,
                              const std::string& reason) {
        wizard.Click(idBtnChangeDirectory);
        // The edit field has to be visible before anything is typed into it. The test of the small
        // drive comes here with the field already open.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Visible(idEdtInstallationDirectory); }));
        wizard.Type(idEdtInstallationDirectory, folder);
        // The label repeats the typed folder once the page has taken it in; pressing Next before
        // that could test the previous folder.
        EXPECT_TRUE(wizard.WaitForText(idLblInstallationDirectory, folder));
        wizard.Click(idBtnNext);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Visible(idLblDirectoryProblem); }));
        EXPECT_EQ(wizard.Text(idLblDirectoryProblem), reason);
        EXPECT_EQ(wizard.Text(idLblTitle), "Select a Folder");
        // A passing run waits out this whole limit, because only its end shows that no box came.
        EXPECT_FALSE(program.WaitForBox(500));
    }

    // Both are destroyed after TearDown, machine_ first. The summary test installs the product and
    // never removes it, so machine_ has to take away its documents and list entry.
    TScratchDirectory product_;
    TMachineKept machine_{{kProduct}};
};

TEST_F(SummaryAndSpace, TheSummaryTellsEachUsersFilesBackChangesThemAndInstallStarts) {
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    ToTheFolderPage(wizard);
    // The vendor's choices: the viewer once, the tips and the maps for both users.
    const std::string space = wizard.Text(idLblDirectorySpace);
    EXPECT_EQ(space.substr(0, space.find('\n')), "Space required: 6 KB");
    // The first 17 characters are compared, up to the blank after "C:", because the amount that
    // follows depends on the machine.
    EXPECT_EQ(space.substr(space.find('\n') + 1, 17), "Space free on C: ") << space;

    NextTo(wizard, "Select a Shortcut Location");
    NextTo(wizard, "Select Users for Installation");
    NextTo(wizard, "Installation Options for " + kProduct);
    EXPECT_EQ(wizard.Text(idLblFeatureSpace), "Space required: 6 KB");
    const auto maps = wizard.TreeNodeStartingWith(idTvwFileGroups, "Maps");
    ASSERT_TRUE(maps);
    wizard.OpenPopupOf(idTvwFileGroups, maps->Handle);
    const auto popup = wizard.WaitForPopup();
    ASSERT_TRUE(popup);
    // The index counts from zero: Install is 0, Install To Palm 1, the card 2.
    wizard.ChoosePopupItem(*popup, kFileToTheCard);
    // NextTo would not do here: the question about Bob comes before the title changes.
    wizard.Click(idBtnNext);
    auto box = program.WaitForBox();  // Bob has no card: onto his handheld?
    ASSERT_TRUE(box);
    program.Press("&Yes");

    EXPECT_TRUE(wizard.WaitForText(idLblTitle, "Ready to Install")) << "now: " << wizard.Text(idLblTitle);
    EXPECT_EQ(wizard.Text(idBtnNext), "&Install");
    // The text is compared whole, so order, indents and line ends count. The total is still 6 KB
    // with one copy of maps.pdb bound for the card, so card files count towards it as well.
    EXPECT_EQ(wizard.Text(idMemSummary), "Installation folder:\r\n    " + kTarget +
                                             "\r\n\r\n"
                                             "Start menu folder:\r\n    ReadyTrip Co\\Trip\r\n\r\n"
                                             "HotSync user Alice:\r\n"
                                             "    On the handheld:\r\n        tips.prc\r\n"
                                             "    On the card SD Card:\r\n        maps.pdb\r\n\r\n"
                                             "HotSync user Bob:\r\n"
                                             "    On the handheld:\r\n        tips.prc\r\n        maps.pdb\r\n\r\n"
                                             "Space required: 6 KB");

    // Back: the feature page again, where Alice now keeps the maps off her card.
    wizard.Click(idBtnBack);
    EXPECT_TRUE(wizard.WaitForText(idLblTitle, "Installation Options for " + kProduct));
    EXPECT_EQ(wizard.Text(idBtnNext), "&Next >");
    NextTo(wizard, "Ready to Install");
    // The search text starts at Alice's heading, so Bob's section, which lists the same two files,
    // cannot satisfy it.
    EXPECT_NE(wizard.Text(idMemSummary)
                  .find("HotSync user Alice:\r\n    On the handheld:\r\n        tips.prc\r\n        maps.pdb\r\n"),
              std::string::npos)
        << wizard.Text(idMemSummary);

    wizard.Click(idBtnNext);  // Install
    // The closing page has its own title label, and the longer limit leaves time for the
    // installation itself.
    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Complete.", 30000));
    wizard.Click(idBtnNext);
    ASSERT_EQ(program.WaitForExit(), 0);
    EXPECT_TRUE(FileExists(kTarget + "\\viewer.txt"));
    for (const char* user : {"Alice", "Bob"}) {
        SCOPED_TRACE(user);
        EXPECT_TRUE(FileExists(standin::InstallQueueDirectory(user) + "\\maps.pdb"));
        EXPECT_TRUE(FileExists(standin::InstallQueueDirectory(user) + "\\tips.prc"));
    }
    // The card was chosen at first, so this shows that the queues follow the last summary and not
    // the earlier choice.
    EXPECT_FALSE(FileExists(standin::CardQueueDirectory("Alice", kFirstCard) + "\\maps.pdb"));
}

// win.ini is a file, so no folder can be made below it. The message must name that file, not the
// folder typed.
TEST_F(SummaryAndSpace, AFolderBehindAFileIsRefusedOnThePage) {
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    ToTheFolderPage(wizard);
    const std::string windows = ExcludeTrailingPathDelimiter(GetWindowsFolder());
    ExpectRefused(program, wizard, windows + "\\win.ini\\Tides",
                  "The folder cannot be created because the file " + windows + "\\win.ini is in the way.");
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program.WaitForExit(), 1602);
}

TEST_F(SummaryAndSpace, AFolderOnADriveWithoutRoomIsRefusedOnThePage) {
    ULARGE_INTEGER free{};
    // The test needs less than 4 MB free on R:. With the 5 MB viewer written below, any drive that
    // passes is at least 1 MB short.
    if (!GetDiskFreeSpaceExA("R:\\", &free, nullptr, nullptr) || free.QuadPart >= 4u << 20)
        GTEST_SKIP() << "no small drive R: mounted on this machine";
    // Replaces the 2 KB viewer from SetUp before the program starts. The four Palm copies add only
    // 4 KB, so the page still says 5 MB.
    product_.Write("viewer.txt", std::string(5u << 20, 'v'));
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    ToTheFolderPage(wizard);
    wizard.Click(idBtnChangeDirectory);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Visible(idEdtInstallationDirectory); }));
    wizard.Type(idEdtInstallationDirectory, "R:\\Trip");
    // Until the label names R:, it may still show the space of the default folder's drive.
    EXPECT_TRUE(
        TWizardDriver::WaitUntil([&] { return wizard.Text(idLblDirectorySpace).find("R:") != std::string::npos; }));
    const std::string space = wizard.Text(idLblDirectorySpace);
    // Skips the three characters "R: " and keeps the amount, so "R: 3 MB" would give "3 MB".
    // Taking it from the page spares the test from repeating the engine's rounding.
    const std::string freeText = space.substr(space.find("R: ") + 3);
    EXPECT_EQ(space.substr(0, space.find('\n')), "Space required: 5 MB");
    ExpectRefused(program, wizard, "R:\\Trip",
                  "The installation needs 5 MB, but only " + freeText + " are free on R:.");
    EXPECT_FALSE(DirectoryExists("R:\\Trip"));

    // A refusal must not be final: a folder with room clears the message and lets Next through.
    // Cancelling on the following page ends the run before anything is installed.
    wizard.Type(idEdtInstallationDirectory, kTarget);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return !wizard.Visible(idLblDirectoryProblem); }));
    NextTo(wizard, "Select a Shortcut Location");
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program.WaitForExit(), 1602);
}

}  // namespace
}  // namespace tarvo::test
