// A product removed and installed again before the next start: the removal
// left the engine copy to be deleted at that start, and the new installation's
// list entry still needs it afterwards.
#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Restarted";

class EngineCopyRestart : public testing::Test {
protected:
    void TearDown() override { RemoveTree(kTarget); }

    static void Fill(const TProductFolder& product, const std::string& name) {
        product.Write(name + ".txt", "the product's file");
        product.Settings("<productName>" + name +
                         "</productName><silentMode>true</silentMode>"
                         "<installationFile><fileName>" +
                         name + ".txt</fileName><destination>" + kTarget + "\\" + name +
                         "</destination></installationFile>");
    }

    // What Windows does at its next start: the list of deletions and replacements is carried out.
    static void RestartPrefix() {
        const TProcessResult restart = RunProgram(JoinPath(GetSystemFolder(), "wineboot.exe") + " -r");
        ASSERT_TRUE(restart.started);
    }

    TMachineKept machine_{{"Restarted One", "Restarted Two"}};
};

// Installed again by the same product, and by another one.
TEST_F(EngineCopyRestart, TheListEntrySurvivesTheNextStart) {
    for (const char* second : {"Restarted One", "Restarted Two"}) {
        SCOPED_TRACE(second);
        const TSnapshotPlaces places{{kTarget}, {GetSystemFolder()}, InstallationKeys()};
        const TMachineSnapshot before = TakeMachineSnapshot(places);
        const std::string engineCopy = JoinPath(GetSystemFolder(), "Tarvo.exe");

        TProductFolder one, two;
        Fill(one, "Restarted One");
        Fill(two, second);
        const TRun first = Install(one);
        ASSERT_TRUE(first.boxes.empty()) << first.Texts();
        RemoveSuccessfully(StoredUninstallCommand("Restarted One"));
        ASSERT_TRUE(ContainsText(LowerCase(PendingOperations()), LowerCase(engineCopy)))
            << "the removal deleted its engine copy at once: " << PendingOperations();

        const TRun again = Install(two);
        ASSERT_TRUE(again.boxes.empty()) << again.Texts();
        EXPECT_FALSE(ContainsText(LowerCase(PendingOperations()), LowerCase(engineCopy))) << PendingOperations();
        RestartPrefix();

        ASSERT_TRUE(FileExists(engineCopy));
        EXPECT_EQ(SharedDllCount(engineCopy), 1u);
        RemoveSuccessfully(StoredUninstallCommand(second));
        RestartPrefix();
        EXPECT_FALSE(FileExists(engineCopy));
        ExpectMachineAsBefore(before, places);
    }
}

}  // namespace
}  // namespace tarvo::test
