// Runs killed at chosen moments, followed by the list entry's command: what is
// someone else's (a file the installation was replacing, a shared file another
// product still counts on) stays.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <functional>

#include "MachineSnapshot.h"
#include "PalmSetup.h"
#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/FileSizeText.h"
#include "base/Folders.h"
#include "support/WizardDriver.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Killed";

// Starts the command and kills it as soon as moment() holds; false when the
// run ended first.
// A removal's question is answered Yes first.
bool KillWhen(const std::string& commandLine, const std::string& directory, const std::function<bool()>& moment,
              bool removal = false) {
    TProgramUnderTest run(commandLine, directory);
    if (!run.started()) return false;
    if (removal) {
        const auto question = run.WaitForBox();
        if (!question || !IsRemovalQuestion(*question)) return false;
        run.Press(question->buttons.front());
    }
    const TKernelHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, run.processId()));
    if (!process) return false;
    while (!moment()) {
        if (WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0) return false;
    }
    TerminateProcess(process.get(), 9);
    WaitForSingleObject(process.get(), 10000);
    return true;
}

std::string FileSettings(const std::string& productName, const std::string& files) {
    return "<productName>" + productName + "</productName><silentMode>true</silentMode>" + files;
}

std::string FileElement(const std::string& name, const std::string& destination) {
    return "<installationFile><fileName>" + name + "</fileName><destination>" + destination +
           "</destination></installationFile>";
}

class KilledRuns : public testing::Test {
protected:
    void TearDown() override {
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, (kTarget + "\\shared.txt").c_str());
        RemoveTree(kTarget);
    }

    TMachineKept machine_{
        {"Killed Copy", "Killed Removal", "Killed Other", "Killed Conduit", "Killed Queue", "Killed Import"}};
};

// With the stand-in Palm Desktop, removed again however the test ends.
class KilledPalmRuns : public KilledRuns {
protected:
    void SetUp() override { PrepareMachineWithUser("Alice"); }
    void TearDown() override {
        standin::RemoveStandIn();
        KilledRuns::TearDown();
    }
};

// Killed once its conduit is entered, with many files still to come: the list
// entry's removal takes the conduit out of HotSync with the rest.
TEST_F(KilledPalmRuns, AnInstallationKilledAfterItsConduitIsRemovedWithIt) {
    const TSnapshotPlaces places{{kTarget}, {GetSystemFolder()}, InstallationKeys()};
    const TMachineSnapshot before = TakeMachineSnapshot(places);
    TProductFolder product;
    product.Write("killed.dll", "the conduit");
    std::string files = "<installationFile><fileName>killed.dll</fileName><destination>" + kTarget +
                        "</destination><conduit><fileName>killed.dll</fileName><creatorID>Kild</creatorID>"
                        "<priority>2</priority></conduit></installationFile>";
    for (int i = 0; i < 1500; ++i) {
        const std::string name = "after" + std::to_string(i) + ".txt";
        product.Write(name, "after");
        files += FileElement(name, kTarget + "\\After");
    }
    product.Settings(FileSettings("Killed Conduit", files));

    ASSERT_TRUE(KillWhen("\"" + product.Engine() + "\"", product.path(), [] {
        return !standin::ConduitEntryKey("Kild").empty();
    })) << "the run ended before it was killed";
    ASSERT_FALSE(FileExists(kTarget + "\\After\\after1499.txt")) << "killed after the files";

    const TRun removal = RunAnswering(StoredUninstallCommand("Killed Conduit"));
    ASSERT_EQ(removal.boxes.size(), 2u) << removal.Texts();
    EXPECT_TRUE(IsRemovalQuestion(removal.boxes[0])) << removal.Texts();
    EXPECT_EQ(removal.boxes[1].text, "Please restart HotSync to complete the removal of this product");
    EXPECT_TRUE(standin::ConduitEntryKey("Kild").empty());
    ExpectMachineAsBefore(before, places);
}

// Killed while Palm Desktop copies a handheld file into a queue folder it had
// to make: the list entry's removal takes the half-queued file and the folder.
TEST_F(KilledPalmRuns, AnInstallationKilledWhileQueueingLeavesNoQueueFolder) {
    const std::string queue = standin::InstallQueueDirectory("Alice");
    ASSERT_FALSE(DirectoryExists(queue));
    const TSnapshotPlaces places{
        {kTarget, standin::UserDataDirectory("Alice")}, {GetSystemFolder()}, InstallationKeys()};
    const TMachineSnapshot before = TakeMachineSnapshot(places);
    TProductFolder product;
    product.Write("desk.txt", "on the desktop");
    product.Write("big.prc", std::string(64 << 20, 'h'));
    product.Settings(
        FileSettings("Killed Queue", FileElement("desk.txt", kTarget) + FileElement("big.prc", "$PALM_DEVICE")));

    ASSERT_TRUE(KillWhen("\"" + product.Engine() + "\"", product.path(), [&] { return DirectoryExists(queue); }))
        << "the run ended before it was killed";
    ASSERT_LT(FileSizeOf(queue + "\\big.prc"), 64 << 20) << "killed after the copy";

    RemoveSuccessfully(StoredUninstallCommand("Killed Queue"));
    EXPECT_FALSE(DirectoryExists(queue));
    ExpectMachineAsBefore(before, places);
}

