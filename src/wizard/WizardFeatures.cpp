// The feature page: which grouped files each installer user gets, and where.
#include <algorithm>
#include <optional>

#include "base/TextUtils.h"
#include "base/FileSizeText.h"
#include "engine/TarvoTypes.h"
#include "wizard/FeatureCards.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// Lets SetGroupImagesFromFiles tell a mix of handheld and card files from a mix that involves
// neither.
bool IsDeviceState(int image) { return image == imgHandheld || image == imgCard; }

// A group node shows its state 0 to 2 in the group form.
int GroupForm(int image) { return image < imgNotInstalled ? image + imgGroupForm : image; }

// A handheld file that must go to a card has nowhere to go for a user without cards.
int ForcedCardState(bool noCards) { return noCards ? imgNotInstalled : imgCard; }

// The tests run from strongest to weakest: a file not installed by default stays off whatever its
// kind, a desktop file ignores cards, and only a handheld file can be forced to a card. Such a
// forced file starts as not installed when the user has no cards.
int DefaultFileState(const TPalmInstallerFile& file, bool noCards) {
    if (!file.installByDefault) return imgNotInstalled;
    if (!file.IsHandheldFile()) return imgDesktop;
    return file.forceCardInstallation ? ForcedCardState(noCards) : imgHandheld;
}

// A file that must go to a card starts with choice 0, the first card in the popup; -1 means that
// no card is chosen.
TNodeInfo FileNodeInfo(size_t fileIndex, const TPalmInstallerFile& file) {
    return {static_cast<int32_t>(fileIndex), file.forceCardInstallation ? 0 : -1};
}

// The card items are the run from kFirstCardPosition to the next separator. If a separator already
// stands at that position the range is empty and nothing is erased, so a repeated call does no
// harm.
void RemoveCardItems(TPopupMenu& menu) {
    auto& items = menu.Items;
    auto first = items.begin() + std::min<size_t>(kFirstCardPosition, items.size());
    auto end = std::find_if(first, items.end(), [](const TMenuItem& item) { return item.Separator; });
    items.erase(first, end);
}

// The state a node's image shows, group forms as their plain state.
int StateOf(int image) { return image >= imgGroupForm ? image - imgGroupForm : image; }

// Marks the item of the state, and among the card items the one of the card.
void MarkChoice(TPopupMenu& menu, int state, int32_t cardChoice) {
    for (size_t i = 0; i < menu.Items.size(); ++i) {
        TMenuItem& item = menu.Items[i];
        const bool ofState = !item.Separator && item.ImageIndex - kMenuImageOffset == state;
        const bool ofCard = static_cast<int32_t>(i) - kFirstCardPosition == cardChoice;
        item.Checked = ofState && (state != imgCard || ofCard);
    }
}

// A group's card: the one all its files on a card share; -1 when they differ.
int32_t SharedCardChoice(const TTreeNode& group) {
    std::optional<int32_t> shared;
    for (const auto& child : group.Children) {
        if (!child->Data || StateOf(child->ImageIndex) != imgCard) continue;
        if (shared && *shared != child->Data->CardChoice) return -1;
        shared = child->Data->CardChoice;
    }
    return shared.value_or(-1);
}

// Inserting always at the same position pushes earlier cards down, so the card inserted last
// stands first.
void InsertCardItem(TPopupMenu& menu, const std::string& caption) {
    const size_t at = std::min<size_t>(kFirstCardPosition, menu.Items.size());
    menu.Items.insert(menu.Items.begin() + static_cast<std::ptrdiff_t>(at), TMenuItem{"", caption, imgMenuCard});
}

// Looks items up by name because the inserted card items shift the positions of those below them.
// An unknown name changes nothing.
void EnableItem(TPopupMenu& menu, const char* name, bool enabled) {
    for (auto& item : menu.Items)
        if (item.Name == name) item.Enabled = enabled;
}

// Stops at the separator, so that the "Do Not Install" item below it keeps its own state.
void EnableCardItems(TPopupMenu& menu, bool enabled) {
    for (size_t i = kFirstCardPosition; i < menu.Items.size() && !menu.Items[i].Separator; ++i)
        menu.Items[i].Enabled = enabled;
}

// Gives null for no click, a position outside the menu or a separator, so callers need just one
// test.
const TMenuItem* ClickedItem(const TPopupMenu& menu) {
    if (menu.Clicked < 0 || static_cast<size_t>(menu.Clicked) >= menu.Items.size()) return nullptr;
    const TMenuItem& item = menu.Items[static_cast<size_t>(menu.Clicked)];
    return item.Separator ? nullptr : &item;
}

