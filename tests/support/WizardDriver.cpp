/*
 * Operates a wizard in another process by sending it window messages and reading back what its
 * controls hold. WaitForWizard has to succeed first, since it stores the window that Control
 * searches, and the methods that take an id start from Control. Queries wait a limited time for
 * the reply, while clicks and keys return before the wizard has acted, so a caller follows them
 * with one of the waiting methods. List view and tree view items pass through TRemoteMemory,
 * because their messages carry pointers that must be valid in the wizard's process.
 */
#include "support/WizardDriver.h"

#include <commctrl.h>

#include <algorithm>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "support/WindowQueries.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

constexpr UINT kReplyTimeoutMs = 10000;

// Memory in the wizard's process for the list view messages, whose pointers
// the system does not carry between processes.
class TRemoteMemory {
public:
    // The window serves only to find its process. If that cannot be opened or the allocation
    // fails, address_ stays null and Write and Read return false.
    TRemoteMemory(HWND window, size_t size) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        process_.reset(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
        if (process_)
            address_ = VirtualAllocEx(process_.get(), nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    // Runs before process_ is destroyed, so the handle is still open here. MEM_RELEASE requires a
    // size of 0 and frees the whole block.
    ~TRemoteMemory() {
        if (address_) VirtualFreeEx(process_.get(), address_, 0, MEM_RELEASE);
    }
    // A copy would release the same block a second time.
    TRemoteMemory(const TRemoteMemory&) = delete;
    TRemoteMemory& operator=(const TRemoteMemory&) = delete;

    char* at(size_t offset) const { return static_cast<char*>(address_) + offset; }
    bool Write(size_t offset, const void* data, size_t size) const {
        return address_ && WriteProcessMemory(process_.get(), at(offset), data, size, nullptr);
    }
    bool Read(size_t offset, void* data, size_t size) const {
        return address_ && ReadProcessMemory(process_.get(), at(offset), data, size, nullptr);
    }

private:
    TKernelHandle process_;
    void* address_ = nullptr;
};

// A time-out or a failed send leaves the result at 0, which callers cannot tell from a real 0: a
// count then reads as an empty list.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kReplyTimeoutMs, &result);
    return static_cast<LRESULT>(result);
}

std::string ListViewText(HWND list, int index) {
    constexpr size_t kTextSize = 1024;
    TRemoteMemory remote(list, sizeof(LVITEMA) + kTextSize);
    LVITEMA item{};
    item.iSubItem = 0;
    // The block holds the LVITEMA first and the text buffer right after it. This pointer is an
    // address in the wizard's process and must not be followed here.
    item.pszText = remote.at(sizeof item);
    item.cchTextMax = kTextSize;
    if (!remote.Write(0, &item, sizeof item)) return "";
    Send(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote.at(0)));
    char text[kTextSize] = {};
    // One byte less than the buffer, so the last one stays zero and the text is terminated even
    // when it fills the space.
    remote.Read(sizeof item, text, sizeof text - 1);
    return text;
}

void SetListViewState(HWND list, int index, UINT state, UINT mask) {
    TRemoteMemory remote(list, sizeof(LVITEMA));
    LVITEMA item{};
    item.state = state;
    item.stateMask = mask;
    if (remote.Write(0, &item, sizeof item))
        Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote.at(0)));
}

// Through the W messages: for another process's list, Wine answers the A
// message in UTF-16 too, twice the length the caller made room for.
std::string ListBoxText(HWND list, int index, UINT lengthMessage, UINT textMessage) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(list, lengthMessage, static_cast<WPARAM>(index), 0, SMTO_NORMAL, kReplyTimeoutMs, &length);
    // The list answers an index it does not have with -1, which is negative only after the cast to
    // a signed type.
    if (static_cast<LRESULT>(length) < 0) return "";
    // Room beyond the length asked for: the list may change between the two calls.
    std::wstring text(static_cast<size_t>(length) + 1024, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(list, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_NORMAL, kReplyTimeoutMs, &copied);
    // Keeps the result within the buffer whatever count came back.
    text.resize(std::min(static_cast<size_t>(copied), text.size()));
    return FromWide(text);
}

struct TFindControl {
    int id;
    HWND found;
};

