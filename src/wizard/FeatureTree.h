// The feature page's tree and popup menus as models: what the page logic sets and
// the window renders.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "wizard/WizardControls.h"

namespace tarvo {

// Image indexes of the install-selection pictures, which are also the node states.
enum TInstallImage : int {
    imgNoImage = -1,
    imgDesktop = 0,
    imgHandheld = 1,
    imgCard = 2,
    imgNotInstalled = 3,
    imgMenuDesktop = 4,
    imgMenuHandheld = 5,
    imgMenuCard = 6,
    imgMenuNotInstalled = 7,
    imgGroupForm = 8,  // added to a group's state 0 to 2
};
// A menu item's image minus this is the state it sets.
constexpr int kMenuImageOffset = 4;
// Card items are inserted at this position of both popups.
constexpr int kFirstCardPosition = 3;

// A file node's data.
struct TNodeInfo {
    int32_t FileIndex = 0;    // into InstallerFiles
    int32_t CardChoice = -1;  // -1 no card, else the popup's card entry (top entry 0)
};

struct TTreeNode {
    std::string Text;
    int ImageIndex = imgNoImage;
    int SelectedIndex = imgNoImage;
    bool Expanded = false;
    std::optional<TNodeInfo> Data;  // file nodes only
    TTreeNode* Parent = nullptr;
    std::vector<std::unique_ptr<TTreeNode>> Children;

    int Level() const { return Parent ? Parent->Level() + 1 : 0; }
    bool HasChildren() const { return !Children.empty(); }
    TTreeNode& AddChild(std::string text);
};

struct TPopupMenu;

// Where the window should open the popup that a handler asks for.
enum class TPopupPlace { None, AtImage, AtPointer };

// What the window stores of a mouse press on the tree before the handler runs.
struct TTreeMouse {
    bool onImage = false;  // in the picture strip left of the node's text
    bool rightButton = false;
};

struct TTreeControl : TControl {
    std::unique_ptr<TTreeNode> Root;  // none until the tree is built
    TTreeNode* Selected = nullptr;
    bool ShowButtons = true;
    int Revision = 0;  // raised on every change the window must repaint
    TTreeMouse Mouse;
    TPopupMenu* PopupMenu = nullptr;  // the menu a handler asks the window to open
    TPopupPlace PopupPlace = TPopupPlace::None;

    bool Empty() const { return !Root; }
    // Every node below visit's start, parents before children, in tree order.
    void ForEach(const std::function<void(TTreeNode&)>& visit);
};

struct TMenuItem {
    std::string Name;
    std::string Caption;
    int ImageIndex = imgNoImage;
    bool Enabled = true;
    bool Separator = false;
    bool Checked = false;  // the node's current choice, marked as a radio item
};

struct TPopupMenu {
    std::vector<TMenuItem> Items;
    int Clicked = -1;  // the position the person chose, stored before the click handler
};

// The two popups as the form creates them, without card items.
TPopupMenu InstallSelectionMenu();
TPopupMenu GroupInstallSelectionMenu();

}  // namespace tarvo
