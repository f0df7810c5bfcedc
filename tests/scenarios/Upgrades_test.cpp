// One product installed in another version over itself, by Tarvo.exe run for
// real: an upgrade leaves nothing of what only the earlier version installed,
// an earlier version over a later one stops before it changes anything unless
// /allowdowngrade lets it, and a same or missing version goes over as ever.
#include <windows.h>

#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "PalmSetup.h"
#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Upgrade";
constexpr char kProduct[] = "Tarvo Upgrade Test";
constexpr char kValuesKey[] = "Software\\TarvoUpgrade";
constexpr char kMenuFolder[] = "Tarvo Upgrade";

std::string File(const std::string& name, const std::string& destination, const std::string& more = "") {
    return "<installationFile><fileName>" + name + "</fileName><destination>" + destination + "</destination>" + more +
           "</installationFile>";
}

std::string Value(const std::string& name, const std::string& data) {
    return "<value><rootKey>HKEY_CURRENT_USER</rootKey><hivePath>" + std::string(kValuesKey) + "</hivePath><Name>" +
           name + "</Name><valueType>stringValue</valueType><stringValue>" + data + "</stringValue></value>";
}

std::string Shortcut(const std::string& description) {
    return "<shortCut><description>" + description + "</description></shortCut>";
}

// A silent product of the version (none: no productVersion element) with the body's files.
std::string Product(const std::string& version, const std::string& body) {
    return std::string("<productName>") + kProduct + "</productName><silentMode>true</silentMode>" +
           (version.empty() ? "" : "<productVersion>" + version + "</productVersion>") +
           "<shortCutDefaults><defaultShortCutPath>" + kMenuFolder + "</defaultShortCutPath></shortCutDefaults>" + body;
}

std::string Link(const std::string& description) {
    return JoinPath(JoinPath(GetProgramsFolder(), kMenuFolder), description + ".lnk");
}

// The HotSync restart for 3.1's conduit leaves HotSync Manager's own status,
// which is no product's to take back.
void ForgetHotSyncStatus() { RegDeleteKeyValueA(HKEY_CURRENT_USER, standin::kStateKey, standin::kAppStatusValue); }

class Upgrades : public testing::Test {
protected:
    void SetUp() override { PrepareMachineWithUser("Alice"); }
    void TearDown() override {
        RemoveTree(kTarget);
        RemoveTree(JoinPath(GetProgramsFolder(), kMenuFolder));
        DeleteRegistryTree(HKEY_CURRENT_USER, kValuesKey);
        standin::RemoveStandIn();
    }

    // 3.1: a viewer with its link, a data folder, a conduit, two handheld
    // files and two values. 3.2 keeps the viewer under another link, one
    // handheld file and one value (with new data), and drops the rest.
    void Version31() const {
        product_.Write("viewer.exe", "viewer 3.1");
        product_.Write("olddata.dat", "3.1 data");
        product_.Write("oldconduit.dll", "conduit");
        product_.Write("tide.prc", "tide 3.1");
        product_.Write("old.pdb", "old records");
        product_.Settings(Product(
            "3.1", File("viewer.exe", kTarget, Shortcut("Tide Viewer Old")) + File("olddata.dat", kTarget + "\\Data") +
                       File("oldconduit.dll", kTarget,
                            "<conduit><fileName>oldconduit.dll</fileName><creatorID>TdOl</creatorID><priority>2</"
                            "priority></conduit>") +
                       File("tide.prc", "$PALM_DEVICE") + File("old.pdb", "$PALM_DEVICE") + "<registryChanges>" +
                       Value("Old", "3.1") + Value("Level", "3.1") + "</registryChanges>"));
    }
    void Version32() const {
        product_.Write("viewer.exe", "viewer 3.2");
        product_.Write("tide.prc", "tide 3.2");
        product_.Settings(Product("3.2", File("viewer.exe", kTarget, Shortcut("Tide Viewer")) +
                                             File("tide.prc", "$PALM_DEVICE") + "<registryChanges>" +
                                             Value("Level", "3.2") + "</registryChanges>"));
    }
    static TSnapshotPlaces Places() {
        TSnapshotPlaces places{{GetProgramsFolder(), GetDesktopFolder(), standin::StandInHotSyncDirectory(), kTarget},
                               {"C:\\", GetSystemFolder()},
                               {{HKEY_CURRENT_USER, kValuesKey}}};
        for (const auto& key : InstallationKeys()) places.Keys.push_back(key);
        return places;
    }
    TRun InstallWith(const std::string& switches) const {
        return RunAnswering("\"" + product_.Engine() + "\" " + switches, product_.path());
    }
    static void ExpectInstalled(const TRun& run) {
        EXPECT_TRUE(run.boxes.empty()) << run.Texts();
        EXPECT_EQ(run.exitCode, 0);
    }
    static std::string Queued(const std::string& name) { return standin::InstallQueueDirectory("Alice") + "\\" + name; }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
};