// The file node's card choice for a menu item: the card's place below "Install To Palm".
int32_t CardChoiceOf(const TPopupMenu& menu) {
    // The index is not checked here, so ClickedItem must have returned an item first. A click on
    // the second card, at kFirstCardPosition + 1, gives choice 1.
    const TMenuItem& item = menu.Items[static_cast<size_t>(menu.Clicked)];
    return item.ImageIndex == imgMenuCard ? menu.Clicked - kFirstCardPosition : -1;
}

}  // namespace

// The parent owns the child through a unique_ptr, so the returned reference and the child's Parent
// pointer stay good when Children grows and moves its elements.
TTreeNode& TTreeNode::AddChild(std::string text) {
    Children.push_back(std::make_unique<TTreeNode>());
    TTreeNode& child = *Children.back();
    child.Text = std::move(text);
    child.Parent = this;
    return child;
}

// Visits a node before its children, and does nothing without a root. The visitor must not add or
// remove children of the nodes being walked, as that would upset the running loops.
void TTreeControl::ForEach(const std::function<void(TTreeNode&)>& visit) {
    // Held in a named std::function so that the lambda can call itself.
    const std::function<void(TTreeNode&)> walk = [&](TTreeNode& node) {
        visit(node);
        for (auto& child : node.Children) walk(*child);
    };
    if (Root) walk(*Root);
}

// The item names are keys for EnableItem and TranslateMenus, and the captions are replaced by the
// latter. The order matters as well: card items are placed by position and end at a separator.
TPopupMenu InstallSelectionMenu() {
    return {{{"installToPC", "Install", imgMenuDesktop},
             {"N1", "-", imgNoImage, true, true},
             {"InstallToPalm", "Install To Palm", imgMenuHandheld},
             {"N2", "-", imgNoImage, true, true},
             {"NoInstall", "Do Not Install", imgMenuNotInstalled}}};
}

// Keeps the same layout as the file menu, so that kFirstCardPosition and the card helpers serve
// both.
TPopupMenu GroupInstallSelectionMenu() {
    return {{{"miInstallGroup", "Install all files", imgMenuDesktop},
             {"MenuItem2", "-", imgNoImage, true, true},
             {"miInstallGroupToPalm", "Install all files To Palm", imgMenuHandheld},
             {"MenuItem4", "-", imgNoImage, true, true},
             {"miDoNotInstallGroup", "Do Not Install", imgMenuNotInstalled}}};
}

void TfrmInstallationWizard::InitFeaturesPage() {
    auto& engine = Engine();
    engine.Log.WriteLog("initializing file/group selection");
    ResetPages();
    btnBack.Enabled = true;
    const auto& users = Plan.InstallerUsers;
    cbxCurrentUser.Items.clear();
    for (const auto& user : users) cbxCurrentUser.Items.push_back(ScreenText(user.UserName));
    cbxCurrentUser.ItemIndex = users.empty() ? -1 : 0;
    const bool severalUsers = users.size() >= 2;
    lblCurrentUser.Visible = cbxCurrentUser.Visible = cbxUseForAll.Visible = severalUsers;
    cbxUseForAll.Checked = severalUsers;
    if (!cbxCurrentUser.Items.empty()) cbxCurrentUserChange();
    if (tvwFileGroups.Empty()) BuildFeatureTree(currentCards_);
    ShowFeatureSpace();
    const std::string product = ScreenText(engine.Settings.productName);
    ShowHeader(pnlFileGroups, Tr(TTextId::FeaturesPageTitle, {product}), Tr(TTextId::FeaturesPageDetails));
}

// Matches by name, so it works whether or not card items have been inserted. Those are not in the
// table: cbxCurrentUserChange gives them their captions.
void TfrmInstallationWizard::TranslateMenus() {
    static constexpr struct {
        const char* name;
        TTextId text;
    } kItems[] = {{"installToPC", TTextId::MenuInstall},
                  {"InstallToPalm", TTextId::MenuInstallToPalm},
                  {"NoInstall", TTextId::MenuDoNotInstall},
                  {"miInstallGroup", TTextId::MenuInstallAllFiles},
                  {"miInstallGroupToPalm", TTextId::MenuInstallAllFilesToPalm},
                  {"miDoNotInstallGroup", TTextId::MenuDoNotInstall}};
    for (TPopupMenu* menu : {&popInstallSelection, &popInstallGroupSelection}) {
        for (auto& item : menu->Items) {
            for (const auto& known : kItems)
                if (item.Name == known.name) item.Caption = Tr(known.text);
        }
    }
}

