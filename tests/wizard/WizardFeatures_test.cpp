// The feature page without a window: the tree, its popups, the user change and
// what Next stores for each installer user.
#include <gtest/gtest.h>

#include "PalmSetup.h"
#include "engine/TarvoTypes.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {
namespace {

using P = TWizardPage;
using Lines = std::vector<std::string>;

// One row for AddFile. Group 0 marks a file that belongs to no group. The defaults describe a file
// that stays off cards and is installed by default, so a row spells out the flags that differ.
struct TFileEntry {
    const char* name;
    const char* destination;
    int16_t group;
    bool cardInstallable = false;
    bool forceCard = false;
    bool installByDefault = true;
};

class WizardFeatures : public testing::Test {
protected:
    WizardFeatures() {
        form_.Installer = &engine_;
        form_.Host = &host_;
        engine_.Settings.productName = "Tides";
        engine_.Run.ProgramPath = product_.path() + "Tarvo.exe";
    }
    void AddGroup(int16_t id, const std::string& description, bool installByDefault = true) {
        auto group = std::make_unique<TFileGroup>();
        group->id = id;
        group->description = description;
        group->installByDefault = installByDefault;
        engine_.Settings.FileGroups.push_back(std::move(group));
    }
    void AddFile(const TFileEntry& entry) {
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = entry.name;
        file->fileDescription = std::string("About ") + entry.name;
        file->destination = entry.destination;
        file->fileGroup = entry.group;
        file->ungrouped = entry.group == 0;
        file->cardInstallable = entry.cardInstallable;
        file->forceCardInstallation = entry.forceCard;
        file->installByDefault = entry.installByDefault;
        engine_.Settings.InstallerFiles.push_back(std::move(file));
    }
    // Palm Desktop's users, with their cards in Palm Desktop's slot order.
    void UseStandIn(const std::vector<standin::TStandInUser>& users) {
        standin::TStandInSetup setup;
        setup.Users = users;
        standin::InstallStandIn(setup);
        standIn_.installed = true;
        engine_.InitializeLibraries();
    }
    void MakeInstallerUsers(const Lines& names) {
        for (size_t i = 0; i < names.size(); ++i) {
            form_.Plan.InstallerUsers.emplace_back(static_cast<int32_t>(i), names[i]);
            form_.Plan.InstallerUsers.back().InitFileChoices(engine_.Settings.InstallerFiles);
        }
    }
    void ShowFeatures() {
        form_.PageType = P::wpFeatures;
        form_.InitFeaturesPage();
    }
    TTreeNode& Node(size_t group, int child = -1) {
        TTreeNode& node = *form_.tvwFileGroups.Root->Children.at(group);
        return child < 0 ? node : *node.Children.at(static_cast<size_t>(child));
    }
    // Presses the mouse on a node as the window reports it.
    void Press(TTreeNode* node, bool onImage, bool rightButton = false) {
        form_.tvwFileGroups.Selected = node;
        form_.tvwFileGroups.Mouse = {onImage, rightButton};
        form_.tvwFileGroupsMouseDown();
    }
    void ChooseFile(TTreeNode& node, const std::string& caption) {
        Press(&node, true);
        ASSERT_EQ(form_.tvwFileGroups.PopupMenu, &form_.popInstallSelection);
        form_.popInstallSelection.Clicked = Position(form_.popInstallSelection, caption);
        form_.popInstallSelectionClick();
    }
    void ChooseGroup(TTreeNode& node, const std::string& caption) {
        Press(&node, true);
        ASSERT_EQ(form_.tvwFileGroups.PopupMenu, &form_.popInstallGroupSelection);
        form_.popInstallGroupSelection.Clicked = Position(form_.popInstallGroupSelection, caption);
        form_.popInstallGroupSelectionClick();
    }
    static int Position(const TPopupMenu& menu, const std::string& caption) {
        for (size_t i = 0; i < menu.Items.size(); ++i)
            if (menu.Items[i].Caption == caption) return static_cast<int>(i);
        ADD_FAILURE() << "no item " << caption;
        return -1;
    }
    // Every node: indent, text, image, and for file nodes the file and card choice.
    Lines Tree() {
        Lines lines;
        form_.tvwFileGroups.ForEach([&](TTreeNode& node) {
            std::string line = std::string(static_cast<size_t>(node.Level()) * 2, ' ') + node.Text + " " +
                               std::to_string(node.ImageIndex);
            if (node.Data)
                line += " #" + std::to_string(node.Data->FileIndex) + "/" + std::to_string(node.Data->CardChoice);
            lines.push_back(line);
        });
        return lines;
    }
    static Lines Captions(const TPopupMenu& menu, bool enabledOnly = false) {
        Lines captions;
        for (const auto& item : menu.Items)
            if (!item.Separator && (!enabledOnly || item.Enabled)) captions.push_back(item.Caption);
        return captions;
    }
    const TInstallerUser& User(size_t i) { return form_.Plan.InstallerUsers.at(i); }

