// The removal as a person meets it: asked first (No leaves everything as it
// was), then its progress in a window of its own; /quiet neither asks nor shows.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "ScenarioSupport.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TextUtils.h"
#include "support/WindowQueries.h"
#include "wizardwindow/RemovalWindow.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Asked Removal";
constexpr char kProduct[] = "Asked Tides";
constexpr char kValuesKey[] = "Software\\TarvoAskedRemoval";

// The texts of a window's children of one class, in window order.
std::vector<std::string> ChildTexts(HWND window, const char* className) {
    // FindWindowExA starts after the child it is given, so passing back the last find walks the
    // siblings until it returns null. Grandchildren are not searched.
    std::vector<std::string> texts;
    for (HWND child = FindWindowExA(window, nullptr, className, nullptr); child;
         child = FindWindowExA(window, child, className, nullptr))
        texts.push_back(WindowText(child));
    return texts;
}

// Each test starts with the product already installed by SetUp and goes straight to a stored
// removal command. before_ is the state without the product, the yardstick for a finished removal.
class RemovalQuestion : public testing::Test {
protected:
    void SetUp() override {
        PrepareMachineWithUser("Alice");
        product_.Write("tides.txt", "tides");
        product_.Write("charts.txt", "charts");
        product_.Settings(std::string("<productName>") + kProduct +
                          "</productName><silentMode>true</silentMode>"
                          "<installationFile><fileName>tides.txt</fileName><destination>" +
                          kTarget +
                          "\\Data</destination></installationFile>"
                          "<installationFile><fileName>charts.txt</fileName><destination>" +
                          kTarget +
                          "</destination></installationFile>"
                          "<registryChanges><value><rootKey>HKEY_LOCAL_MACHINE</rootKey><hivePath>" +
                          kValuesKey +
                          "</hivePath><Name>Charts</Name><valueType>stringValue</valueType>"
                          "<stringValue>on</stringValue></value></registryChanges>");
        before_ = TakeMachineSnapshot(Places());
        const TRun install = Install(product_);
        // A fatal failure in SetUp skips the test body but not TearDown, so a half-installed
        // product is still cleaned up.
        ASSERT_TRUE(install.boxes.empty()) << install.Texts();
        ASSERT_TRUE(FileExists(kTarget + "\\Data\\tides.txt"));
    }
    // Runs while machine_ is still alive. Its destructor afterwards deletes the list entry, the
    // engine copy and the uninstall documents, which is why they are not deleted here.
    void TearDown() override {
        RemoveTree(kTarget);
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, kValuesKey);
    }

    // Snapshots can be compared only when they cover the same places, so both the taking and the
    // comparing go through here. The product's own registry key is added to the common ones, since
    // the removal has to take its value back too.
    static TSnapshotPlaces Places() {
        TSnapshotPlaces places{{kTarget}, {GetSystemFolder()}, InstallationKeys()};
        places.Keys.push_back({HKEY_LOCAL_MACHINE, kValuesKey});
        return places;
    }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
    TMachineSnapshot before_;  // before the installation
};

