// Three HotSync users, two of them with expansion cards of different names: a
// person chooses cards on the feature page for the first user and lets the
// other users take those choices. Tarvo.exe runs for real; the stand-in Palm
// Desktop's queues and the uninstall document are read afterwards.
#include <gtest/gtest.h>

#include "PalmSetup.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "support/DialogDriver.h"
#include "support/TestSupport.h"
#include "support/WizardDriver.h"
#include "wizard/FeatureTree.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

const std::string kProduct = "Card Trip";
const std::string kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + kProduct;
const std::string kTarget = "C:\\Tarvo CardTrip";
constexpr uint32_t kFirstCard = standin::kFirstSlotRef, kSecondCard = standin::kFirstSlotRef + 1;

std::string CardFile(const std::string& name, int group = 0) {
    return "<installationFile><fileName>" + name +
           "</fileName><destination>$PALM_DEVICE</destination>"
           "<cardInstallable>true</cardInstallable><fileDescription>" +
           name + "</fileDescription>" + (group ? "<fileGroup>" + std::to_string(group) + "</fileGroup>" : "") +
           "</installationFile>";
}

const std::string kSettings =
    "<s><productName>" + kProduct +
    "</productName><showFileGroupDetails>true</showFileGroupDetails>"
    "<defaultPCInstallationPath>" +
    kTarget +
    "</defaultPCInstallationPath>"
    "<installationFile><fileName>tips.prc</fileName><destination>$PALM_DEVICE</destination>"
    "<fileDescription>tips.prc</fileDescription></installationFile>" +
    "<fileGroup><id>2</id><description>Maps</description></fileGroup>" + CardFile("maps.pdb", 2) +
    "<fileGroup><id>1</id><description>Fish</description></fileGroup>" + CardFile("fish.pdb", 1) +
    CardFile("species.pdb", 1) +
    "<installationFile><fileName>viewer.txt</fileName><destination>$USERINSTALLDIR</destination>"
    "</installationFile></s>";

// The places of the popups' items for a user with the cards SD Card and Backup.
constexpr int kFileToSecondCard = 3;  // Install, Install To Palm, SD Card, Backup, Do Not Install
constexpr int kGroupToFirstCard = 2;  // Install all files, ... To Palm, ... to SD Card, ... to Backup, Do Not Install

class CardChoices : public testing::Test {
protected:
    void SetUp() override {
        standin::TStandInSetup setup;
        setup.Users = {{"Alice", 0, "", {{"SD Card"}, {"Backup"}}}, {"Bob"}, {"Carol", 0, "", {{"Memory Stick"}}}};
        standin::InstallStandIn(setup);
        ASSERT_TRUE(
            CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), (product_.path() + "Tarvo.exe").c_str(), FALSE));
        for (const char* name : {"tips.prc", "maps.pdb", "fish.pdb", "species.pdb", "viewer.txt"})
            product_.Write(name, std::string("contents of ") + name);
        product_.Write("settings.xml", kSettings);
    }
    void TearDown() override {
        standin::RemoveStandIn();
        RemoveTree(kTarget);
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, kUninstallKey);
        DeleteFileA((GetSystemFolder() + "\\Tarvo.exe").c_str());
        DeleteFileA(Document().c_str());
        TRegistryKey shared;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, KEY_SET_VALUE, shared.receive()) == ERROR_SUCCESS)
            RegDeleteValueA(shared.get(), (GetSystemFolder() + "\\Tarvo.exe").c_str());
    }
    static std::string Document() { return GetSystemFolder() + "\\" + kProduct + ".un0"; }
    // Next until the feature page shows.
    static void NextToTheFeaturePage(const TWizardDriver& wizard) {
        for (int step = 0; step < 6 && !wizard.Visible(idPnlFileGroups); ++step) {
            const std::string title = wizard.Text(idLblTitle) + wizard.Text(idLblIntroTitle);
            wizard.Click(idBtnNext);
            TWizardDriver::WaitUntil([&] {
                return wizard.Text(idLblTitle) + wizard.Text(idLblIntroTitle) != title ||
                       wizard.Visible(idPnlFileGroups);
            });
        }
    }
    // Opens the popup of the node whose text starts so and chooses the item at that place.
    static void Choose(const TWizardDriver& wizard, const std::string& node, int place) {
        const auto found = wizard.TreeNodeStartingWith(idTvwFileGroups, node);
        std::string shown;
        for (const auto& n : wizard.TreeNodes(idTvwFileGroups)) shown += "[" + n.Text + "]";
        ASSERT_TRUE(found) << node << " among " << shown;
        wizard.OpenPopupOf(idTvwFileGroups, found->Handle);
        const auto popup = wizard.WaitForPopup();
        ASSERT_TRUE(popup) << "no popup for " << node;
        wizard.ChoosePopupItem(*popup, place);
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return !IsWindowVisible(popup->Window); }));
    }
    static int ImageOf(const TWizardDriver& wizard, const std::string& node) {
        const auto found = wizard.TreeNodeStartingWith(idTvwFileGroups, node);
        return found ? found->Image : -2;
    }

    TScratchDirectory product_;
};

