// The feature page's tree control kept in step with its model.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "base/GuiHandles.h"
#include "wizard/FeatureTree.h"

namespace tarvo {

class TfrmInstallationWizard;

class TFeatureTreeWindow {
public:
    // The tree control and the pictures of its nodes and menus at that DPI.
    void Attach(HWND tree, int dpi);
    void Detach();
    HWND Handle() const { return tree_; }
    int Dpi() const { return dpi_; }
    HIMAGELIST Images() const { return images_.get(); }
    HIMAGELIST GroupImages() const { return groupImages_.get(); }

    // Pushes the nodes, their texts and pictures, and the expand buttons.
    void Sync(TfrmInstallationWizard& form);
    // The model's node of a tree item; none for an item it does not know.
    TTreeNode* NodeOf(HTREEITEM item) const;
    HTREEITEM ItemOf(const TTreeNode* node) const;

private:
    struct TPushedNode {
        HTREEITEM item = nullptr;
        std::string text;
        int image = -2;
        int selected = -2;
        bool expanded = false;
    };
    void Insert(TTreeNode& node, HTREEITEM parent);
    void PushNode(TTreeNode& node, TPushedNode& pushed);

    HWND tree_ = nullptr;
    int dpi_ = 96;
    TImageList images_, groupImages_;
    const TTreeNode* builtRoot_ = nullptr;
    int revision_ = -1;
    bool buttons_ = true;
    std::map<const TTreeNode*, TPushedNode> nodes_;
};

// Shows the menu at a screen point until the person chooses or dismisses it.
// Answers the chosen item's position, or -1.
int TrackModelPopup(HWND owner, const TPopupMenu& menu, HIMAGELIST images, int dpi, BYTE charSet, POINT at);
// The popup's items are drawn by the owner: true when the message was one of theirs.
bool DrawsPopupItem(UINT message, LPARAM lParam);
// A key pressed in an open popup (WM_MENUCHAR): the item of that access key.
LRESULT PopupMenuChar(WPARAM wParam, LPARAM lParam);

}  // namespace tarvo