// EnumChildWindows also visits the children of children, so controls on nested panels are found.
// With a duplicate id the first one visited wins.
BOOL CALLBACK FindControlById(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<TFindControl*>(context);
    if (GetDlgCtrlID(window) != search->id) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

bool TWizardDriver::WaitForWizard(DWORD timeoutMs) {
    return WaitUntil(
        [&] {
            // Stored on each poll, so a time-out leaves window_ null and Control then finds
            // nothing.
            window_ = FindTopLevelWindow(processId_, [](HWND w) { return ClassName(w) == kWizardWindowClass; });
            return window_ != nullptr;
        },
        timeoutMs);
}

bool TWizardDriver::WaitForWizardGone(DWORD timeoutMs) const {
    // window_ keeps its old handle afterwards. If no wizard was ever found, IsWindow fails on null
    // and this is true at once.
    return WaitUntil([&] { return !IsWindow(window_) || !IsWindowVisible(window_); }, timeoutMs);
}

HWND TWizardDriver::Control(int id) const {
    TFindControl search{id, nullptr};
    if (window_) EnumChildWindows(window_, FindControlById, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string TWizardDriver::Text(int id) const {
    const HWND control = Control(id);
    const auto length = Send(control, WM_GETTEXTLENGTH);
    // WM_GETTEXT counts the terminator in the size it is given but not in its answer: "Next" needs
    // 5 characters of room and returns 4, to which the string is then cut.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const auto copied = Send(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::string TWizardDriver::WideText(int id) const {
    const HWND control = Control(id);
    DWORD_PTR length = 0;
    SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kReplyTimeoutMs, &length);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                        kReplyTimeoutMs, &copied);
    text.resize(std::min(static_cast<size_t>(copied), text.size()));
    return WideToUtf8(text);
}

bool TWizardDriver::Visible(int id) const { return IsWindowVisible(Control(id)); }
bool TWizardDriver::Enabled(int id) const { return IsWindowEnabled(Control(id)); }
bool TWizardDriver::Checked(int id) const { return Send(Control(id), BM_GETCHECK) == BST_CHECKED; }

std::vector<std::string> TWizardDriver::Items(int id) const {
    const HWND list = Control(id);
    const std::string kind = ClassName(list);
    std::vector<std::string> items;
    // The window class decides which family of messages applies; whatever is neither a list view
    // nor a combo box is asked as a list box.
    if (kind == WC_LISTVIEWA) {
        const int count = static_cast<int>(Send(list, LVM_GETITEMCOUNT));
        for (int i = 0; i < count; ++i) items.push_back(ListViewText(list, i));
    } else if (kind == WC_COMBOBOXA) {
        const int count = static_cast<int>(Send(list, CB_GETCOUNT));
        for (int i = 0; i < count; ++i) items.push_back(ListBoxText(list, i, CB_GETLBTEXTLEN, CB_GETLBTEXT));
    } else {
        const int count = static_cast<int>(Send(list, LB_GETCOUNT));
        for (int i = 0; i < count; ++i) items.push_back(ListBoxText(list, i, LB_GETTEXTLEN, LB_GETTEXT));
    }
    return items;
}

std::vector<bool> TWizardDriver::Ticks(int id) const {
    const HWND list = Control(id);
    std::vector<bool> ticks;
    const int count = static_cast<int>(Send(list, LVM_GETITEMCOUNT));
    for (int i = 0; i < count; ++i) {
        const auto state = Send(list, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_STATEIMAGEMASK);
        // The state image index sits in bits 12 to 15, where 1 is an empty box and 2 a ticked one:
        // 0x2000 >> 12 is 2. The state comes back in the reply itself, so no remote memory is
        // needed.
        ticks.push_back(((state & LVIS_STATEIMAGEMASK) >> 12) == 2);
    }
    return ticks;
}

int TWizardDriver::ProgressPosition(int id) const { return static_cast<int>(Send(Control(id), PBM_GETPOS)); }
// FALSE asks for the upper limit of the range; TRUE would give the lower one.
int TWizardDriver::ProgressMax(int id) const { return static_cast<int>(Send(Control(id), PBM_GETRANGE, FALSE)); }

void TWizardDriver::Click(int id) const { PostMessageA(Control(id), BM_CLICK, 0, 0); }

void TWizardDriver::Type(int id, const std::string& text) const {
    // A single-line edit reports the new text to its parent as typing would.
    Send(Control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TWizardDriver::Select(int id, int index) const {
    const HWND list = Control(id);
    const bool combo = ClassName(list) == WC_COMBOBOXA;
    if (!combo) {
        // A click on the entry: a list box tells a choice only on a click or a key.
        Send(list, LB_SETTOPINDEX, static_cast<WPARAM>(index));
        // Read back because a list cannot scroll past its end: with 10 entries and 4 in view,
        // asking for entry 8 on top gives 6.
        const int top = static_cast<int>(Send(list, LB_GETTOPINDEX));
        const int height = static_cast<int>(Send(list, LB_GETITEMHEIGHT));
        // The middle of the entry's row, in client coordinates. Index 8 with top 6 and rows 16
        // high gives 2 * 16 + 8 = 40.
        const LPARAM at = MAKELPARAM(4, (index - top) * height + height / 2);
        PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(list, WM_LBUTTONUP, 0, at);
        return;
    }
    Send(list, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index));
    // Selecting by message reports nothing; a click would report this.
    const WORD notification = combo ? CBN_SELCHANGE : LBN_SELCHANGE;
    PostMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(list));
}

int TWizardDriver::FocusedId() const {
    GUITHREADINFO info{sizeof info};
    // GetFocus would see only the calling thread's windows, so the wizard's own thread is asked.
    if (!window_ || !GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info) || !info.hwndFocus) return 0;
    return GetDlgCtrlID(info.hwndFocus);
}