TEST_F(CardChoices, TheFirstUsersCardsReachEveryUserWithTheFallbacksForOtherCards) {
    TProgramUnderTest program("\"" + product_.path() + "Tarvo.exe\"", product_.path());
    ASSERT_TRUE(program.started());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    NextToTheFeaturePage(wizard);
    ASSERT_TRUE(wizard.Visible(idPnlFileGroups)) << "now: " << wizard.Text(idLblTitle);
    EXPECT_EQ(wizard.Text(idCbxCurrentUser), "Alice");
    EXPECT_TRUE(wizard.Checked(idCbxUseForAll));

    Choose(wizard, "Maps", kFileToSecondCard);  // a group of one file shows as its file
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return ImageOf(wizard, "Maps") == imgCard; }));
    Choose(wizard, "Fish", kGroupToFirstCard);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return ImageOf(wizard, "fish.pdb") == imgCard; }));
    EXPECT_EQ(ImageOf(wizard, "species.pdb"), imgCard);

    wizard.Click(idBtnNext);
    // Bob has no card, and Carol's card has neither name.
    auto box = program.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Vorlane Tarvo Wizard");
    EXPECT_EQ(box->text,
              "Not all users selected for installation have installable expansion cards\nand not all selected "
              "expansion cards are available for all users with\nexpansion cards.\n\nDo you want Vorlane Tarvo "
              "Wizard to install directly to the Palm\ndevice, or the first installable expansion card, for those "
              "users?");
    EXPECT_EQ(box->buttons, (std::vector<std::string>{"&Yes", "&No"}));
    program.Press("&Yes");

    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Installation Complete.", 30000));
    wizard.Click(idBtnNext);
    ASSERT_EQ(program.WaitForExit(), 0);

    struct {
        const char* user;
        const char* file;
        std::string queue;
    } expected[] = {
        {"Alice", "tips.prc", standin::InstallQueueDirectory("Alice")},
        {"Alice", "maps.pdb", standin::CardQueueDirectory("Alice", kSecondCard)},
        {"Alice", "fish.pdb", standin::CardQueueDirectory("Alice", kFirstCard)},
        {"Alice", "species.pdb", standin::CardQueueDirectory("Alice", kFirstCard)},
        {"Bob", "tips.prc", standin::InstallQueueDirectory("Bob")},
        {"Bob", "maps.pdb", standin::InstallQueueDirectory("Bob")},
        {"Bob", "fish.pdb", standin::InstallQueueDirectory("Bob")},
        {"Bob", "species.pdb", standin::InstallQueueDirectory("Bob")},
        {"Carol", "tips.prc", standin::InstallQueueDirectory("Carol")},
        {"Carol", "maps.pdb", standin::CardQueueDirectory("Carol", kFirstCard)},
        {"Carol", "fish.pdb", standin::CardQueueDirectory("Carol", kFirstCard)},
        {"Carol", "species.pdb", standin::CardQueueDirectory("Carol", kFirstCard)},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(std::string(e.user) + " " + e.file);
        EXPECT_EQ(ReadFile(e.queue + "\\" + e.file), std::string("contents of ") + e.file);
    }
    // Each file arrives once per user: nothing also in the other queue.
    EXPECT_FALSE(FileExists(standin::InstallQueueDirectory("Alice") + "\\maps.pdb"));
    EXPECT_FALSE(FileExists(standin::CardQueueDirectory("Alice", kFirstCard) + "\\maps.pdb"));
    EXPECT_FALSE(FileExists(standin::InstallQueueDirectory("Carol") + "\\fish.pdb"));

    // The document holds the desktop file and every queued file, so that a removal
    // before the next HotSync takes them out of the queues again.
    const auto bytes = ReadFile(Document());
    ASSERT_GT(bytes.size(), 2u);
    const std::string document =
        FromWide(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2));
    EXPECT_NE(document.find(kTarget + "\\viewer.txt"), std::string::npos) << document;
    for (const auto& e : expected)
        EXPECT_NE(document.find("\"" + e.queue + "\\" + e.file + "\""), std::string::npos) << e.queue << e.file;
}

}  // namespace
}  // namespace tarvo::test