TEST_F(RemovalQuestion, NoLeavesEverythingAsItWasAndEndsWith1602) {
    // This second baseline holds the installed product: after No the machine must match it, while
    // before_ serves the removal at the end.
    const TMachineSnapshot installed = TakeMachineSnapshot(Places());
    const std::string document = DocumentPath(kProduct);
    const std::string documentBytes = ReadFile(document);
    // Optional, so a count that is absent both times also compares equal, while one that appears
    // or vanishes does not.
    const std::optional<DWORD> engineCount = SharedDllCount(JoinPath(GetSystemFolder(), "Tarvo.exe"));
    const std::string pending = PendingOperations();

    TProgramUnderTest removal(StoredUninstallCommand(kProduct));
    const auto question = removal.WaitForBox();
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->text, "Do you want to remove Asked Tides and all of its components?");
    EXPECT_EQ(question->caption, "Tarvo removal");
    EXPECT_EQ(question->icon, "question");
    EXPECT_EQ(question->buttons, (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_TRUE(IsRemovalQuestion(*question));
    // Asked before the progress shows.
    EXPECT_EQ(
        FindTopLevelWindow(removal.processId(), [](HWND window) { return ClassName(window) == kRemovalWindowClass; }),
        nullptr);
    removal.Press("&No");

    EXPECT_FALSE(removal.WaitForBox(3000).has_value());
    EXPECT_EQ(removal.WaitForExit(), 1602);
    ExpectMachineAsBefore(installed, Places());
    EXPECT_EQ(ReadFile(document), documentBytes);
    EXPECT_EQ(SharedDllCount(JoinPath(GetSystemFolder(), "Tarvo.exe")), engineCount);
    EXPECT_EQ(PendingOperations(), pending);
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, kValuesKey, "Charts"), "on");

    // Started again, Yes removes it.
    RemoveSuccessfully(StoredUninstallCommand(kProduct));
    ExpectMachineAsBefore(before_, Places());
}

// The closing box belongs to the progress window, which shows the removal done.
TEST_F(RemovalQuestion, YesShowsTheProgressWindowAndRemovesTheProduct) {
    TProgramUnderTest removal(StoredUninstallCommand(kProduct));
    const auto question = removal.WaitForBox();
    ASSERT_TRUE(question.has_value());
    ASSERT_TRUE(IsRemovalQuestion(*question)) << question->text;
    removal.Press("&Yes");

    const auto box = removal.WaitForBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "Uninstall Successful.");
    const HWND window = box->owner;
    // Fatal because the queries below need a real window: given a null parent, FindWindowExA would
    // search the children of the desktop instead.
    ASSERT_NE(window, nullptr) << "the closing box has no owner";
    EXPECT_EQ(ClassName(window), kRemovalWindowClass);
    EXPECT_EQ(WindowText(window), "Tarvo removal");
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(ChildTexts(window, "Static"),
              (std::vector<std::string>{"Removal Progress", "Now removing Asked Tides.", "", "", "Removal Complete"}));
    const HWND bar = FindWindowExA(window, nullptr, PROGRESS_CLASSA, nullptr);
    ASSERT_NE(bar, nullptr);
    // With FALSE the message returns the upper limit, and the null pointer asks for no range
    // structure, so the answer crosses the process boundary as a plain number. It has to be above
    // 0, or a bar that answers 0 to both messages would pass as full.
    const LRESULT full = SendMessageA(bar, PBM_GETRANGE, FALSE, 0);
    EXPECT_GT(full, 0);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), full);
    removal.Press("OK");

    EXPECT_EQ(removal.WaitForExit(), 0);
    ExpectMachineAsBefore(before_, Places());
}

TEST_F(RemovalQuestion, QuietAsksNothingAndShowsNoWindowAtAnyMoment) {
    const std::string log = product_.path() + "removal.log";
    const std::string quiet = ReadRegistryString(HKEY_LOCAL_MACHINE, ListEntryKey(kProduct), "QuietUninstallString");
    ASSERT_FALSE(quiet.empty());

    // The log path is quoted because it may contain spaces. The empty working directory makes the
    // child inherit the test's own.
    const TUnattendedRun removal = RunUnattended(quiet + " /log \"" + log + "\"", "");

    EXPECT_EQ(removal.exitCode, 0u) << ReadFile(log);
    // The streamed message is evaluated only when the expectation fails, that is when the set has
    // an element, so begin() is never dereferenced on an empty set.
    EXPECT_TRUE(removal.windows.empty()) << *removal.windows.begin();
    const std::string logged = ReadFile(log);
    EXPECT_NE(logged.find("Uninstall Successful."), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Do you want to remove"), std::string::npos) << logged;
    ExpectMachineAsBefore(before_, Places());
}

}  // namespace
}  // namespace tarvo::test
