// Links planted where the engine writes or deletes with rights their planter
// lacks: after the installation, in place of its folders and files; before
// it, on the way into the system folders.
#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "PlantedLinks.h"
#include "PalmSetup.h"
#include "ScenarioSupport.h"
#include "base/LinkSafety.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Linked";
const std::string kVictim = "C:\\Tarvo Victim";
constexpr char kProduct[] = "Linked Product";

class PlantedLinks : public testing::Test {
protected:
    void TearDown() override {
        if (!RemoveLinks(links_)) return;
        RemoveTree(kTarget);
        RemoveTree(kVictim);
    }
    void Plant(const std::string& link, const std::string& target) {
        links_.push_back(link);
        ASSERT_TRUE(PlantLink(link, target)) << link;
    }

    std::vector<std::string> links_;
    TMachineKept machine_{{kProduct}};
};

// Someone else's files of the same names as the product's, and an empty
// folder of the same name as one the product made.
void WriteVictim() {
    for (const char* folder : {"", "\\Data", "\\Data\\Sub", "\\Extra"})
        ASSERT_TRUE(CreateDirectoryA((kVictim + folder).c_str(), nullptr)) << folder;
    WriteFile(kVictim + "\\app.txt", "someone else's app.txt");
    WriteFile(kVictim + "\\Data\\Sub\\data.txt", "someone else's data.txt");
}

struct TSwap {
    const char* name;
    const char* replaced;    // below the installation folder
    const char* linkTarget;  // below the victim's folder
};

// The installation folder, one of its folders, or one of its files swapped
// for a link after the installation: the removal deletes nothing of the
// victim's through it, and what it could not reach stays.
TEST_F(PlantedLinks, ALinkPlantedAfterTheInstallationLeadsTheRemovalNowhere) {
    const TSwap swaps[] = {{"installation folder", "\\App", ""},
                           {"subfolder", "\\App\\Data", "\\Data"},
                           {"file", "\\App\\app.txt", "\\app.txt"}};
    for (const TSwap& swap : swaps) {
        SCOPED_TRACE(swap.name);
        WriteVictim();
        TProductFolder product;
        product.Write("app.txt", "the product's app.txt");
        product.Write("data.txt", "the product's data.txt");
        product.Write("extra.txt", "the product's extra.txt");
        product.Settings(std::string("<productName>") + kProduct +
                         "</productName><silentMode>true</silentMode>"
                         "<installationFile><fileName>app.txt</fileName><destination>" +
                         kTarget +
                         "\\App</destination></installationFile>"
                         "<installationFile><fileName>data.txt</fileName><destination>" +
                         kTarget +
                         "\\App\\Data\\Sub</destination></installationFile>"
                         "<installationFile><fileName>extra.txt</fileName><destination>" +
                         kTarget + "\\App\\Extra</destination></installationFile>");
        const TRun install = Install(product);
        ASSERT_TRUE(install.boxes.empty()) << install.Texts();
        const TMachineSnapshot before = TakeContentSnapshot({kVictim});

        const std::string replaced = kTarget + swap.replaced;
        RemoveTree(replaced);
        DeleteFileA(replaced.c_str());
        Plant(replaced, kVictim + swap.linkTarget);
        RemoveSuccessfully(StoredUninstallCommand(kProduct));

        ExpectContentsAsBefore(before, {kVictim});
        EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, ListEntryKey(kProduct)));
        TearDown();
        links_.clear();
    }
}

