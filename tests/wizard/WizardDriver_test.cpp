// The wizard window driven from another process, as the black-box runs of
// Tarvo.exe drive it: controls found by id at any depth, read and acted on, and
// the wizard told from its boxes.
#include <gtest/gtest.h>

#include <map>

#include "base/TextUtils.h"
#include "base/Folders.h"
#include "support/DialogDriver.h"
#include "support/TestSupport.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

// The helper program shows the wizard on one page and, when it closes, writes
// what its model holds as name=value lines.
class WizardDriverTest : public testing::Test {
protected:
    // Both paths are quoted, so a blank in either one doesn't split the command line. The page and
    // the options are appended as given, so a caller quotes its own values, as the folder test
    // does. EXPECT is used because ASSERT can't leave a function that returns a value.
    std::unique_ptr<TProgramUnderTest> Start(const std::string& page, const std::string& options = "") {
        auto program = std::make_unique<TProgramUnderTest>("\"" + BinaryDirectory() + "wizard_window.exe\" " + page +
                                                           " --result \"" + results_ + "\" " + options);
        EXPECT_TRUE(program->started());
        return program;
    }
    // Call this after WaitForExit, since the helper writes the file as it closes. A line is cut at
    // its first equals sign, so a value may hold more of them. Lines without one are skipped, and
    // a repeated name keeps its last value.
    std::map<std::string, std::string> Results() const {
        std::map<std::string, std::string> values;
        for (const auto& line : SplitLines(ReadFile(results_))) {
            const auto equals = line.find('=');
            if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return values;
    }

    TScratchDirectory scratch_;
    // This is built from scratch_, so it has to stay declared below it: members are initialised in
    // the order of their declaration.
    const std::string results_ = scratch_.path() + "results.txt";
};

TEST_F(WizardDriverTest, ReadsControlsAtAnyDepthAndTicksAUser) {
    auto program = Start("users");
    TWizardDriver wizard(program->processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    EXPECT_EQ(wizard.Text(idLblTitle), "Select Users for Installation");
    EXPECT_EQ(wizard.Text(idLblInstallFor), "Install &for:");
    EXPECT_EQ(wizard.Items(idClbUserName), (std::vector<std::string>{"Alice", "Bob Smith", "Carol"}));
    EXPECT_EQ(wizard.Ticks(idClbUserName), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(wizard.Visible(idClbUserName));
    EXPECT_FALSE(wizard.Visible(idLblIntroTitle));  // on the hidden welcome panel
    EXPECT_FALSE(wizard.Visible(idLblStatus));      // on a hidden page
    EXPECT_TRUE(wizard.Enabled(idBtnBack));

    wizard.Tick(idClbUserName, 1, true);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&]() -> bool { return wizard.Ticks(idClbUserName)[1]; }));

    wizard.Tick(idClbUserName, 0, false);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&]() -> bool { return !wizard.Ticks(idClbUserName)[0]; }));
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program->WaitForExit(), 0);
    const auto results = Results();
    EXPECT_EQ(results.at("clbUserName"), "0,1,1");
    EXPECT_EQ(results.at("calls"), "FormShow,clbUserNameClickCheck,clbUserNameClickCheck,btnCancelClick");
    EXPECT_EQ(results.at("Cancelled"), "1");
}

TEST_F(WizardDriverTest, TypesSelectsAndClicksAsThePerson) {
    {
        // Each block ends its helper and reads the results before the next block starts another
        // one, because the runs share one results file.
        auto program = Start("directory");
        TWizardDriver wizard(program->processId());
        ASSERT_TRUE(wizard.WaitForWizard());
        EXPECT_TRUE(wizard.Visible(idEdtInstallationDirectory));  // two panels deep
        wizard.Type(idEdtInstallationDirectory, "D:\\Games\\Demo");
        // Waiting for the label to repeat the typed path proves that the change reached the
        // wizard's own handler, not just the edit box.
        EXPECT_TRUE(wizard.WaitForText(idLblInstallationDirectory, "D:\\Games\\Demo"));
        wizard.Click(idBtnCancel);
        EXPECT_EQ(program->WaitForExit(), 0);
        EXPECT_EQ(Results().at("edtInstallationDirectory"), "D:\\Games\\Demo");
    }
    {
        auto program = Start("shortcut");
        TWizardDriver wizard(program->processId());
        ASSERT_TRUE(wizard.WaitForWizard());
        EXPECT_EQ(wizard.Items(idLbxDirectoryNames),
                  (std::vector<std::string>{"Accessories", "Administrative Tools", "Games", "Startup", "Vorlane"}));
        // Positions count from zero, so 2 is Games, which the edit box then puts in front of the
        // product's folder name.
        wizard.Select(idLbxDirectoryNames, 2);
        EXPECT_TRUE(wizard.WaitForText(idEdtShortcutDirectory, "Games\\Demo Product"));
        wizard.Click(idBtnCancel);
        EXPECT_EQ(program->WaitForExit(), 0);
        EXPECT_EQ(Results().at("lbxDirectoryNames"), "2");
    }
    {
        auto program = Start("message");
        TWizardDriver wizard(program->processId());
        ASSERT_TRUE(wizard.WaitForWizard());
        EXPECT_FALSE(wizard.Enabled(idBtnNext));
        wizard.Click(idRdoAccept);
        // Next is the visible effect of the choice, so the test waits for it before it reads the
        // radio button itself.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
        EXPECT_TRUE(wizard.Checked(idRdoAccept));
        wizard.Click(idRdoDecline);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return !wizard.Enabled(idBtnNext); }));
        EXPECT_FALSE(wizard.Checked(idRdoAccept));
        wizard.Click(idBtnCancel);
        EXPECT_EQ(program->WaitForExit(), 0);
        EXPECT_EQ(Results().at("rdoAccept"), "0");
    }
}

TEST_F(WizardDriverTest, TellsTheWizardFromTheBoxesItOwns) {
    auto program = Start("welcome", "--next throws");
    TWizardDriver wizard(program->processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    // Nothing has been clicked yet, so a box found here could only be the wizard's window taken
    // for one.
    EXPECT_FALSE(program->WaitForBox(1000)) << "the wizard itself is no box";

    wizard.Click(idBtnNext);
    const auto box = program->WaitForBox();
    // The lines below read through this result, so the test has to stop here if no box came.
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Tarvo");
    EXPECT_EQ(box->text, "Unable to load slotInfo");
    EXPECT_EQ(box->icon, "error");
    // Ownership is what ties the box to this wizard, so the handle is compared, not just the
    // caption and text.
    EXPECT_EQ(box->owner, wizard.Window());
    program->Press("OK");
    EXPECT_TRUE(wizard.Enabled(idBtnNext));  // the page may be tried again
    EXPECT_TRUE(wizard.Enabled(idBtnCancel));
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program->WaitForExit(), 0);
    EXPECT_EQ(Results().at("Cancelled"), "1");
}

TEST_F(WizardDriverTest, TheFolderBrowserBelongsToTheWizardAndStartsAtTheGivenFolder) {
    const std::string start = GetSystemFolder();
    auto program = Start("directory", "--start \"" + start + "\"");
    TWizardDriver wizard(program->processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    wizard.Click(idBtnLookup);
    const auto browser = program->WaitForBox();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->owner, wizard.Window());
    // OK is pressed without picking another folder, so the folder stored under browse is the one
    // the browser opened at.
    program->Press("OK");
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program->WaitForExit(), 0);
    EXPECT_TRUE(SameText(Results().at("browse"), start)) << Results().at("browse");
}

}  // namespace
}  // namespace tarvo::test