    // Removed after the engine has let Palm Desktop's libraries go.
    struct TStandInRemoval {
        bool installed = false;
        ~TStandInRemoval() {
            if (installed) standin::RemoveStandIn();
        }
    } standIn_;
    TScratchDirectory product_;
    TScriptedUserInterface ui_;
    TPalmInstaller engine_{ui_};
    TScriptedWizardHost host_;
    TfrmInstallationWizard form_;
};

TEST_F(WizardFeatures, TheTreeShowsGroupsFilesSizesAndTheirStates) {
    // The three sizes show up in the tree as 2048 bytes for Viewer (2 KB), 5 for Maps and 7 for
    // Extras. The other files don't exist on disk and add nothing.
    product_.Write("viewer.prc", std::string(2048, 'v'));
    product_.Write("a.pdb", "12345");
    product_.Write("manual.pdf", "1234567");
    AddGroup(1, "Viewer");
    AddGroup(2, "Maps", false);  // off by default, but all handheld files: image 9
    AddGroup(3, "Empty");
    AddGroup(4, "Extras");
    AddGroup(5, "Vault");  // one forced-card file, and no user has cards
    AddFile({"viewer.prc", "$PALM_DEVICE", 1});
    // The destination is in lower case here, yet Maps still counts as a group of handheld files,
    // so the comparison ignores case.
    AddFile({"a.pdb", "$palm_device", 2, true});
    AddFile({"b.pdb", "$PALM_DEVICE", 2, true, true});
    AddFile({"manual.pdf", "C:\\Docs", 4});
    // This file is off by default inside a group that is on, so it starts with image 3 while
    // manual.pdf beside it starts chosen.
    AddFile({"plugin.prc", "$PALM_DEVICE", 4, false, false, false});
    // A file without a group gets no node but still takes number 5, which is why secret.pdb below
    // shows as #6.
    AddFile({"always.txt", "C:\\Docs", 0});
    AddFile({"secret.pdb", "$PALM_DEVICE", 5, true, true});
    MakeInstallerUsers({"Alice"});
    ShowFeatures();
    // Viewer and Vault hold one file each, so their own lines end in a file number and have no
    // line below them. The two files that must go to a card start with card choice 0, the rest
    // with -1.
    EXPECT_EQ(Tree(),
              (Lines{"Tides -1", "  Viewer (2 KB) 1 #0/-1", "  Maps (5 bytes) 9", "    About a.pdb 3 #1/-1",
                     "    About b.pdb 3 #2/0", "  Empty (0 bytes) 8", "  Extras (7 bytes) 8",
                     "    About manual.pdf 0 #3/-1", "    About plugin.prc 3 #4/-1", "  Vault (0 bytes) 3 #6/0"}));
    EXPECT_TRUE(form_.tvwFileGroups.Root->Expanded);
    EXPECT_FALSE(form_.tvwFileGroups.ShowButtons);  // single-file groups without the details
    EXPECT_EQ(form_.lblTitle.Caption, "Installation Options for Tides");
    EXPECT_EQ(form_.lblQuestion.Caption, "Select the components that you wish to install");
    EXPECT_TRUE(form_.pnlFileGroups.Visible);
    EXPECT_TRUE(form_.btnBack.Enabled);
    // With a single installer user there is nobody to switch to or share the choices with, so both
    // controls stay hidden. With three users they show.
    EXPECT_FALSE(form_.cbxCurrentUser.Visible);
    EXPECT_FALSE(form_.cbxUseForAll.Visible);
    EXPECT_FALSE(form_.cbxUseForAll.Checked);

    // The user change gives every file its default and the groups their files' state;
    // the files of a feature that starts unchosen stay unchosen.
    form_.cbxCurrentUserChange();
    // Just the Maps line differs from the first tree: its image goes from 9 to 3, because both of
    // its files are unchosen.
    EXPECT_EQ(Tree(),
              (Lines{"Tides -1", "  Viewer (2 KB) 1 #0/-1", "  Maps (5 bytes) 3", "    About a.pdb 3 #1/-1",
                     "    About b.pdb 3 #2/0", "  Empty (0 bytes) 8", "  Extras (7 bytes) 8",
                     "    About manual.pdf 0 #3/-1", "    About plugin.prc 3 #4/-1", "  Vault (0 bytes) 3 #6/0"}));

    // The tree is built once: a second showing keeps it.
    ChooseFile(Node(0), "Do Not Install");
    ShowFeatures();
    // There were five groups before the second showing. Building again on top of the old nodes
    // would give ten.
    EXPECT_EQ(form_.tvwFileGroups.Root->Children.size(), 5u);
}

TEST_F(WizardFeatures, TheTotalFollowsTheChoicesOfEveryUser) {
    product_.Write("viewer.prc", std::string(2048, 'v'));
    product_.Write("maps.pdb", std::string(1024, 'm'));
    product_.Write("manual.pdf", std::string(512, 'p'));
    AddGroup(1, "Viewer");
    AddGroup(2, "Manual");
    AddFile({"viewer.prc", "$PALM_DEVICE", 1});
    AddFile({"maps.pdb", "$PALM_DEVICE", 0});
    AddFile({"manual.pdf", "C:\\Docs", 2});
    MakeInstallerUsers({"Alice", "Bob"});
    ShowFeatures();
    // Both users take both handheld files, the manual goes to the desktop once.
    EXPECT_EQ(form_.lblFeatureSpace.Caption, "Space required: 6.5 KB");
    ChooseFile(Node(0), "Do Not Install");  // for Alice and, with the box checked, for Bob
    EXPECT_EQ(form_.lblFeatureSpace.Caption, "Space required: 2.5 KB");
    form_.cbxUseForAll.Checked = false;  // Bob starts with the defaults
    form_.cbxUseForAllClick();
    EXPECT_EQ(form_.lblFeatureSpace.Caption, "Space required: 4.5 KB");
    form_.btnNextClick();  // Alice's choices stored, Bob shown with the defaults
    ASSERT_EQ(form_.cbxCurrentUser.ItemIndex, 1);
    ChooseFile(Node(0), "Do Not Install");
    EXPECT_EQ(form_.lblFeatureSpace.Caption, "Space required: 2.5 KB");
}

TEST_F(WizardFeatures, ExpansionFollowsTheDetailsSettingAndTheNodesShape) {
    AddGroup(1, "Single");
    AddGroup(2, "Pair");
    AddFile({"one.prc", "$PALM_DEVICE", 1});
    AddFile({"two.prc", "$PALM_DEVICE", 2});
    AddFile({"three.prc", "$PALM_DEVICE", 2});
    MakeInstallerUsers({"Alice"});
    struct {
        const char* name;
        bool details;
        bool showButtons, rootExpands, pairExpands;
    } cases[] = {
        {"details shown", true, true, true, true},
        {"details hidden", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.Settings.showFileGroupDetails = c.details;
        // A built tree is kept, so a fresh control is needed for the page to build it again under
        // the new setting. Node pointers taken before this line are dead afterwards.
        form_.tvwFileGroups = TTreeControl{};
        ShowFeatures();
        EXPECT_EQ(form_.tvwFileGroups.ShowButtons, c.showButtons);
        // Starting from false shows that the handler itself allows the root. The second call then
        // starts from true, so the false expected with hidden details also has to come from the
        // handler.
        bool allowed = false;
        form_.tvwFileGroupsExpanding(*form_.tvwFileGroups.Root, allowed);
        EXPECT_EQ(allowed, c.rootExpands);
        form_.tvwFileGroupsExpanding(Node(1), allowed);
        EXPECT_EQ(allowed, c.pairExpands);
    }
    // A node whose one child has none of its own never expands.
    engine_.Settings.showFileGroupDetails = true;
    // The node is made by hand and not listed among the root's children. The details setting is on
    // again and allowed starts as true, so the refusal comes from the node's shape alone.
    TTreeNode node;
    node.Parent = form_.tvwFileGroups.Root.get();
    node.AddChild("only");
    bool allowed = true;
    form_.tvwFileGroupsExpanding(node, allowed);
    EXPECT_FALSE(allowed);
    // Selection never changes a node's picture.
    Node(1).SelectedIndex = -1;
    form_.tvwFileGroupsGetSelectedIndex(Node(1));
    EXPECT_EQ(Node(1).SelectedIndex, Node(1).ImageIndex);
}

TEST_F(WizardFeatures, TheMousePicksTheMenuThatFitsTheNodeAndEnablesItsItems) {
    AddGroup(1, "Maps");
    AddGroup(2, "Empty");
    AddGroup(3, "Mixed");
    AddFile({"a.pdb", "$PALM_DEVICE", 1, true});
    AddFile({"b.pdb", "$PALM_DEVICE", 1, true, true});
    AddFile({"doc.pdf", "C:\\Docs", 3});
    AddFile({"c.prc", "$PALM_DEVICE", 3});
    UseStandIn({{"Alice", 0, "", {{"Card"}}}});
    MakeInstallerUsers({"Alice"});
    ShowFeatures();
    auto* file = &form_.popInstallSelection;
    auto* group = &form_.popInstallGroupSelection;
    // The rows hold raw node pointers, so they are set up after ShowFeatures, and the tree must
    // not be rebuilt while the loop runs. A null menu goes with TPopupPlace::None and means that
    // no popup opens.
    struct {
        const char* name;
        TTreeNode* node;
        bool onImage, right;
        TPopupMenu* menu;
        TPopupPlace place;
        Lines enabled;  // of the menu that opens
    } cases[] = {
        {"root", form_.tvwFileGroups.Root.get(), true, true, nullptr, TPopupPlace::None, {}},
        {"empty space", nullptr, false, true, nullptr, TPopupPlace::None, {}},
        {"a card-installable handheld file",
         &Node(0, 0),
         true,
         false,
         file,
         TPopupPlace::AtImage,
         {"Install To Palm", "Card", "Do Not Install"}},
        {"a file that must go to a card",
         &Node(0, 1),
         true,
         false,
         file,
         TPopupPlace::AtImage,
         {"Card", "Do Not Install"}},
        {"a desktop file, right click on its text",
         &Node(2, 0),
         false,
         true,
         file,
         TPopupPlace::AtPointer,
         {"Install", "Do Not Install"}},
        {"a handheld file that stays off cards",
         &Node(2, 1),
         true,
         false,
         file,
         TPopupPlace::AtImage,
         {"Install To Palm", "Do Not Install"}},
        {"a group of card-installable handheld files",
         &Node(0),
         true,
         false,
         group,
         TPopupPlace::AtImage,
         {"Install all files To Palm", "Install all to Card", "Do Not Install"}},
        {"a group without files",
         &Node(1),
         true,
         false,
         group,
         TPopupPlace::AtImage,
         {"Install all files To Palm", "Install all to Card", "Do Not Install"}},
        {"a mixed group", &Node(2), true, false, group, TPopupPlace::AtImage, {"Install all files", "Do Not Install"}},
        {"a left click on a group's text", &Node(2), false, false, nullptr, TPopupPlace::None, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one form, so a menu left from the row before must be cleared. The last
        // row checks this: it follows a row that opened the group popup and expects none.
        Press(c.node, c.onImage, c.right);
        EXPECT_EQ(form_.tvwFileGroups.PopupMenu, c.menu);
        EXPECT_EQ(form_.tvwFileGroups.PopupPlace, c.place);
        if (c.menu) {
            EXPECT_EQ(Captions(*c.menu, true), c.enabled);
        }
    }
    // The keyboard opens the selected node's menu at its picture.
    form_.tvwFileGroups.Selected = &Node(0, 0);
    form_.tvwFileGroupsContextKey();
    EXPECT_EQ(form_.tvwFileGroups.PopupMenu, file);
    EXPECT_EQ(form_.tvwFileGroups.PopupPlace, TPopupPlace::AtImage);
}

TEST_F(WizardFeatures, ThePopupsListTheCardsInPalmDesktopsOrderAndTheChoiceNamesThatCard) {
    // Palm Desktop lists c, b, a: ListCardSlots answers a, b, c and the popups reverse it.
    AddGroup(1, "Maps");
    AddGroup(2, "Atlas");
    AddFile({"a.pdb", "$PALM_DEVICE", 1, true});
    AddFile({"b.pdb", "$PALM_DEVICE", 1, true});
    AddFile({"atlas.pdb", "$PALM_DEVICE", 2, true});
    // The card of the type that isn't offered takes up no number, so c is 0, b is 1 and a is 2,
    // not 3.
    UseStandIn({{"Alice", 0, "", {{"c"}, {"hidden", 0, standin::kMediaTypeNotOffered}, {"b"}, {"a"}}}});
    MakeInstallerUsers({"Alice"});
    Lines listed;
    engine_.Palm.ListCardSlots(0, listed);
    ASSERT_EQ(listed, (Lines{"a", "b", "c"}));
    ShowFeatures();
    // This list includes disabled items, so both the plain Install and the Install To Palm entries
    // appear, whatever the file's destination.
    EXPECT_EQ(Captions(form_.popInstallSelection),
              (Lines{"Install", "Install To Palm", "c", "b", "a", "Do Not Install"}));
    EXPECT_EQ(Captions(form_.popInstallGroupSelection),
              (Lines{"Install all files", "Install all files To Palm", "Install all to c", "Install all to b",
                     "Install all to a", "Do Not Install"}));

    struct {
        const char* card;
        int32_t choice;
    } cases[] = {{"c", 0}, {"b", 1}, {"a", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        // Atlas has a single file, so its group node opens the file popup and carries the file's
        // data itself.
        ChooseFile(Node(1), c.card);
        EXPECT_EQ(Node(1).ImageIndex, 2);
        EXPECT_EQ(Node(1).Data->CardChoice, c.choice);
        // The card the popup named is the card that receives the file.
        const uint32_t slot = engine_.Palm.CardSlotAt(0, static_cast<int16_t>(c.choice));
        EXPECT_EQ(engine_.Palm.SlotDisplayName(0, slot), c.card);
    }

    // A group's choice goes down to its files: both get image 2 and card choice 1, b's place in
    // the popup, and the group itself gets image 10. Tree()[0] is the root, so the Maps lines are
    // 1 to 3 and Atlas is 4.
    ChooseGroup(Node(0), "Install all to b");
    EXPECT_EQ(Tree()[1], "  Maps (0 bytes) 10");
    EXPECT_EQ(Tree()[2], "    About a.pdb 2 #0/1");
    EXPECT_EQ(Tree()[3], "    About b.pdb 2 #1/1");
    ChooseGroup(Node(0), "Install all files To Palm");
    EXPECT_EQ(Tree()[1], "  Maps (0 bytes) 9");
    // Sending the group to the handheld also takes back the card, so the choice returns from 1 to
    // -1.
    EXPECT_EQ(Tree()[2], "    About a.pdb 1 #0/-1");
    ChooseGroup(Node(0), "Do Not Install");
    EXPECT_EQ(Tree()[1], "  Maps (0 bytes) 3");
    EXPECT_EQ(Tree()[3], "    About b.pdb 3 #1/-1");
    ChooseFile(Node(1), "Install To Palm");
    EXPECT_EQ(Tree()[4], "  Atlas (0 bytes) 1 #2/-1");
}

TEST_F(WizardFeatures, AGroupWithoutFilesOnlyChangesItsOwnPicture) {
    AddGroup(1, "Empty");
    MakeInstallerUsers({"Alice"});
    ShowFeatures();
    // There are no files to pass the choice to and the node has no Data, so the handlers have to
    // cope with both. Just the image moves, to 9 and then to 3.
    ChooseGroup(Node(0), "Install all files To Palm");
    EXPECT_EQ(Tree(), (Lines{"Tides -1", "  Empty (0 bytes) 9"}));
    ChooseGroup(Node(0), "Do Not Install");
    EXPECT_EQ(Tree(), (Lines{"Tides -1", "  Empty (0 bytes) 3"}));
}

TEST_F(WizardFeatures, TheUserChangeReplacesTheCardsAndTheDefaults) {
    AddGroup(1, "Vault");
    AddGroup(2, "Maps");
    AddFile({"secret.pdb", "$PALM_DEVICE", 1, true, true});
    AddFile({"a.pdb", "$PALM_DEVICE", 2, true});
    AddFile({"b.pdb", "$PALM_DEVICE", 2, true});
    AddGroup(3, "Extras", false);
    AddFile({"x.txt", "C:\\Docs", 3});
    // Bob has no cards, and the last value in Carol's entry makes reading her cards fail.
    // ShowFeatures reads the first user's cards, so the page still opens.
    UseStandIn({{"Alice", 0, "", {{"SD"}, {"CF"}}}, {"Bob"}, {"Carol", 0, "", {{"XD"}}, true}});
    MakeInstallerUsers({"Alice", "Bob", "Carol"});
    ShowFeatures();
    EXPECT_EQ(form_.cbxCurrentUser.Items, (Lines{"Alice", "Bob", "Carol"}));
    EXPECT_TRUE(form_.cbxUseForAll.Visible && form_.cbxUseForAll.Checked);
    EXPECT_EQ(Captions(form_.popInstallSelection), (Lines{"Install", "Install To Palm", "SD", "CF", "Do Not Install"}));
    ChooseFile(Node(1, 0), "CF");
    EXPECT_EQ(Tree()[2], "  Maps (0 bytes) 9");  // the group keeps showing its old state until the user changes

    // Setting ItemIndex doesn't run the handler here, so the test calls it itself, index first.
    form_.cbxCurrentUser.ItemIndex = 1;
    form_.cbxCurrentUserChange();
    EXPECT_EQ(Captions(form_.popInstallSelection), (Lines{"Install", "Install To Palm", "Do Not Install"}));
    EXPECT_EQ(Captions(form_.popInstallGroupSelection),
              (Lines{"Install all files", "Install all files To Palm", "Do Not Install"}));
    // Bob has no card for the file that must go to one.
    // A feature that starts unchosen does so for him too.
    EXPECT_EQ(Tree(), (Lines{"Tides -1", "  Vault (0 bytes) 3 #0/0", "  Maps (0 bytes) 9", "    About a.pdb 1 #1/-1",
                             "    About b.pdb 1 #2/-1", "  Extras (0 bytes) 3 #3/-1"}));

    // Carol's card information cannot be read: the change fails and leaves no card of another user.
    form_.cbxCurrentUser.ItemIndex = 0;
    form_.cbxCurrentUserChange();
    form_.cbxCurrentUser.ItemIndex = 2;
    EXPECT_THROW(form_.cbxCurrentUserChange(), EConduitRegistryError);
    EXPECT_EQ(Captions(form_.popInstallSelection), (Lines{"Install", "Install To Palm", "Do Not Install"}));
}

// Three users: Alice with an SD card, Bob without cards, Carol with the given cards.
class FeatureChoices : public WizardFeatures {
protected:
    // The files are numbered readme.txt 0, maps.pdb 1 and guide.pdf 2, the order of the values in
    // Targets and Cards. The first has no node, so Node(0, 0) is maps.pdb and Node(0, 1) is
    // guide.pdf. Alice's cards are Backup at 0 and SD Card at 1.
    void SetUpUsers(const std::vector<standin::TStandInCard>& carolsCards) {
        AddFile({"readme.txt", "C:\\Docs", 0});
        AddGroup(1, "Maps");
        AddFile({"maps.pdb", "$PALM_DEVICE", 1, true});
        AddFile({"guide.pdf", "C:\\Docs", 1});
        UseStandIn({{"Alice", 0, "", {{"Backup"}, {"SD Card"}}}, {"Bob"}, {"Carol", 0, "", carolsCards}});
        MakeInstallerUsers({"Alice", "Bob", "Carol"});
        ShowFeatures();
    }
    // True means that the wizard may leave the page. False means that it stays, either because the
    // question was answered with No or because another user's choices come next.
    bool Next() {
        form_.PageType = P::wpFeatures;
        return form_.ValidatePage();
    }
    // One value per file: 1 for a file to be installed, -1 for one that is not. In Cards, -1 means
    // no card and other values are positions in that user's own popup. Both return copies, so a
    // result doesn't change with later steps.
    std::vector<int16_t> Targets(size_t user) { return User(user).FileTargets; }
    std::vector<int16_t> Cards(size_t user) { return User(user).CardChoices; }
};

TEST_F(FeatureChoices, WithoutCardChoicesTheFirstUsersChoicesGoToEveryoneUnasked) {
    SetUpUsers({{"SD Card"}});
    // Dropping guide.pdf, file 2, gives 1, 1, -1 for all three users. No file goes to a card, so
    // nobody's cards need comparing and no question comes up.
    ChooseFile(Node(0, 1), "Do Not Install");
    EXPECT_TRUE(Next());
    EXPECT_TRUE(ui_.boxes.empty());
    for (size_t user = 0; user < 3; ++user) {
        SCOPED_TRACE(user);
        EXPECT_EQ(Targets(user), (std::vector<int16_t>{1, 1, -1}));
        EXPECT_EQ(Cards(user), (std::vector<int16_t>{-1, -1, -1}));
    }
}

const char kNoCards[] =
    "Not all users selected for installation have installable expansion cards.\n\nDo you want Vorlane Tarvo "
    "Wizard to install directly to the Palm\ndevice for those users?";
const char kNoCardsNoMatch[] =
    "Not all users selected for installation have installable expansion cards\nand not all selected expansion "
    "cards are available for all users with\nexpansion cards.\n\nDo you want Vorlane Tarvo Wizard to install "
    "directly to the Palm\ndevice, or the first installable expansion card, for those users?";

// Alice sends the maps to her SD card, Bob has no card, and Yes is the answer.
TEST_F(FeatureChoices, ACardChoiceAsksAboutAUserWithoutCards) {
    // Carol's card is spelled in lower case with a trailing blank and still counts as a match for
    // SD Card, so the question speaks of missing cards alone.
    SetUpUsers({{"sd card "}, {"CF"}});  // Carol's popup lists the card first, Alice's second
    ChooseFile(Node(0, 0), "SD Card");
    // The answer has to be in place before Next, because the question is asked and answered within
    // that call.
    ui_.answers = {IDYES};
    EXPECT_TRUE(Next());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, kNoCards);
    EXPECT_EQ(ui_.boxes[0].caption, "Vorlane Tarvo Wizard ");
    EXPECT_EQ(ui_.boxes[0].flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    // Alice's SD Card is at 1 in her popup and Carol's is at 0 in hers. Copying Alice's number
    // unchanged would point past the end of Carol's list, so the card is looked up again by name.
    EXPECT_EQ(Cards(0), (std::vector<int16_t>{-1, 1, -1}));
    EXPECT_EQ(Cards(1), (std::vector<int16_t>{-1, -1, -1}));  // Bob: onto the handheld
    EXPECT_EQ(Targets(1), (std::vector<int16_t>{1, 1, 1}));
    // Carol keeps the card of that name, at her own place of it.
    EXPECT_EQ(Cards(2), (std::vector<int16_t>{-1, 0, -1}));
    EXPECT_EQ(engine_.Palm.SlotDisplayName(2, engine_.Palm.CardSlotAt(2, 0)), "sd card ");
}

TEST_F(FeatureChoices, ACardChoiceAsksAboutUsersWithoutCardsAndWithOtherCards) {
    // Carol has a Backup card just as Alice does, but Alice chose SD Card. The chosen card is what
    // has to match, so Carol counts as a user without it and gets her first card, CF.
    SetUpUsers({{"CF"}, {"Backup"}});
    ChooseFile(Node(0, 0), "SD Card");
    ui_.answers = {IDYES};
    EXPECT_TRUE(Next());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, kNoCardsNoMatch);
    EXPECT_EQ(ui_.boxes[0].caption, "Vorlane Tarvo Wizard");
    EXPECT_EQ(Cards(1), (std::vector<int16_t>{-1, -1, -1}));
    EXPECT_EQ(Cards(2), (std::vector<int16_t>{-1, 0, -1}));  // Carol's first card
    EXPECT_EQ(Targets(2), (std::vector<int16_t>{1, 1, 1}));
}

TEST_F(FeatureChoices, CardsOfOtherNamesAskAboutTheFirstCard) {
    SetUpUsers({{"CF"}});
    form_.Plan.InstallerUsers.erase(form_.Plan.InstallerUsers.begin() + 1);  // without Bob
    ShowFeatures();
    ChooseFile(Node(0, 0), "Backup");
    ui_.answers = {IDYES};
    EXPECT_TRUE(Next());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text,
              "Not all users selected for installation have a matching expansion card.\n\nDo you want Vorlane Tarvo "
              "Wizard to install directly to the first\ninstallable expansion card for those users?");
    EXPECT_EQ(ui_.boxes[0].caption, "Vorlane Tarvo Wizard");
    EXPECT_EQ(Cards(1), (std::vector<int16_t>{-1, 0, -1}));
}

TEST_F(FeatureChoices, NoStepsThroughTheUsersAndBackStoresTheSecondPass) {
    SetUpUsers({{"SD Card"}});
    ChooseFile(Node(0, 0), "SD Card");
    ui_.answers = {IDNO};
    EXPECT_FALSE(Next());
    EXPECT_FALSE(form_.cbxUseForAll.Checked);
    EXPECT_EQ(form_.cbxCurrentUser.ItemIndex, 0);
    // Bob still has what InitFileChoices gave him: the file without a group is on and the grouped
    // files are off. Answering No must not store Alice's choices for him.
    EXPECT_EQ(Targets(1), (std::vector<int16_t>{1, -1, -1}));  // Bob untouched

    // Next now stores Alice and shows Bob with his own defaults.
    EXPECT_FALSE(Next());
    EXPECT_EQ(form_.cbxCurrentUser.ItemIndex, 1);
    EXPECT_EQ(Node(0, 0).ImageIndex, 1);
    EXPECT_EQ(Cards(0), (std::vector<int16_t>{-1, 1, -1}));

    // Back to Alice; on the second pass she drops the maps.
    form_.btnBackClick();
    EXPECT_EQ(form_.PageType, P::wpFeatures);
    EXPECT_EQ(form_.cbxCurrentUser.ItemIndex, 0);
    ChooseFile(Node(0, 0), "Do Not Install");
    EXPECT_FALSE(Next());
    // The second pass replaces what the first one stored, so maps.pdb turns from 1 to -1 for
    // Alice.
    EXPECT_EQ(Targets(0), (std::vector<int16_t>{1, -1, 1}));
    EXPECT_FALSE(Next());  // Bob stored, Carol shown
    EXPECT_EQ(form_.cbxCurrentUser.ItemIndex, 2);
    // Carol is the last user, so storing her choices finally lets the wizard go on.
    EXPECT_TRUE(Next());
    EXPECT_EQ(Targets(1), (std::vector<int16_t>{1, 1, 1}));
    EXPECT_EQ(Targets(2), (std::vector<int16_t>{1, 1, 1}));
    // The one box is the question answered with No. Once each user is asked separately there is
    // nothing to share, so it doesn't come up again.
    EXPECT_EQ(ui_.boxes.size(), 1u);
}

TEST_F(WizardFeatures, WithoutInstallerUsersThePageIsSkippedAndStoresNothing) {
    AddGroup(1, "Maps");
    AddFile({"maps.pdb", "$PALM_DEVICE", 1});
    form_.PageType = P::wpUsers;
    EXPECT_EQ(form_.NextPage(), P::wpProgress);
    // Should the page show all the same, it stays usable and lets Next on.
    ShowFeatures();
    EXPECT_EQ(Tree(), (Lines{"Tides -1", "  Maps (0 bytes) 1 #0/-1"}));
    Press(&Node(0), true);
    EXPECT_TRUE(form_.ValidatePage());
    EXPECT_TRUE(form_.Plan.InstallerUsers.empty());
}

}  // namespace
}  // namespace tarvo::test
