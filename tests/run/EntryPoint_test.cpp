// The entry point's roads, run in-process with scripted message boxes.
#include <gtest/gtest.h>

#include "run/CommandLineSwitches.h"
#include "run/EntryPoint.h"
#include "base/TarvoErrors.h"
#include "base/FilePaths.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"
#include "EntryCases.h"

namespace tarvo::test {
namespace {

// Each test gets a fresh scratch folder as both the product folder and the current directory; the
// engine path points into it.
class EntryPoint : public testing::Test {
protected:
    // The old directory is read before the change, since the setting belongs to the whole process
    // and later tests would inherit it.
    void SetUp() override {
        GetCurrentDirectoryA(MAX_PATH, savedDirectory_);
        SetCurrentDirectoryA(product_.path().c_str());
        engine_ = product_.path() + "Tarvo.exe";
    }
    // Runs before product_ is destroyed: Windows does not remove a folder that is still a
    // process's current directory.
    void TearDown() override { SetCurrentDirectoryA(savedDirectory_); }

    void Settings(const std::string& body) { product_.Write("settings.xml", "<settings>" + body + "</settings>"); }
    int Run(std::vector<std::string> arguments = {}) {
        return RunTarvo(ui_, wizard_, ParseCommandLine(arguments), engine_);
    }

    TScratchDirectory product_;
    std::string engine_;
    TScriptedUserInterface ui_;
    TScriptedWizardHost wizard_;
    char savedDirectory_[MAX_PATH] = {};
};

TEST_F(EntryPoint, EachRoadShowsItsBoxesAndEnds) {
    for (const auto& c : EntryCases(product_.path())) {
        SCOPED_TRACE(c.name);
        ui_.boxes.clear();
        // The product folder outlives each case, so the last settings.xml goes first; a case with
        // a null document then runs with none.
        DeleteFileA((product_.path() + "settings.xml").c_str());
        if (c.document) Settings(c.document);
        EXPECT_EQ(Run(c.arguments), c.exitCode);
        ASSERT_EQ(ui_.boxes.size(), c.boxes.size());
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(ui_.boxes[i].text, c.boxes[i].text);
            EXPECT_EQ(ui_.boxes[i].caption, c.boxes[i].caption);
            EXPECT_EQ(ui_.boxes[i].flags, c.boxes[i].flags);
        }
    }
}

TEST_F(EntryPoint, ADocumentThatDoesNotParseIsASettingsError) {
    product_.Write("settings.xml", "<settings><productName>P</productName>");
    EXPECT_EQ(Run(), 1603);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    // rfind limited to position 0 matches only at the start, so this tests a prefix and leaves the
    // rest of the text open.
    EXPECT_EQ(ui_.boxes[0].text.rfind("The installer setting file was unable to load.  \n\r", 0), 0u);
    EXPECT_EQ(ui_.boxes[0].caption, "Installation Aborted");
}

TEST_F(EntryPoint, AFailedLoadWritesNothingWhenTheLogIsOff) {
    // A log left by an earlier run would make the check below fail although this run wrote
    // nothing.
    DeleteFileA("c:\\vlinstall.log");
    Settings("<productName></productName>");
    Run();
    EXPECT_FALSE(FileExists("c:\\vlinstall.log"));
}

}  // namespace
}  // namespace tarvo::test