// Replaces the whole tree with one node per file group under a root named after the product.
// Revision goes up here as in the other methods that change the tree's pictures.
void TfrmInstallationWizard::BuildFeatureTree(const std::vector<std::string>& cards) {
    const auto& settings = Engine().Settings;
    tvwFileGroups.Root = std::make_unique<TTreeNode>();
    TTreeNode& root = *tvwFileGroups.Root;
    root.Text = ScreenText(settings.productName);
    for (const auto& group : settings.FileGroups) AddFileGroupNode(root, *group, cards);
    root.Expanded = true;
    ++tvwFileGroups.Revision;
}

// A group with exactly one file gets no child: its own node carries the file's Data and behaves as
// a file node. Any other group has one child per file and no Data itself.
TTreeNode& TfrmInstallationWizard::AddFileGroupNode(TTreeNode& root, const TFileGroup& group,
                                                    const std::vector<std::string>& cards) {
    auto& engine = Engine();
    const auto& settings = engine.Settings;
    const auto& files = settings.InstallerFiles;
    const bool single = settings.CountFilesInGroup(group.id) == 1;
    if (single && !settings.showFileGroupDetails) tvwFileGroups.ShowButtons = false;
    TTreeNode& node = root.AddChild(group.description);
    // The node keeps this picture during the loop, because the children test it for
    // imgNotInstalled to learn whether the group is chosen by default.
    node.ImageIndex = group.installByDefault ? imgGroupForm : imgNotInstalled;
    bool handheldOnly = false, otherFiles = false;
    int64_t bytes = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const TPalmInstallerFile& file = *files[i];
        if (file.fileGroup != group.id) continue;
        // Counts each file of the group, chosen or not, so the size in the caption does not change
        // with the choices.
        bytes += FileSizeOf(engine.Run.ProductFile(file.fileName));
        if (single) {
            node.ImageIndex = !group.installByDefault      ? imgNotInstalled
                              : !file.IsHandheldFile()     ? imgDesktop
                              : file.forceCardInstallation ? ForcedCardState(cards.empty())
                                                           : imgHandheld;
            node.Data = FileNodeInfo(i, file);
            continue;
        }
        TTreeNode& child = node.AddChild(file.fileDescription);
        // A desktop file shows the file's own picture, not the group's.
        child.ImageIndex = node.ImageIndex == imgNotInstalled ? imgNotInstalled : imgDesktop;
        // Replaces the desktop picture set just before, for handheld files of a chosen group.
        if (file.IsHandheldFile() && node.ImageIndex != imgNotInstalled)
            child.ImageIndex = file.forceCardInstallation ? ForcedCardState(cards.empty()) : imgHandheld;
        // Comes last so that the file's own default can switch it off even in a chosen group.
        if (!file.installByDefault) child.ImageIndex = imgNotInstalled;
        child.Data = FileNodeInfo(i, file);
        handheldOnly = handheldOnly || file.IsHandheldFile();
        otherFiles = otherFiles || !file.IsHandheldFile();
    }
    if (!single) {
        if (handheldOnly && !otherFiles) node.ImageIndex = imgHandheld;
        // Must wait until the loop is over, since the group form is a different number from the
        // plain states compared there.
        node.ImageIndex = GroupForm(node.ImageIndex);
    }
    node.Text += " (" + FormatByteCount(bytes) + ")";
    return node;
}

TInstallerUser* TfrmInstallationWizard::CurrentUser() {
    auto& users = Plan.InstallerUsers;
    const int index = cbxCurrentUser.ItemIndex;
    if (index < 0 || static_cast<size_t>(index) >= users.size()) return nullptr;
    return &users[static_cast<size_t>(index)];
}

void TfrmInstallationWizard::cbxCurrentUserChange() {
    RemoveCardItems(popInstallSelection);
    RemoveCardItems(popInstallGroupSelection);
    currentCards_.clear();
    const TInstallerUser* user = CurrentUser();
    if (!user) return;
    // Each card goes to the top of the card items, so the menus list them in reverse.
    currentCards_ = PopupCardNames(Engine().Palm, user->UserIndex);
    for (auto name = currentCards_.rbegin(); name != currentCards_.rend(); ++name) {
        const std::string shown = WithoutAccessKeys(ScreenText(*name));
        InsertCardItem(popInstallSelection, shown);
        InsertCardItem(popInstallGroupSelection, Tr(TTextId::MenuInstallAllToCard, {shown}));
    }
    SetFileDefaults(currentCards_);
    SetGroupImagesFromFiles();
    ++tvwFileGroups.Revision;
    ShowFeatureSpace();
}

