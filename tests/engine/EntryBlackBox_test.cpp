// Tarvo.exe started for real beside a settings document, its boxes read from the screen.
#include <gtest/gtest.h>

#include "support/DialogDriver.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

class TarvoProgram : public testing::Test {
protected:
    void SetUp() override {
        engine_ = product_.path() + "Tarvo.exe";
        ASSERT_TRUE(CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), engine_.c_str(), FALSE));
    }
    std::string Command(const std::string& arguments = "") const {
        // The path is quoted because the scratch directory may have blanks in its name.
        return "\"" + engine_ + "\"" + (arguments.empty() ? "" : " " + arguments);
    }

    TScratchDirectory product_;
    std::string engine_;
};

TEST_F(TarvoProgram, WithoutSettingsShowsTheAbortBoxAndEnds) {
    // No settings.xml has been written, so the program finds only itself in its directory.
    TProgramUnderTest program(Command(), product_.path());
    ASSERT_TRUE(program.started());
    auto box = program.WaitForBox();
    // The box is read through box-> below, so a box that never came must end the test here.
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Installation Aborted");
    EXPECT_EQ(box->text, "The installer was unable to load a settings file.");
    EXPECT_EQ(box->icon, "error");
    EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
    // The order is fixed: the program stays in its box until the button is pressed, so waiting for
    // its exit first would get nowhere.
    program.Press("OK");
    // The exit code is 0 even though the installation was aborted; only the box tells of the
    // failure.
    EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(TarvoProgram, SettingsProblemsShowTheirExactBoxes) {
    // The two blanks and the "\n\r" in this order belong to the text and are compared exactly.
    const std::string loadFailure = "The installer setting file was unable to load.  \n\r";
    struct {
        const char* name;
        const char* document;
        std::string text;
    } cases[] = {
        {"no product name", "<s><installationFile><fileName>a</fileName></installationFile></s>",
         loadFailure + "Error in Installation Settings: Product Name must be defined."},
        {"missing installation file",
         "<s><productName>P</productName><installationFile><fileName>game.prc</fileName></installationFile></s>",
         loadFailure + "Error in Installation Settings: Unable to locate installation file \"game.prc\""},
    };
    // Each round replaces settings.xml and sees its program end before the next one starts. In the
    // first document the file "a" is missing as well, yet the box names the product name, so that
    // problem is reported first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        product_.Write("settings.xml", c.document);
        TProgramUnderTest program(Command(), product_.path());
        auto box = program.WaitForBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->caption, "Installation Aborted");
        EXPECT_EQ(box->text, c.text);
        EXPECT_EQ(box->icon, "error");
        program.Press("OK");
        EXPECT_EQ(program.WaitForExit(), 0);
    }
}

TEST_F(TarvoProgram, ADocumentThatDoesNotParseIsReportedAsASettingsError) {
    // The closing tag of the outer element is left out, which makes the document malformed XML.
    product_.Write("settings.xml", "<s><productName>P</productName>");
    TProgramUnderTest program(Command(), product_.path());
    auto box = program.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Installation Aborted");
    // rfind with position 0 matches only at the very start, so this checks the beginning of the
    // text. What follows it is left open, and the whole text is printed on failure.
    EXPECT_EQ(box->text.rfind("The installer setting file was unable to load.  \n\r", 0), 0u) << box->text;
    program.Press("OK");
    EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(TarvoProgram, ForceAdminWarnsThenContinues) {
    // There is no settings document here either, so two boxes must come one after the other: the
    // warning, then the failed load.
    TProgramUnderTest program(Command("/forceadmin"), product_.path());
    auto warning = program.WaitForBox();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->caption, "Tarvo");
    EXPECT_EQ(warning->text,
              "Warning: Forcing administrative install.\n\rIf you do not have administrative privileges on this "
              "machine\n\rthe installation may fail.");
    EXPECT_EQ(warning->icon, "information");
    program.Press("OK");
    // Asked for only after the first box has been answered. Its text shows that the program went
    // on to load the settings instead of stopping at the warning.
    auto next = program.WaitForBox();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, "The installer was unable to load a settings file.");
    program.Press("OK");
    EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(TarvoProgram, TheRemovalSwitchTakesTheUninstallRoad) {
    // Both spellings of the switch must lead to the same box.
    for (const char* removal : {"/u", "-u"}) {
        SCOPED_TRACE(removal);
        // The data file named here does not exist. Its path is quoted so that blanks in the
        // scratch directory's name do not split it into several arguments.
        TProgramUnderTest program(Command(std::string(removal) + " \"" + product_.path() + "gone.un0\""),
                                  product_.path());
        auto box = program.WaitForBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->caption, "Error");
        // A settings file is missing as well, so this text, and not the one about loading
        // settings, proves that the program turned to removal before looking for settings.
        EXPECT_EQ(box->text, "Unable to locate uninstaller data");
        EXPECT_EQ(box->icon, "error");
        program.Press("OK");
        EXPECT_EQ(program.WaitForExit(), 0);
    }
}

}  // namespace
}  // namespace tarvo::test
