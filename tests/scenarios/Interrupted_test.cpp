// Tarvo.exe killed while it copies: what it leaves is entered in the list of
// installed programs, and that entry's command takes it all away again.
#include <gtest/gtest.h>

#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "support/WizardDriver.h"

namespace tarvo::test {
namespace {

// Builds a silent product of many equal files, starts its engine and polls the destination folder
// to choose the moment of the kill. Removal then goes through the stored uninstall command alone,
// so the checks show what the killed run had recorded. TearDown clears the target tree even when
// an assertion ends the test early.
const std::string kTarget = "C:\\Tarvo Interrupted";
constexpr char kProduct[] = "Interrupted Product";
// At 128 KiB each, 400 files make 50 MiB, which leaves time to kill the run after the first 20
// entries appear.
constexpr int kFiles = 400;

class Interrupted : public testing::Test {
protected:
    void TearDown() override { RemoveTree(kTarget); }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
};

TEST_F(Interrupted, ARunKilledMidCopyIsRemovedByItsListEntry) {
    std::string files;
    const std::string content(128 * 1024, 'x');
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "part" + std::to_string(i) + ".dat";
        product_.Write(name, content);
        files += "<installationFile><fileName>" + name + "</fileName><destination>" + kTarget +
                 "\\Data\\Deep</destination></installationFile>";
    }
    product_.Settings(std::string("<productName>") + kProduct + "</productName><silentMode>true</silentMode>" + files);
    const std::string data = kTarget + "\\Data\\Deep";

    TProgramUnderTest run("\"" + product_.Engine() + "\"", product_.path());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return DirectoryEntries(data).size() >= 20; }, 60000));
    {
        const TKernelHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, run.processId()));
        ASSERT_TRUE(process.valid());
        TerminateProcess(process.get(), 9);
        // TerminateProcess returns before the process is gone; without this wait, files could
        // still change during the count and the removal.
        WaitForSingleObject(process.get(), 10000);
    }
    const size_t copied = DirectoryEntries(data).size();
    ASSERT_LT(copied, static_cast<size_t>(kFiles)) << "the run ended before it was killed";

    const std::string command = StoredUninstallCommand(kProduct);
    ASSERT_FALSE(command.empty()) << "a killed run left no list entry";
    RemoveSuccessfully(command);

    // The test never creates this folder itself, so the removal has to take Deep, Data and the
    // target folder too, not just the files.
    EXPECT_FALSE(DirectoryExists(kTarget)) << DirectoryEntries(data).size() << " files left of " << copied;
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, ListEntryKey(kProduct)));
    EXPECT_FALSE(FileExists(DocumentPath(kProduct)));
}

}  // namespace
}  // namespace tarvo::test