TEST_F(Upgrades, AnUpgradeLeavesNothingOfWhatOnlyTheEarlierVersionInstalled) {
    const TSnapshotPlaces places = Places();
    const TMachineSnapshot before = TakeMachineSnapshot(places);
    Version31();
    ExpectInstalled(Install(product_));
    ASSERT_TRUE(FileExists(kTarget + "\\Data\\olddata.dat"));
    ASSERT_FALSE(standin::ConduitEntryKey("TdOl").empty());
    ASSERT_TRUE(FileExists(Queued("old.pdb")));

    Version32();
    ExpectInstalled(Install(product_));

    // What 3.2 installs, 3.1's queued file that 3.2 queues again among it.
    EXPECT_EQ(ReadFile(kTarget + "\\viewer.exe"), "viewer 3.2");
    EXPECT_TRUE(FileExists(Link("Tide Viewer")));
    EXPECT_TRUE(FileExists(Queued("tide.prc")));
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kValuesKey, "Level"), "3.2");
    // None of what only 3.1 had.
    EXPECT_FALSE(DirectoryExists(kTarget + "\\Data"));
    EXPECT_FALSE(FileExists(kTarget + "\\oldconduit.dll"));
    EXPECT_TRUE(standin::ConduitEntryKey("TdOl").empty());
    EXPECT_FALSE(FileExists(Link("Tide Viewer Old")));
    EXPECT_FALSE(FileExists(Queued("old.pdb")));
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kValuesKey, "Old"), "");
    // One document, which the list names with the new version.
    const std::string key = ListEntryKey(kProduct);
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, key, "DisplayVersion"), "3.2");
    EXPECT_FALSE(FileExists(DocumentPath(kProduct, 0)));
    EXPECT_NE(StoredUninstallCommand(kProduct).find(DocumentPath(kProduct, 1)), std::string::npos);
    EXPECT_FALSE(FileExists(DocumentPath(kProduct, 1) + ".progress"));

    // The removal names no conduit any more (no HotSync advice) and leaves nothing.
    RemoveSuccessfully(StoredUninstallCommand(kProduct));
    ForgetHotSyncStatus();
    ExpectMachineAsBefore(before, places);
}

TEST_F(Upgrades, AnEarlierVersionStopsBeforeItChangesAnythingUnlessDowngradesAreAllowed) {
    const TSnapshotPlaces places = Places();
    const TMachineSnapshot clean = TakeMachineSnapshot(places);
    Version32();
    ExpectInstalled(Install(product_));
    const TMachineSnapshot installed = TakeMachineSnapshot(places);
    const TMachineSnapshot contents = TakeContentSnapshot({kTarget, standin::InstallQueueDirectory("Alice")});
    const std::string refusal =
        "A later version of Tarvo Upgrade Test is already installed: version 3.2. This setup installs version 3.1, "
        "so it has changed nothing.\n\nTo install the earlier version over it all the same, start this setup with "
        "/allowdowngrade.";

    Version31();
    const TRun refused = Install(product_);
    ASSERT_EQ(refused.boxes.size(), 1u) << refused.Texts();
    EXPECT_EQ(refused.boxes[0].text, refusal);
    EXPECT_EQ(refused.boxes[0].caption, "Installation Aborted");
    EXPECT_EQ(refused.boxes[0].icon, "error");
    EXPECT_EQ(refused.exitCode, 1638);
    ExpectMachineAsBefore(installed, places);
    ExpectContentsAsBefore(contents, {kTarget, standin::InstallQueueDirectory("Alice")});

    const std::string log = product_.path() + "quiet.log";
    const TRun quiet = InstallWith("/quiet /log \"" + log + "\"");
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.Texts();
    EXPECT_EQ(quiet.exitCode, 1638);
    EXPECT_NE(ReadFile(log).find("Message box \"Installation Aborted\": " + refusal), std::string::npos)
        << ReadFile(log);
    DeleteFileA(log.c_str());
    ExpectMachineAsBefore(installed, places);

    // Let through, 3.1 takes 3.2's place: 3.2's own link goes.
    ExpectInstalled(InstallWith("/allowdowngrade"));
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, ListEntryKey(kProduct), "DisplayVersion"), "3.1");
    EXPECT_TRUE(FileExists(Link("Tide Viewer Old")));
    EXPECT_FALSE(FileExists(Link("Tide Viewer")));
    EXPECT_TRUE(FileExists(kTarget + "\\Data\\olddata.dat"));

    // 3.1's conduit goes with it: the removal advises a HotSync restart.
    const TRun removal = RunAnswering(StoredUninstallCommand(kProduct));
    ASSERT_EQ(removal.boxes.size(), 2u) << removal.Texts();
    EXPECT_TRUE(IsRemovalQuestion(removal.boxes[0])) << removal.Texts();
    EXPECT_EQ(removal.boxes[1].text, "Please restart HotSync to complete the removal of this product");
    EXPECT_EQ(removal.exitCode, 0);
    ForgetHotSyncStatus();
    ExpectMachineAsBefore(clean, places);
}

// Without two versions that compare, or with the same one, the installation
// goes over the installed product as it always has: what the new settings no
// longer name stays until the removal.
TEST_F(Upgrades, OnlyTwoDifferentComparableVersionsRemoveWhatTheNewOneDropped) {
    const struct {
        const char* installed;
        const char* installing;
        bool droppedStays;
    } cases[] = {
        {"3.1", "3.2", false}, {"3.9", "3.10", false}, {"3.2", "3.2.0", true},
        {"", "3.2", true},     {"3.1", "", true},      {"3.1", "3.2 beta", true},
    };
    const std::string dropped = kTarget + "\\b.txt";
    product_.Write("a.txt", "a");
    product_.Write("b.txt", "b");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " -> " + c.installing);
        product_.Settings(Product(c.installed, File("a.txt", kTarget) + File("b.txt", kTarget)));
        ExpectInstalled(Install(product_));
        product_.Settings(Product(c.installing, File("a.txt", kTarget)));
        ExpectInstalled(Install(product_));
        EXPECT_TRUE(FileExists(kTarget + "\\a.txt"));
        EXPECT_EQ(FileExists(dropped), c.droppedStays);

        RemoveSuccessfully(StoredUninstallCommand(kProduct));
        EXPECT_FALSE(DirectoryExists(kTarget));
    }
}

}  // namespace
}  // namespace tarvo::test