// Puts each file node back to its default and so drops what was picked in the tree; choices to be
// kept must have been stored before.
void TfrmInstallationWizard::SetFileDefaults(const std::vector<std::string>& cards) {
    const auto& settings = Engine().Settings;
    const auto& files = settings.InstallerFiles;
    tvwFileGroups.ForEach([&](TTreeNode& node) {
        if (!node.Data) return;
        // The at call throws for an index outside the file list instead of reading past it.
        const TPalmInstallerFile& file = *files.at(static_cast<size_t>(node.Data->FileIndex));
        // A feature the vendor leaves unchosen starts unchosen for every user, as
        // the tree's build shows it for the first one.
        const auto group = std::find_if(settings.FileGroups.begin(), settings.FileGroups.end(),
                                        [&](const auto& g) { return g->id == file.fileGroup; });
        // A file whose group is not in the settings counts as chosen, leaving the decision to its
        // own default.
        const bool groupChosen = group == settings.FileGroups.end() || (*group)->installByDefault;
        node.ImageIndex = groupChosen ? DefaultFileState(file, cards.empty()) : imgNotInstalled;
        // Only the card choice is taken from the result, so the index 0 passed here has no effect
        // and the node keeps its FileIndex.
        node.Data->CardChoice = FileNodeInfo(0, file).CardChoice;
    });
}

// Derives a group's picture from its files, starting with the first one's state. The root and
// nodes without children are passed over, so a node standing for a single file keeps its own
// picture.
void TfrmInstallationWizard::SetGroupImagesFromFiles() {
    tvwFileGroups.ForEach([](TTreeNode& node) {
        if (node.Level() < 1 || !node.HasChildren()) return;
        int image = node.Children.front()->ImageIndex;
        for (const auto& child : node.Children) {
            const int state = child->ImageIndex;
            if (state == image) continue;
            // Two different states, neither on the device, settle the matter: a desktop file
            // beside one not installed shows the group as desktop, and later files cannot change
            // that.
            if (!IsDeviceState(image) && !IsDeviceState(state)) {
                image = imgDesktop;  // a mixed group
                break;
            }
            // A file in the handheld itself outweighs one on a card, in either order: card then
            // handheld switches here, and handheld then card simply stays.
            if (image == imgCard && state == imgHandheld) image = imgHandheld;
        }
        node.ImageIndex = GroupForm(image);
    });
}

// Judges the selected node, not one passed in. No selection or no children gives true, and a child
// without Data does not count against the group.
bool TfrmInstallationWizard::GroupAllOnHandheld() const {
    const TTreeNode* node = tvwFileGroups.Selected;
    if (!node) return true;
    const auto& files = Installer->Settings.InstallerFiles;
    return std::all_of(node->Children.begin(), node->Children.end(), [&](const auto& child) {
        return !child->Data || files.at(static_cast<size_t>(child->Data->FileIndex))->IsHandheldFile();
    });
}

// Stricter than GroupAllOnHandheld: each file must also be allowed on a card, because one click
// sends the whole group there.
bool TfrmInstallationWizard::GroupAllCardInstallable() const {
    const TTreeNode* node = tvwFileGroups.Selected;
    if (!node) return true;
    const auto& files = Installer->Settings.InstallerFiles;
    return std::all_of(node->Children.begin(), node->Children.end(), [&](const auto& child) {
        if (!child->Data) return true;
        const TPalmInstallerFile& file = *files.at(static_cast<size_t>(child->Data->FileIndex));
        return file.IsHandheldFile() && file.cardInstallable;
    });
}

void TfrmInstallationWizard::EnableMenuItems(const TTreeNode& node) {
    if (node.Data) {
        const TPalmInstallerFile& file =
            *Engine().Settings.InstallerFiles.at(static_cast<size_t>(node.Data->FileIndex));
        const bool handheld = file.IsHandheldFile();
        EnableItem(popInstallSelection, "installToPC", !handheld);
        EnableItem(popInstallSelection, "InstallToPalm", handheld && !file.forceCardInstallation);
        EnableCardItems(popInstallSelection, file.cardInstallable);
        EnableItem(popInstallSelection, "NoInstall", true);
        MarkChoice(popInstallSelection, StateOf(node.ImageIndex), node.Data->CardChoice);
        return;
    }
    MarkChoice(popInstallGroupSelection, StateOf(node.ImageIndex), SharedCardChoice(node));
    const bool onHandheld = GroupAllOnHandheld();
    EnableItem(popInstallGroupSelection, "miInstallGroupToPalm", onHandheld);
    EnableItem(popInstallGroupSelection, "miInstallGroup", !onHandheld);
    EnableCardItems(popInstallGroupSelection, GroupAllCardInstallable());
    EnableItem(popInstallGroupSelection, "miDoNotInstallGroup", true);
}

