#include "wizardwindow/WizardTreeWindow.h"

#include <commctrl.h>

#include "base/TextUtils.h"
#include "pictures/WizardPictures.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

constexpr wchar_t kOriginalProcedure[] = L"TarvoTreeProcedure";

bool ContextMenuKey(UINT message, WPARAM key) {
    if (message == WM_KEYDOWN && key == VK_APPS) return true;
    return message == WM_SYSKEYDOWN && key == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000);
}

// The context-menu key and Shift+F10 reach the wizard as a context menu asked
// for from the keyboard, whatever the tree control does with them itself.
LRESULT CALLBACK TreeProcedure(HWND tree, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(tree, kOriginalProcedure));
    if (ContextMenuKey(message, wParam)) {
        SendMessageW(GetAncestor(tree, GA_ROOT), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree), -1);
        return 0;
    }
    if (message == WM_NCDESTROY) RemovePropW(tree, kOriginalProcedure);
    return original ? CallWindowProcW(original, tree, message, wParam, lParam)
                    : DefWindowProcW(tree, message, wParam, lParam);
}

}  // namespace

void TFeatureTreeWindow::Attach(HWND tree, int dpi) {
    tree_ = tree;
    dpi_ = dpi;
    images_ = CreateInstallSelectionImages(dpi);
    groupImages_ = CreateGroupInstallSelectionImages(dpi);
    builtRoot_ = nullptr;
    revision_ = -1;
    buttons_ = true;
    nodes_.clear();
    if (!tree_) return;
    TreeView_SetImageList(tree_, images_.get(), TVSIL_NORMAL);
    SetPropW(tree_, kOriginalProcedure, reinterpret_cast<HANDLE>(GetWindowLongPtrW(tree_, GWLP_WNDPROC)));
    SetWindowLongPtrW(tree_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TreeProcedure));
}

// The tree goes before the pictures it shows.
void TFeatureTreeWindow::Detach() {
    tree_ = nullptr;
    nodes_.clear();
    builtRoot_ = nullptr;
    images_ = {};
    groupImages_ = {};
}

TTreeNode* TFeatureTreeWindow::NodeOf(HTREEITEM item) const {
    if (!item) return nullptr;
    for (const auto& [node, pushed] : nodes_)
        if (pushed.item == item) return const_cast<TTreeNode*>(node);
    return nullptr;
}

HTREEITEM TFeatureTreeWindow::ItemOf(const TTreeNode* node) const {
    const auto found = nodes_.find(node);
    return found == nodes_.end() ? nullptr : found->second.item;
}

void TFeatureTreeWindow::Insert(TTreeNode& node, HTREEITEM parent) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(L"");
    const auto item =
        reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    nodes_[&node].item = item;
    for (auto& child : node.Children) Insert(*child, item);
}

void TFeatureTreeWindow::PushNode(TTreeNode& node, TPushedNode& pushed) {
    if (node.Text != pushed.text || node.ImageIndex != pushed.image || node.SelectedIndex != pushed.selected) {
        std::wstring text = Utf8ToWide(node.Text);
        TVITEMW item{};
        item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        item.hItem = pushed.item;
        item.pszText = text.data();
        // -1 asks the parent for the picture; a node without one shows none. The
        // root has no state, but its picture's place would stand empty: the product's.
        const bool root = !node.Parent;
        item.iImage = root ? kProductImage : node.ImageIndex < 0 ? I_IMAGENONE : node.ImageIndex;
        item.iSelectedImage = root ? kProductImage : node.SelectedIndex < 0 ? I_IMAGENONE : node.SelectedIndex;
        SendMessageW(tree_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        pushed.text = node.Text;
        pushed.image = node.ImageIndex;
        pushed.selected = node.SelectedIndex;
    }
    if (node.Expanded && !pushed.expanded) TreeView_Expand(tree_, pushed.item, TVE_EXPAND);
    pushed.expanded = node.Expanded;
}

void TFeatureTreeWindow::Sync(TfrmInstallationWizard& form) {
    TTreeControl& model = form.tvwFileGroups;
    if (!tree_) return;
    if (model.ShowButtons != buttons_) {
        const LONG_PTR style = GetWindowLongPtrW(tree_, GWL_STYLE);
        SetWindowLongPtrW(tree_, GWL_STYLE, model.ShowButtons ? style | TVS_HASBUTTONS : style & ~TVS_HASBUTTONS);
        buttons_ = model.ShowButtons;
        InvalidateRect(tree_, nullptr, TRUE);
    }
    if (model.Root.get() != builtRoot_) {
        builtRoot_ = model.Root.get();
        TreeView_DeleteAllItems(tree_);
        nodes_.clear();
        if (builtRoot_) Insert(*model.Root, TVI_ROOT);
        revision_ = -1;
    }
    if (model.Revision == revision_ || !model.Root) return;
    model.ForEach([&](TTreeNode& node) {
        form.tvwFileGroupsGetSelectedIndex(node);
        PushNode(node, nodes_[&node]);
    });
    revision_ = model.Revision;
}

}  // namespace tarvo
