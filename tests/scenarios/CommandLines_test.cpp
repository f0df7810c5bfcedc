// Tarvo.exe run for real with command lines a person or a deployment tool may
// get wrong, and from working directories other than the product's own.
#include <windows.h>

#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Command Lines";
constexpr char kProduct[] = "Command Lines";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

class CommandLines : public testing::Test {
protected:
    void SetUp() override {
        product_.Write("notes.txt", "the product's notes");
        product_.Settings(std::string("<productName>") + kProduct +
                          "</productName><silentMode>true</silentMode>"
                          "<defaultPCInstallationPath>" +
                          kTarget +
                          "</defaultPCInstallationPath>"
                          "<installationFile><fileName>notes.txt</fileName></installationFile>");
    }
    void TearDown() override { RemoveTree(kTarget); }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
};

// A switch without its value, one followed by another switch, and a lone
// unknown switch: each is refused with 1639 and nothing is installed; with
// /quiet no box waits for a person who is not there.
TEST_F(CommandLines, ABadCommandLineChangesNothing) {
    struct {
        const char* arguments;
        const char* told;  // the box's first line; nullptr: quiet, no box
    } const cases[] = {
        {"/u /quiet", nullptr},
        {"/quiet /log", nullptr},
        {"/quiet /log /norestart", nullptr},
        {"/frobnicate", "Unknown command-line argument: /frobnicate"},
        {"/U", "/u needs an uninstall document."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const TRun run = RunAnswering(Quoted(product_.Engine()) + " " + c.arguments, product_.path());
        EXPECT_EQ(run.exitCode, 1639);
        if (c.told) {
            ASSERT_EQ(run.boxes.size(), 1u) << run.Texts();
            EXPECT_TRUE(StartsWith(run.boxes[0].text, std::string(c.told) + "\n")) << run.Texts();
        } else {
            EXPECT_TRUE(run.boxes.empty()) << run.Texts();
        }
        EXPECT_FALSE(DirectoryExists(kTarget));
        EXPECT_TRUE(StoredUninstallCommand(kProduct).empty());
    }
}

// Started from one folder, removed from another with the switch in another
// letter case: a file without a destination goes to the installation folder,
// not the working directory, and the removal takes that one, never the
// same-named files of either working directory.
TEST_F(CommandLines, InstalledFromOneFolderAndRemovedFromAnother) {
    TScratchDirectory first, second;
    first.Write("notes.txt", "someone's notes here");
    second.Write("notes.txt", "someone's notes there");
    const std::vector<std::string> workingDirectories = {first.path(), second.path()};
    const TMachineSnapshot before = TakeContentSnapshot(workingDirectories);

    const TRun install = RunAnswering(Quoted(product_.Engine()), first.path());
    ASSERT_TRUE(install.boxes.empty()) << install.Texts();
    EXPECT_EQ(ReadFile(kTarget + "\\notes.txt"), "the product's notes");

    std::string command = StoredUninstallCommand(kProduct);
    const std::string::size_type u = command.find(" /u ");
    ASSERT_NE(u, std::string::npos) << command;
    command.replace(u, 4, " -U ");
    const TRun removal = RunAnswering(command, second.path());
    ASSERT_EQ(removal.boxes.size(), 2u) << removal.Texts();
    EXPECT_TRUE(IsRemovalQuestion(removal.boxes[0])) << removal.Texts();
    EXPECT_EQ(removal.boxes[1].text, "Uninstall Successful.");
    EXPECT_EQ(removal.exitCode, 0);

    EXPECT_FALSE(DirectoryExists(kTarget));
    EXPECT_TRUE(StoredUninstallCommand(kProduct).empty());
    ExpectContentsAsBefore(before, workingDirectories);
}

}  // namespace
}  // namespace tarvo::test
