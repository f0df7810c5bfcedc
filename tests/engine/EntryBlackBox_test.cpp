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
        return "\"" + engine_ + "\"" + (arguments.empty() ? "" : " " + arguments);
    }

    TScratchDirectory product_;
    std::string engine_;
};

TEST_F(TarvoProgram, WithoutSettingsShowsTheAbortBoxAndEnds) {
    TProgramUnderTest program(Command(), product_.path());
    ASSERT_TRUE(program.started());
    auto box = program.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Installation Aborted");
    EXPECT_EQ(box->text, "The installer was unable to load a settings file.");
    EXPECT_EQ(box->icon, "error");
    EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
    program.Press("OK");
    EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
}  // namespace tarvo::test