void TWizardDriver::BringToFront() const {
    if (window_) SetForegroundWindow(window_);
}

// The modifier goes down first and comes up last, so the key counts as pressed with it; left down,
// it would affect later input too. The events are only queued, and the pause gives the window time
// to take them.
void TWizardDriver::PressKey(BYTE key, BYTE modifier) {
    if (modifier) keybd_event(modifier, 0, 0, 0);
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    if (modifier) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
    Sleep(50);
}

void TWizardDriver::Tick(int id, int index, bool ticked) const {
    const auto ticks = Ticks(id);
    // The space bar toggles, so an entry already in the wanted state must not get one. An index
    // outside the list is ignored.
    if (index < 0 || static_cast<size_t>(index) >= ticks.size() || ticks[static_cast<size_t>(index)] == ticked) return;
    const HWND list = Control(id);
    // The focused entry, then the space bar, as the person would tick it.
    SetListViewState(list, index, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    PostMessageA(list, WM_KEYDOWN, VK_SPACE, 0);
    PostMessageA(list, WM_KEYUP, VK_SPACE, 0);
}

std::vector<TWizardDriver::TTreeNode> TWizardDriver::TreeNodes(int id) const {
    const HWND tree = Control(id);
    constexpr size_t kTextSize = 512;
    TRemoteMemory remote(tree, sizeof(TVITEMW) + kTextSize * sizeof(wchar_t));
    std::vector<TTreeNode> nodes;
    // Lists each node, then its children, then its next sibling. A root A with child B, followed
    // by a root C, gives A at depth 0, B at 1 and C at 0. Children of collapsed nodes are
    // included.
    const std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
        for (; item; item = reinterpret_cast<HTREEITEM>(
                         Send(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
            TVITEMW info{};
            info.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_HANDLE;
            info.hItem = item;
            info.pszText = reinterpret_cast<wchar_t*>(remote.at(sizeof info));
            info.cchTextMax = kTextSize;
            std::wstring text(kTextSize, L'\0');
            if (remote.Write(0, &info, sizeof info) &&
                Send(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote.at(0)))) {
                // The control filled in the remote copy, so the image index has to be fetched from
                // there. If the request fails, the node is still listed, with an empty text.
                remote.Read(0, &info, sizeof info);
                remote.Read(sizeof info, text.data(), (kTextSize - 1) * sizeof(wchar_t));
            }
            text.resize(wcslen(text.c_str()));
            nodes.push_back({item, FromWide(text), info.iImage, depth});
            walk(reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item))),
                 depth + 1);
        }
    };
    walk(reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)), 0);
    return nodes;
}

// Reads the whole tree again on each call and returns the first match in tree order; an empty text
// matches the first node.
std::optional<TWizardDriver::TTreeNode> TWizardDriver::TreeNodeStartingWith(int id, const std::string& text) const {
    for (auto& node : TreeNodes(id))
        if (node.Text.compare(0, text.size(), text) == 0) return node;
    return std::nullopt;
}

void TWizardDriver::OpenPopupOf(int id, HTREEITEM node) const {
    const HWND tree = Control(id);
    // Sent, so the node is selected before the key arrives. The key is posted because an open menu
    // runs its own message loop, which would hold a sender up.
    Send(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
    PostMessageA(tree, WM_KEYDOWN, VK_APPS, 0);
    PostMessageA(tree, WM_KEYUP, VK_APPS, 0);
}

std::optional<TWizardDriver::TPopup> TWizardDriver::WaitForPopup(DWORD timeoutMs) const {
    TPopup popup;
    WaitUntil(
        [&] {
            popup.Window =
                FindTopLevelWindow(processId_, [](HWND w) { return ClassName(w) == "#32768" && IsWindowVisible(w); });
            return popup.Window != nullptr;
        },
        timeoutMs);
    if (!popup.Window) return std::nullopt;
    return popup;
}

void TWizardDriver::ChoosePopupItem(const TPopup& popup, int place) const {
    // A menu opened from the keyboard has no item lit; the first Down lights the top one.
    for (int i = 0; i <= place; ++i) {
        PostMessageA(popup.Window, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageA(popup.Window, WM_KEYUP, VK_DOWN, 0);
    }
    PostMessageA(popup.Window, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(popup.Window, WM_KEYUP, VK_RETURN, 0);
}

void TWizardDriver::ClosePopup(const TPopup& popup) const {
    PostMessageA(popup.Window, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(popup.Window, WM_KEYUP, VK_ESCAPE, 0);
}

bool TWizardDriver::WaitForText(int id, const std::string& text, DWORD timeoutMs) const {
    // The whole text must match, case included.
    return WaitUntil([&] { return Text(id) == text; }, timeoutMs);
}

// The condition is tested before the clock, so a timeout of 0 still tests it once. A slow
// condition can stretch the wait beyond timeoutMs, since time is checked only between tests.
bool TWizardDriver::WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 32 ms.
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(20);
    }
}

}  // namespace tarvo::test
