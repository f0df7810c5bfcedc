// The installation's sequence: what its sink is told, in order, and a stop
// asked for between two changes, after which nothing of the run stays.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "engine/TarvoTypes.h"
#include "stages/InstallationSequence.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// The last part of kListKey repeats this name, because the list entry is kept under the product's
// name. Change both together, or the checks and the clean-up look at a key that the run never
// makes.
constexpr char kProduct[] = "Tarvo Sequence Product";
constexpr char kListKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarvo Sequence Product";

// Notes every call; asks to stop at the polls given (counted from 1).
class TRecordingSink : public TProgressSink {
public:
    explicit TRecordingSink(int stopAtPoll = 0) : stopAtPoll_(stopAtPoll) {}
    void Heading(const std::string& text) override { calls.push_back("heading " + text); }
    void Status(const std::string& text) override { calls.push_back("status " + text); }
    void ProgressRange(int steps) override { calls.push_back("range " + std::to_string(steps)); }
    void ProgressStep() override { calls.push_back("step"); }
    // The count goes up before the comparison, so the first poll is number 1 and the default of 0
    // never asks for a stop. With stopAtPoll 2 the answers are no, yes, no.
    bool CancelRequested() override { return ++polls == stopAtPoll_; }

    std::vector<std::string> calls;
    int polls = 0;

private:
    int stopAtPoll_;
};

class InstallationSequenceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            CopyFileA((test::BinaryDirectory() + "Tarvo.exe").c_str(), (product_.path() + "Tarvo.exe").c_str(), FALSE));
        // A document left by a run that broke off would satisfy the check for Document(0) by
        // itself, so the ground is cleared before the test as well as after it.
        RemoveLeftovers();
        installer_ = test::MakeTestEngine(ui_, product_.path());
        installer_->Settings.productName = kProduct;
        for (const char* name : {"first.txt", "second.txt"}) {
            product_.Write(name, name);
            auto file = std::make_unique<TPalmInstallerFile>();
            file->fileName = name;
            // Nothing here creates the Product folder. The run has to make it, which lets the
            // second test see that it is taken away again.
            file->destination = target_.path() + "Product";
            installer_->Settings.InstallerFiles.push_back(std::move(file));
        }
    }
    void TearDown() override {
        installer_.reset();
        RemoveLeftovers();
        PutEngineCopyBack();
    }
    void RemoveLeftovers() {
        test::DeleteRegistryTree(HKEY_LOCAL_MACHINE, kListKey);
        for (int number = 0; number < 3; ++number) DeleteFileA(Document(number).c_str());
    }
    // The engine copy and its count as they were before the test.
    void PutEngineCopyBack() {
        // A copy that was there before the test stays. The count is put back apart from the file:
        // no value at all and a value of zero are different states, which the optional keeps
        // apart.
        if (!engineCopyThere_) DeleteFileA(engineCopy_.c_str());
        if (engineCount_) {
            RegSetKeyValueA(HKEY_LOCAL_MACHINE, test::kSharedDllsKey, engineCopy_.c_str(), REG_DWORD, &*engineCount_,
                            sizeof(DWORD));
        } else {
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, test::kSharedDllsKey, engineCopy_.c_str());
        }
    }
    static std::string Document(int number) {
        return GetSystemFolder() + "\\" + kProduct + ".un" + std::to_string(number);
    }

    test::TScriptedUserInterface ui_;
    test::TScratchDirectory product_;
    test::TScratchDirectory target_;
    std::unique_ptr<TPalmInstaller> installer_;
    // These three are set when the fixture is constructed, before SetUp and the run, so they hold
    // the machine's earlier state. The two below read engineCopy_ and must stay declared after it.
    const std::string engineCopy_ = GetSystemFolder() + "\\Tarvo.exe";
    const bool engineCopyThere_ = FileExists(engineCopy_);
    const std::optional<DWORD> engineCount_ = test::SharedDllCount(engineCopy_);
};

TEST_F(InstallationSequenceTest, TellsTheSinkEachStepInOrder) {
    TRecordingSink sink;
    RunInstallationSequence(*installer_, installer_->Plan, sink);

    EXPECT_EQ(sink.calls,
              (std::vector<std::string>{
                  "range 2", "heading Now installing Tarvo Sequence Product.", "status Installing first.txt... ",
                  "step", "status Installing second.txt... ", "step", "status Applying registry settings... ",
                  "status Applying custom installation additions... ", "status Installation Complete"}));
    EXPECT_TRUE(FileExists(target_.path() + "Product\\second.txt"));
    EXPECT_TRUE(FileExists(Document(0)));
    EXPECT_TRUE(installer_->Journal.Empty());
}

// Asked at the second poll, after the first file: the sequence stops before the
// second file, undoes the first and the uninstall document with its list entry,
// and leaves with its own error.
TEST_F(InstallationSequenceTest, AStopBetweenChangesUndoesTheRun) {
    TRecordingSink sink(2);
    EXPECT_THROW(RunInstallationSequence(*installer_, installer_->Plan, sink), EInstallationCancelled);

    EXPECT_EQ(sink.polls, 2);
    EXPECT_EQ(sink.calls.back(), "status Rolling back the installation... ");
    EXPECT_FALSE(DirectoryExists(target_.path() + "Product"));
    EXPECT_FALSE(FileExists(Document(0)));
    EXPECT_FALSE(test::RegistryKeyExists(HKEY_LOCAL_MACHINE, kListKey));
    EXPECT_EQ(FileExists(engineCopy_), engineCopyThere_);
    EXPECT_EQ(test::SharedDllCount(engineCopy_), engineCount_);
    EXPECT_TRUE(installer_->Journal.Empty());
}

}  // namespace
}  // namespace tarvo