// A file node opens the file menu and every other node below the root the group
// menu, so that the menu always fits the node it acts on.
void TfrmInstallationWizard::OpenPopupFor(TTreeNode& node, TPopupPlace place) {
    EnableMenuItems(node);
    tvwFileGroups.PopupMenu = node.Data ? &popInstallSelection : &popInstallGroupSelection;
    tvwFileGroups.PopupPlace = place;
}

// The popup is cleared first, so that a click on the root, on nothing, or with the left button
// beside the picture opens no menu left from before. That last click still refreshes the item
// states.
void TfrmInstallationWizard::tvwFileGroupsMouseDown() {
    tvwFileGroups.PopupMenu = nullptr;
    tvwFileGroups.PopupPlace = TPopupPlace::None;
    TTreeNode* node = tvwFileGroups.Selected;
    if (!node || node->Level() == 0) return;
    if (tvwFileGroups.Mouse.onImage) {
        OpenPopupFor(*node, TPopupPlace::AtImage);
    } else if (tvwFileGroups.Mouse.rightButton) {
        OpenPopupFor(*node, TPopupPlace::AtPointer);
    } else {
        EnableMenuItems(*node);
    }
}

// Sets the mouse state by hand and takes the mouse's path, so that key and click follow the same
// rules. One flag is enough to open the popup for a node below the root.
void TfrmInstallationWizard::tvwFileGroupsContextKey() {
    tvwFileGroups.Mouse = {true, false};
    tvwFileGroupsMouseDown();
}

void TfrmInstallationWizard::popInstallSelectionClick() {
    TTreeNode* node = tvwFileGroups.Selected;
    const TMenuItem* item = ClickedItem(popInstallSelection);
    if (!node || !item || node->Level() == 0) return;
    if (node->Data) node->Data->CardChoice = CardChoiceOf(popInstallSelection);
    node->ImageIndex = item->ImageIndex - kMenuImageOffset;
    ++tvwFileGroups.Revision;
    ShowFeatureSpace();
}

void TfrmInstallationWizard::popInstallGroupSelectionClick() {
    TTreeNode* node = tvwFileGroups.Selected;
    const TMenuItem* item = ClickedItem(popInstallGroupSelection);
    if (!node || !item || node->Level() == 0) return;
    const int state = item->ImageIndex - kMenuImageOffset;
    node->ImageIndex = state;
    ++tvwFileGroups.Revision;
    if (node->Data) return ShowFeatureSpace();
    const auto& files = Engine().Settings.InstallerFiles;
    for (auto& child : node->Children) {
        if (state == imgNotInstalled || state == imgCard) {
            child->ImageIndex = state;
            if (child->Data && state == imgCard)
                child->Data->CardChoice = popInstallGroupSelection.Clicked - kFirstCardPosition;
        } else if (child->Data) {
            const bool handheld = files.at(static_cast<size_t>(child->Data->FileIndex))->IsHandheldFile();
            child->ImageIndex = handheld ? imgHandheld : imgDesktop;
            child->Data->CardChoice = -1;
        }
    }
    node->ImageIndex = GroupForm(state);
    ShowFeatureSpace();
}

// The root can always open, or no group could be reached. A group opens only if the settings show
// details and it holds more than one lone file.
void TfrmInstallationWizard::tvwFileGroupsExpanding(const TTreeNode& node, bool& allowExpansion) const {
    if (node.Level() == 0) {
        allowExpansion = true;
        return;
    }
    const bool onlyOneLeaf = node.Children.size() == 1 && !node.Children.front()->HasChildren();
    allowExpansion = Installer->Settings.showFileGroupDetails && !onlyOneLeaf;
}

// Selecting a node must not change its picture, since the picture is what shows the install state.
void TfrmInstallationWizard::tvwFileGroupsGetSelectedIndex(TTreeNode& node) const {
    node.SelectedIndex = node.ImageIndex;
}

// False at the first user, or with none, tells btnBackClick to leave for the previous page.
// Otherwise the page stays and shows the earlier user's cards with the default choices.
bool TfrmInstallationWizard::StepBackToPreviousUser() {
    if (cbxCurrentUser.ItemIndex <= 0) return false;
    --cbxCurrentUser.ItemIndex;
    cbxCurrentUserChange();
    return true;
}

}  // namespace tarvo
