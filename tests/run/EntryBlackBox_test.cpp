// Tarvo.exe started for real beside a settings document, its boxes read from the screen.
#include <gtest/gtest.h>

#include "support/DialogDriver.h"
#include "support/TestSupport.h"
#include "EntryCases.h"

namespace tarvo::test {
namespace {

// Holds a scratch directory with a copy of the engine in it, so that the started program and the
// settings.xml written by each row lie side by side.
class TarvoProgram : public testing::Test {
protected:
    void SetUp() override {
        engine_ = product_.path() + "Tarvo.exe";
        ASSERT_TRUE(CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), engine_.c_str(), FALSE));
    }
    std::string Command(const std::string& arguments = "") const {
        // The quotes keep a path with blanks together as the program's name on the command line.
        return "\"" + engine_ + "\"" + (arguments.empty() ? "" : " " + arguments);
    }

    TScratchDirectory product_;
    std::string engine_;
};

// What a person sees of a box: its caption and text, its icon and its buttons.
std::string IconOf(unsigned flags) {
    // The flags also carry the button set, so the icon bits are masked out first: MB_YESNO |
    // MB_ICONERROR still gives "error".
    switch (flags & MB_ICONMASK) {
        case MB_ICONERROR:
            return "error";
        case MB_ICONINFORMATION:
            return "information";
        case MB_ICONQUESTION:
            return "question";
        case MB_ICONWARNING:
            return "warning";
        default:
            return "none";
    }
}

TEST_F(TarvoProgram, EachRoadShowsItsBoxesOnTheScreenAndEnds) {
    for (const auto& c : EntryCases(product_.path())) {
        if (!c.blackBox) continue;
        SCOPED_TRACE(c.name);
        DeleteFileA((product_.path() + "settings.xml").c_str());
        if (c.document) product_.Write("settings.xml", std::string("<settings>") + c.document + "</settings>");
        std::string arguments;
        // Each argument gets quotes of its own: "/lang" and "FR" become "/lang" "FR", and a path
        // with blanks stays one argument.
        for (const auto& argument : c.arguments) arguments += (arguments.empty() ? "\"" : " \"") + argument + "\"";
        TProgramUnderTest program(Command(arguments), product_.path());
        ASSERT_TRUE(program.started());
        for (const auto& expected : c.boxes) {
            // Boxes are modal steps of one run: the forceadmin row shows its second box only after
            // OK has closed the first.
            auto box = program.WaitForBox();
            ASSERT_TRUE(box);
            EXPECT_EQ(box->caption, expected.caption);
            EXPECT_EQ(box->text, expected.text);
            EXPECT_EQ(box->icon, IconOf(expected.flags));
            // This fits rows whose flags hold MB_OK; a marked row with other buttons would need
            // its own expectation.
            EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
            program.Press("OK");
        }
        EXPECT_EQ(program.WaitForExit(), c.exitCode);
    }
}

// Unattended, the box a person would have seen goes to the log, and the exit
// code is the same.
TEST_F(TarvoProgram, WithQuietAMissingPalmDesktopIsLoggedAndFails) {
    product_.Write("settings.xml", std::string("<settings>") + kHandheldProduct + "</settings>");
    const std::string log = product_.path() + "quiet.log";
    TProgramUnderTest program(Command("/quiet /log \"" + log + "\""), product_.path());
    ASSERT_TRUE(program.started());
    EXPECT_FALSE(program.WaitForBox(3000));
    EXPECT_EQ(program.WaitForExit(), 1603);
    EXPECT_NE(ReadFile(log).find("Message box \"Unable to install software\": This product needs Palm Desktop with "
                                 "HotSync Manager. Install Palm Desktop first, then start this setup again."),
              std::string::npos)
        << ReadFile(log);
}

}  // namespace
}  // namespace tarvo::test
