// The entry point's roads, run in-process with scripted message boxes.
#include <gtest/gtest.h>

#include "run/EntryPoint.h"
#include "base/TarvoErrors.h"
#include "base/vlInstallUtilities.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;

// GoogleTest builds a new fixture for each test, so every test starts with its own product
// directory and an empty list of boxes.
class EntryPoint : public testing::Test {
protected:
    void SetUp() override {
        // The working directory belongs to the whole process, so it is saved here and put back in
        // TearDown. That runs before the members are destroyed, so the process has left the
        // scratch directory by the time product_ goes.
        GetCurrentDirectoryA(MAX_PATH, savedDirectory_);
        SetCurrentDirectoryA(product_.path().c_str());
        engine_ = product_.path() + "Tarvo.exe";
    }
    void TearDown() override { SetCurrentDirectoryA(savedDirectory_); }

    void Settings(const std::string& body) { product_.Write("settings.xml", "<settings>" + body + "</settings>"); }
    int Run(std::vector<std::string> arguments = {}) { return RunTarvo(ui_, arguments, engine_); }
    // ASSERT_EQ leaves only this helper, not the calling test; that is enough to keep boxes[0]
    // from being read when no box came up.
    void ExpectOneBox(const std::string& text, const std::string& caption, unsigned flags) {
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.boxes[0].text, text);
        EXPECT_EQ(ui_.boxes[0].caption, caption);
        EXPECT_EQ(ui_.boxes[0].flags, flags);
    }

    TScratchDirectory product_;
    std::string engine_;
    TScriptedUserInterface ui_;
    char savedDirectory_[MAX_PATH] = {};
};

TEST_F(EntryPoint, SettingsDocumentProblemsEndTheRunWithTheirBox) {
    const std::string loadFailure = "The installer setting file was unable to load.  \n\r";
    struct {
        const char* name;
        const char* document;  // nullptr: no settings.xml at all
        std::string text;
    } cases[] = {
        {"no settings file", nullptr, "The installer was unable to load a settings file."},
        {"no product name", "<installationFile><fileName>a.txt</fileName></installationFile>",
         loadFailure + "Error in Installation Settings: Product Name must be defined."},
        {"missing installation file", "<productName>P</productName><installationFile><fileName>gone.prc</fileName>"
                                      "</installationFile>",
         loadFailure + "Error in Installation Settings: Unable to locate installation file \"gone.prc\""},
        {"empty boolean", "<genDebugLog></genDebugLog><productName>P</productName>",
         loadFailure + "Error in Installation Settings: '' is not a valid boolean value"},
    };
    // All rows share one fixture, so the boxes and the settings file of the row before have to be
    // removed first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.boxes.clear();
        // On the first round there is nothing to delete, and that failure is ignored.
        DeleteFileA((product_.path() + "settings.xml").c_str());
        if (c.document) Settings(c.document);
        EXPECT_EQ(Run(), 0);
        ExpectOneBox(c.text, "Installation Aborted", kErrorBox);
    }
}

TEST_F(EntryPoint, ADocumentThatDoesNotParseIsASettingsError) {
    // Written directly, because Settings() would add the closing root tag that has to be absent
    // here.
    product_.Write("settings.xml", "<settings><productName>P</productName>");
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    // rfind from position 0 can match only at the start, giving 0 for a match and npos otherwise.
    // What follows the prefix is left unchecked.
    EXPECT_EQ(ui_.boxes[0].text.rfind("The installer setting file was unable to load.  \n\r", 0), 0u);
    EXPECT_EQ(ui_.boxes[0].caption, "Installation Aborted");
}

TEST_F(EntryPoint, ForceAdminWarnsThenTakesTheInstallationRoad) {
    EXPECT_EQ(Run({"-forceadmin"}), 0);
    ASSERT_EQ(ui_.boxes.size(), 2u);
    EXPECT_EQ(ui_.boxes[0].caption, "Tarvo");
    EXPECT_EQ(ui_.boxes[1].text, "The installer was unable to load a settings file.");
}

TEST_F(EntryPoint, AFailedLoadWritesNothingWhenTheLogIsOff) {
    // The log has a fixed place outside the scratch directory, so one left by an earlier run would
    // make this test fail.
    DeleteFileA("c:\\vlinstall.log");
    Settings("<productName></productName>");
    Run();
    EXPECT_FALSE(FileExists("c:\\vlinstall.log"));
}

}  // namespace
}  // namespace tarvo::test