// Killed while regedit imports the product's registry file: the list entry's
// removal takes the values away, and no temporary file outlives the runs.
TEST_F(KilledRuns, AnInstallationKilledDuringTheImportLeavesNoTemporaryFile) {
    const std::string key = "Software\\Tarvo Killed Import";
    const TSnapshotPlaces places{{kTarget}, {GetSystemFolder()}, {{HKEY_CURRENT_USER, key}}};
    const TMachineSnapshot before = TakeMachineSnapshot(places);
    const auto temporaryFiles = [] {
        std::vector<std::string> found;
        for (const auto& name : DirectoryEntries(GetTempFolder()))
            if (StartsWith(name, "TarvoRun-") || name == "tmpRegEntry.reg") found.push_back(name);
        return found;
    };
    ASSERT_TRUE(temporaryFiles().empty());
    TProductFolder product;
    product.Write("note.txt", "note");
    product.Write("values.reg", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\" + key + "]\r\n\"Value\"=\"imported\"\r\n");
    product.Settings(FileSettings("Killed Import", FileElement("note.txt", kTarget) +
                                                       "<registryChanges><registryFile><fileName>values.reg"
                                                       "</fileName></registryFile></registryChanges>"));

    ASSERT_TRUE(KillWhen("\"" + product.Engine() + "\"", product.path(), [&] {
        for (const auto& name : temporaryFiles())
            if (FileExists(GetTempFolder() + name + "\\tmpRegEntry.reg")) return true;
        return false;
    })) << "the run ended before it was killed";
    // regedit goes on alone: its import ends before the removal begins.
    TWizardDriver::WaitUntil([&] { return RegistryKeyExists(HKEY_CURRENT_USER, key); }, 15000);

    RemoveSuccessfully(StoredUninstallCommand("Killed Import"));
    EXPECT_TRUE(temporaryFiles().empty());
    ExpectMachineAsBefore(before, places);
    DeleteRegistryTree(HKEY_CURRENT_USER, key);
}

// Killed while it writes its own file over one another program put there: that
// file was never touched (the new one waits beside it under a name of its own
// until it is whole), and the list entry's removal leaves it to its owner and
// takes the half-written copy away.
TEST_F(KilledRuns, AnInstallationKilledWhileReplacingAFileLeavesItToItsOwner) {
    const std::string shared = kTarget + "\\shared.txt";
    ASSERT_EQ(SHCreateDirectoryExA(nullptr, kTarget.c_str(), nullptr), ERROR_SUCCESS);
    const std::string foreign = "another program's file";
    WriteFile(shared, foreign);
    constexpr int64_t kProductSize = 64 << 20;
    TProductFolder product;
    product.Write("shared.txt", std::string(kProductSize, 'p'));
    product.Settings(FileSettings("Killed Copy", FileElement("shared.txt", kTarget)));
    const auto copyUnderWay = [&] {
        for (const auto& name : DirectoryEntries(kTarget))
            if (name != "shared.txt" && FileSizeOf(kTarget + "\\" + name) > 0) return true;
        return false;
    };

    ASSERT_TRUE(KillWhen("\"" + product.Engine() + "\"", product.path(), copyUnderWay))
        << "the run ended before it was killed";
    ASSERT_EQ(ReadFile(shared), foreign) << "killed after the copy, or the file was written in place";
    ASSERT_EQ(DirectoryEntries(kTarget).size(), 2u);

    RemoveSuccessfully(StoredUninstallCommand("Killed Copy"));
    EXPECT_EQ(ReadFile(shared), foreign);
    EXPECT_EQ(DirectoryEntries(kTarget), std::vector<std::string>{"shared.txt"});
    EXPECT_EQ(SharedDllCount(shared), 1u);
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, ListEntryKey("Killed Copy")));
}

// Two products share a file. The first one's removal is killed after it gave
// up its use of it and started again from its list entry: the second keeps the
// file until its own removal.
TEST_F(KilledRuns, ARemovalKilledAndStartedAgainGivesUpAUseOnce) {
    // There before: neither product records it.
    ASSERT_TRUE(CreateDirectoryA(kTarget.c_str(), nullptr));
    const TSnapshotPlaces places{{kTarget}, {GetSystemFolder()}, InstallationKeys()};
    const TMachineSnapshot before = TakeMachineSnapshot(places);
    const std::string shared = kTarget + "\\shared.txt";
    TProductFolder first, second;
    std::string files = FileElement("shared.txt", kTarget);
    first.Write("shared.txt", "shared");
    second.Write("shared.txt", "shared");
    for (int i = 0; i < 1500; ++i) {
        const std::string name = "own" + std::to_string(i) + ".txt";
        first.Write(name, "own");
        files += FileElement(name, kTarget + "\\Own");
    }
    first.Settings(FileSettings("Killed Removal", files));
    second.Settings(FileSettings("Killed Other", FileElement("shared.txt", kTarget)));
    for (const auto* product : {&first, &second}) {
        const TRun install = Install(*product);
        ASSERT_TRUE(install.boxes.empty()) << install.Texts();
    }
    ASSERT_EQ(SharedDllCount(shared), 2u);

    const std::string command = StoredUninstallCommand("Killed Removal");
    ASSERT_TRUE(KillWhen(
        command, "", [&] { return SharedDllCount(shared) != 2u; }, true))
        << "the removal ended before it was killed";
    ASSERT_TRUE(FileExists(kTarget + "\\Own\\own1499.txt")) << "killed after the files were gone";
    RemoveSuccessfully(command);

    EXPECT_TRUE(FileExists(shared));
    EXPECT_EQ(SharedDllCount(shared), 1u);
    RemoveSuccessfully(StoredUninstallCommand("Killed Other"));
    ExpectMachineAsBefore(before, places);
}

}  // namespace
}  // namespace tarvo::test
