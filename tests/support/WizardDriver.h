// Drives the wizard window of a process from outside, through its controls' ids:
// reads what it shows and acts as the person at the machine would.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::test {

class TWizardDriver {
public:
    explicit TWizardDriver(DWORD processId) : processId_(processId) {}

    // Waits until the process shows its wizard window; false on time-out.
    bool WaitForWizard(DWORD timeoutMs = 20000);
    // Waits until the wizard window is gone or hidden.
    bool WaitForWizardGone(DWORD timeoutMs = 20000) const;
    HWND Window() const { return window_; }

    // The control with that id at any depth of the window; none when absent.
    HWND Control(int id) const;
    std::string Text(int id) const;
    // The text as the control holds it, in any language; UTF-8.
    std::string WideText(int id) const;
    // Shown on the screen: false too for a control on a hidden panel.
    bool Visible(int id) const;
    bool Enabled(int id) const;
    bool Checked(int id) const;
    // Entries of a list box, drop-down list or check-box list, and the ticks of a check-box list.
    std::vector<std::string> Items(int id) const;
    std::vector<bool> Ticks(int id) const;
    int ProgressPosition(int id) const;
    int ProgressMax(int id) const;

    // Actions. Click, Select and Tick are posted: a handler that opens a box does
    // not hold the test up. Type waits until the edit has taken the text.
    void Click(int id) const;
    void Type(int id, const std::string& text) const;
    // A list box's entry is clicked; a drop-down list's is selected.
    void Select(int id, int index) const;
    void Tick(int id, int index, bool ticked) const;

    // The nodes of a tree view in the order they show, and opening one's popup
    // as the context-menu key does on the selected node.
    struct TTreeNode {
        HTREEITEM Handle = nullptr;
        std::string Text;
        int Image = -1;
        int Depth = 0;
    };
    std::vector<TTreeNode> TreeNodes(int id) const;
    std::optional<TTreeNode> TreeNodeStartingWith(int id, const std::string& text) const;
    void OpenPopupOf(int id, HTREEITEM node) const;

    // The process's popup menu once it shows. Another process cannot read a
    // menu's items under Wine, so an item is chosen as the keyboard does: by
    // its place among the items, separators not counted, the top one 0.
    struct TPopup {
        HWND Window = nullptr;
    };
    std::optional<TPopup> WaitForPopup(DWORD timeoutMs = 5000) const;
    void ChoosePopupItem(const TPopup& popup, int place) const;
    void ClosePopup(const TPopup& popup) const;

    // The id of the control that has the wizard's keyboard focus; 0 for none.
    int FocusedId() const;
    // Keys as the keyboard gives them, to the window in front: the wizard once
    // it has been brought there. modifier: VK_MENU, VK_SHIFT or 0.
    void BringToFront() const;
    static void PressKey(BYTE key, BYTE modifier = 0);

    bool WaitForText(int id, const std::string& text, DWORD timeoutMs = 10000) const;
    // Polls until the condition holds; false on time-out.
    static bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000);

private:
    DWORD processId_;
    HWND window_ = nullptr;
};

}  // namespace tarvo::test