// A file is deleted through the handle on which it was found where its path
// names it; through a link on the way nothing is deleted.
TEST_F(PlantedLinks, AFileIsDeletedOnlyWhereItsPathNamesIt) {
    WriteVictim();
    ASSERT_TRUE(CreateDirectoryA(kTarget.c_str(), nullptr));
    WriteFile(kTarget + "\\plain.txt", "ours");
    WriteFile(kTarget + "\\locked.txt", "ours, read-only");
    ASSERT_TRUE(SetFileAttributesA((kTarget + "\\locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    Plant(kTarget + "\\Linked", kVictim);
    struct {
        std::string path;
        TWhereNamedDeletion expected;
        bool gone;
    } const cases[] = {
        {kTarget + "\\plain.txt", TWhereNamedDeletion::Deleted, true},
        {kTarget + "\\locked.txt", TWhereNamedDeletion::Deleted, true},
        {kTarget + "\\Linked\\app.txt", TWhereNamedDeletion::Elsewhere, false},
        {kTarget + "\\missing.txt", TWhereNamedDeletion::NotDone, true},
        {kVictim + "\\Extra", TWhereNamedDeletion::NotDone, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DeleteFileWhereNamed(c.path), c.expected);
        EXPECT_EQ(GetFileAttributesA(c.path.c_str()) == INVALID_FILE_ATTRIBUTES, c.gone);
    }
    EXPECT_EQ(ReadFile(kVictim + "\\app.txt"), "someone else's app.txt");
}

// A folder that reaches the system directory through a link: its files would
// land there uncounted, and no removal could tell them from the system's.
TEST_F(PlantedLinks, AnInstallationFolderLinkedIntoTheSystemFolderIsRefused) {
    ASSERT_TRUE(CreateDirectoryA(kTarget.c_str(), nullptr));
    Plant(kTarget + "\\System", GetSystemFolder());
    for (const std::string& destination : {kTarget + "\\System", kTarget + "\\System\\Vendor"}) {
        SCOPED_TRACE(destination);
        const TSnapshotPlaces places{{}, {GetSystemFolder()}, InstallationKeys()};
        const TMachineSnapshot before = TakeMachineSnapshot(places);
        TProductFolder product;
        product.Write("tarvo-linked.txt", "the product's file");
        product.Settings(std::string("<productName>") + kProduct +
                         "</productName><silentMode>true</silentMode>"
                         "<installationFile><fileName>tarvo-linked.txt</fileName><destination>" +
                         destination + "</destination></installationFile>");

        const TRun install = Install(product);

        ASSERT_EQ(install.boxes.size(), 1u) << install.Texts();
        const std::string& text = install.boxes[0].text;
        EXPECT_NE(text.find("Unable to install tarvo-linked.txt to " + destination +
                            ":\nThis folder is a link into the Windows folder. Choose another folder."),
                  std::string::npos)
            << text;
        EXPECT_NE(install.exitCode, 0);
        EXPECT_FALSE(FileExists(JoinPath(GetSystemFolder(), "tarvo-linked.txt")));
        EXPECT_FALSE(DirectoryExists(JoinPath(GetSystemFolder(), "Vendor")));
        ExpectMachineAsBefore(before, places);
    }
}

// The other folders the engine writes into that someone else may have made: a
// level of the Start menu folder, a HotSync user's install queue. A link from
// one into the Windows folder is refused before anything is put there.
TEST_F(PlantedLinks, ALinkIntoWindowsInPlaceOfAnotherFolderIsRefused) {
    const std::string vendorMenu = JoinPath(GetProgramsFolder(), "Tarvo Linked Vendor");
    struct {
        const char* name;
        std::string file;  // as the refusal names it
        std::string settings;
    } const cases[] = {
        {"Start menu folder", "Linked App.lnk",
         "<shortCutDefaults><defaultShortCutPath>Tarvo Linked Vendor\\Tools</defaultShortCutPath>"
         "</shortCutDefaults><installationFile><fileName>app.txt</fileName><destination>" +
             kTarget + "</destination><shortCut><description>Linked App</description></shortCut></installationFile>"},
        {"install queue", "app.prc",
         "<installationFile><fileName>app.txt</fileName><destination>" + kTarget +
             "</destination></installationFile>"
             "<installationFile><fileName>app.prc</fileName><destination>$PALM_DEVICE</destination>"
             "</installationFile>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standin::TStandInSetup palm;
        palm.Users = {{"Alice"}};
        standin::InstallStandIn(palm);
        const bool menu = c.file == "Linked App.lnk";
        const std::string linked = menu ? vendorMenu : standin::InstallQueueDirectory("Alice");
        RemoveTree(linked);
        Plant(linked, GetWindowsFolder());
        const TSnapshotPlaces places{
            {kTarget}, {GetWindowsFolder(), GetSystemFolder(), GetProgramsFolder()}, InstallationKeys()};
        const TMachineSnapshot before = TakeMachineSnapshot(places);
        TProductFolder product;
        product.Write("app.txt", "the product's app.txt");
        product.Write("app.prc", "the product's handheld file");
        product.Settings(std::string("<productName>") + kProduct + "</productName><silentMode>true</silentMode>" +
                         c.settings);

        const TRun install = Install(product);

        EXPECT_EQ(install.boxes.size(), 1u) << install.Texts();
        const std::string text = install.Texts();
        EXPECT_NE(text.find("Unable to install " + c.file + " to "), std::string::npos) << text;
        EXPECT_NE(text.find(":\nThis folder is a link into the Windows folder."), std::string::npos) << text;
        EXPECT_NE(install.exitCode, 0);
        ExpectMachineAsBefore(before, places);
        ASSERT_TRUE(RemoveLinks(links_));
        links_.clear();
        standin::RemoveStandIn();
    }
}

}  // namespace
}  // namespace tarvo::test
