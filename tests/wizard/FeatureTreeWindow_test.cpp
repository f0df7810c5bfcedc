// What only the window shows of the feature page: the tree's pictures, its
// expansion, and the popups that a click on a picture or the keyboard opens.
// The window runs on this thread with the real page logic; a second thread
// moves the mouse and presses keys as the person would.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <thread>

#include "PalmSetup.h"
#include "engine/TarvoTypes.h"
#include "support/AccessibleNames.h"
#include "support/TestSupport.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"
#include "pictures/WizardPictures.h"
#include "wizardwindow/WizardWindow.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {
namespace {

using Lines = std::vector<std::string>;

// One tree item as the control itself reports it, so a test compares what the window shows rather
// than what the page logic holds. The image is the item's index in the tree's image list.
struct TShownItem {
    std::string text;
    int image;
};

// Every item of the tree in tree order.
std::vector<TShownItem> ShownItems(HWND tree) {
    // The list is in preorder: an item is added, then its children, then its next sibling. For
    // this fixture that fixes the places the tests index by: 0 Tides, 1 Maps, 2 maps.pdb, 3
    // routes.pdb, 4 Handbook. Children of a collapsed item are listed too, because the walk does
    // not look at the expansion state.
    std::vector<TShownItem> shown;
    // The walk calls itself, so it needs a named std::function; a lambda held in auto could not
    // refer to itself here.
    const std::function<void(HTREEITEM)> walk = [&](HTREEITEM item) {
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            char text[256] = {};
            TVITEMA info{};
            info.mask = TVIF_TEXT | TVIF_IMAGE;
            info.hItem = item;
            info.pszText = text;
            info.cchTextMax = sizeof text;
            // The ANSI message is sent explicitly, so the char buffer fits whatever character set
            // the build selects. The script calls this from its own thread; SendMessage waits
            // until the window's thread has filled the buffer, and the pointers hold because both
            // threads share one process.
            SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
            shown.push_back({text, info.iImage});
            walk(TreeView_GetChild(tree, item));
        }
    };
    walk(TreeView_GetRoot(tree));
    return shown;
}

// Gives the first item in tree order whose text begins with the prefix, or null when none does. A
// prefix is enough because a group's text goes on with its size, as in "Maps (0 bytes)". The
// comparison minds case, so "Maps" does not stop at "maps.pdb".
HTREEITEM FindItem(HWND tree, const std::string& prefix) {
    HTREEITEM found = nullptr;
    const std::function<void(HTREEITEM)> walk = [&](HTREEITEM item) {
        // Testing found here ends the loops of the outer levels as well once an inner one has its
        // match; otherwise a later item with the same prefix would replace it.
        for (; item && !found; item = TreeView_GetNextSibling(tree, item)) {
            char text[256] = {};
            TVITEMA info{};
            info.mask = TVIF_TEXT;
            info.hItem = item;
            info.pszText = text;
            info.cchTextMax = sizeof text;
            SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
            if (std::string(text).rfind(prefix, 0) == 0) found = item;
            walk(TreeView_GetChild(tree, item));
        }
    };
    walk(TreeView_GetRoot(tree));
    return found;
}

// The screen point of the item's picture (left of its text) or of its text.
POINT ItemPoint(HWND tree, HTREEITEM item, bool picture) {
    RECT text{};
    // TRUE asks for the rectangle of the text alone, which is what lets the picture be found to
    // its left. The item has to be visible: the control gives no rectangle for one under a
    // collapsed parent.
    TreeView_GetItemRect(tree, item, &text, TRUE);
    const int dpi = GetDeviceCaps(TWindowDc(nullptr).get(), LOGPIXELSY);
    // The step to the left grows with the screen's resolution: 16 pixels at 96 dpi, 24 at 144.
    // Half the height of the text keeps the point inside the item's row.
    POINT point{picture ? text.left - MulDiv(16, dpi, 96) : text.left + 4, (text.top + text.bottom) / 2};
    ClientToScreen(tree, &point);
    return point;
}

// The click goes through the system's input and not as a message to the tree, so it lands on
// whatever window lies at that point. It returns before the window has handled the click, hence
// the waiting in the callers.
void ClickAt(POINT point, bool right = false) {
    // The button events below carry no position and act where the cursor stands, so the move has
    // to come first.
    SetCursorPos(point.x, point.y);
    Sleep(50);
    mouse_event(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

// The key reaches the window that has the keyboard focus, which is why Show brings the wizard to
// the foreground first. Shift goes down before the key and up after it; left down, it would change
// every later key press.
void PressKey(BYTE key, bool shift = false) {
    if (shift) keybd_event(VK_SHIFT, 0, 0, 0);
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    if (shift) keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
}

// What WaitForPopup read from an open popup. A null window means that none appeared. The captions
// leave out items without text, and enabled is the part of them, in the same order, that can be
// chosen.
struct TShownMenu {
    HWND window = nullptr;
    HMENU menu = nullptr;
    Lines captions, enabled;
};

// An item's caption with its access key marked; the items draw themselves,
// which hides the caption from GetMenuString under Wine.
std::string MarkedCaption(HMENU menu, int position) {
    char caption[128] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = caption;
    info.cch = sizeof caption;
    // TRUE makes the number a position and not a command id. A failed call gives the same empty
    // string as an item without text, and WaitForPopup skips both.
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) return "";
    return caption;
}

// The caption as it shows.
std::string ItemCaption(HMENU menu, int position) {
    const std::string marked = MarkedCaption(menu, position);
    std::string shown;
    for (size_t i = 0; i < marked.size(); ++i) {
        // Skips the marker and copies the character after it unseen, so "&Install" becomes
        // "Install" and "A && B" becomes "A & B". A lone marker at the very end is kept.
        if (marked[i] == '&' && i + 1 < marked.size()) ++i;
        shown += marked[i];
    }
    return shown;
}

// The captions of the items marked as the node's choice.
Lines MarkedItems(HMENU menu) {
    Lines marked;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED)
            marked.push_back(ItemCaption(menu, i));
    return marked;
}

// The popup menu on the screen, once one shows.
TShownMenu WaitForPopup() {
    TShownMenu shown;
    TWizardDriver::WaitUntil(
        [&] {
            // Windows gives its popup menus the window class #32768. Such a window can exist while
            // hidden, so finding it is not enough and its visibility counts too.
            shown.window = FindWindowA("#32768", nullptr);
            return shown.window && IsWindowVisible(shown.window);
        },
        5000);
    // The wait's own result is not used; the state is looked at again here, and after five seconds
    // without a popup the caller gets an empty TShownMenu.
    if (!shown.window || !IsWindowVisible(shown.window)) return {};
    // The popup's window hands out its menu handle, which the position-based calls below need.
    shown.menu = reinterpret_cast<HMENU>(SendMessageA(shown.window, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(shown.menu); ++i) {
        const std::string caption = ItemCaption(shown.menu, i);
        if (caption.empty()) continue;
        shown.captions.push_back(caption);
        if (!(GetMenuState(shown.menu, static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)))
            shown.enabled.push_back(caption);
    }
    return shown;
}

// Chooses as the person would, with a click on the middle of the item. The caption is given
// without its access key mark. An empty TShownMenu has no items to try, so a popup that never came
// ends in the failure below.
void ChooseFromPopup(const TShownMenu& shown, const std::string& caption) {
    for (int i = 0; i < GetMenuItemCount(shown.menu); ++i) {
        if (caption != ItemCaption(shown.menu, i)) continue;
        RECT item{};
        // Without a window the call finds the popup by its menu and gives screen coordinates,
        // which ClickAt takes as they are.
        GetMenuItemRect(nullptr, shown.menu, static_cast<UINT>(i), &item);
        ClickAt({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        return;
    }
    ADD_FAILURE() << "no item " << caption;
}

// Lets a person take a picture of the open popup (TARVO_POPUP_PAUSE_MS).
void PauseForAPicture() {
    if (const char* pause = std::getenv("TARVO_POPUP_PAUSE_MS")) Sleep(static_cast<DWORD>(std::atoi(pause)));
}

class FeatureTreeWindow : public testing::Test {
protected:
    // The product has one group of two handheld files that may go onto a card and one group with a
    // single desktop file, so the tests meet both kinds of popup. The files are added before the
    // users, because InitFileChoices takes the file list.
    FeatureTreeWindow() {
        engine_.Settings.productName = "Tides";
        AddGroup(1, "Maps");
        AddGroup(2, "Handbook");
        AddFile("maps.pdb", "$PALM_DEVICE", 1, true);
        AddFile("routes.pdb", "$PALM_DEVICE", 1, true);
        AddFile("handbook.pdf", "C:\\Tides", 2);
        engine_.InitializeLibraries();
        for (const auto& user : engine_.Users.HotSyncUsers) {
            form_.Plan.InstallerUsers.emplace_back(user.UserIndex, user.UserName);
            form_.Plan.InstallerUsers.back().InitFileChoices(engine_.Settings.InstallerFiles);
        }
        form_.Installer = &engine_;
    }
    void AddGroup(int16_t id, const std::string& description) {
        auto group = std::make_unique<TFileGroup>();
        group->id = id;
        group->description = description;
        engine_.Settings.FileGroups.push_back(std::move(group));
    }
    void AddFile(const std::string& name, const std::string& destination, int16_t group, bool cardInstallable = false) {
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = name;
        file->fileDescription = name;
        file->destination = destination;
        file->fileGroup = group;
        file->cardInstallable = cardInstallable;
        engine_.Settings.InstallerFiles.push_back(std::move(file));
    }
    // ShowModal holds this thread until the wizard closes, so the script runs on a second thread
    // that waits for the window, plays the person and then cancels. Both the window and the thread
    // are done when this returns, and a test may then read form_ and engine_ directly.
    void Show(const std::function<void(TWizardDriver&, HWND tree)>& script) {
        form_.ShowPage(TWizardPage::wpFeatures);
        std::thread person([&] {
            TWizardDriver driver(GetCurrentProcessId());
            if (driver.WaitForWizard(10000)) {
                shown_ = true;
                SetForegroundWindow(driver.Window());
                script(driver, driver.Control(idTvwFileGroups));
                // Reached after a failed ASSERT in the script too, since that only returns from
                // the script's lambda. Without this click ShowModal would go on waiting.
                driver.Click(idBtnCancel);
            }
            // The last resort for a wizard that stays open: WM_QUIT goes to the thread that runs
            // the window, not to this one.
            if (!driver.WaitForWizardGone(10000)) PostThreadMessageA(uiThread_, WM_QUIT, 0, 0);
        });
        window_.ShowModal(form_);
        person.join();
        // shown_ is written on the other thread and read only after the join, so it needs no lock.
        ASSERT_TRUE(shown_) << "the wizard did not show";
    }

    // Made before and removed after the engine that loads its libraries.
    struct TStandIn {
        TStandIn() {
            standin::TStandInSetup setup;
            // Alice has two cards and Bob has none. The order of the cards matters: card choice 0
            // is SD Card and 1 is Backup.
            setup.Users = {{"Alice", 0, "", {{"SD Card"}, {"Backup"}}}, {"Bob"}};
            standin::InstallStandIn(setup);
        }
        ~TStandIn() { standin::RemoveStandIn(); }
    } standIn_;
    // Taken while the fixture is built, on the thread that later runs the window; the person's
    // thread could not ask for it itself.
    const DWORD uiThread_ = GetCurrentThreadId();
    TScriptedUserInterface ui_;
    // Members are built in the order they stand and destroyed in reverse. The engine therefore has
    // to stay below standIn_ and ui_.
    TPalmInstaller engine_{ui_};
    TfrmInstallationWizard form_;
    TWizardWindow window_{ui_};
    bool shown_ = false;
};

TEST_F(FeatureTreeWindow, ShowsEachNodesPictureAndOpensThePopupOfTheClickedPicture) {
    Show([&](TWizardDriver& d, HWND tree) {
        // The script starts as soon as the wizard is found, which may be before the feature page's
        // controls show.
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return d.Visible(idTvwFileGroups); }));
        EXPECT_EQ(d.Items(idCbxCurrentUser), (Lines{"Alice", "Bob"}));
        EXPECT_FALSE(d.Enabled(idCbxCurrentUser));
        EXPECT_TRUE(d.Checked(idCbxUseForAll));
        const auto items = ShownItems(tree);
        // Handbook's only file has no item of its own, which makes five items and not six. The
        // check has to stop the script on another count, because the loop below indexes expected
        // by the same number.
        ASSERT_EQ(items.size(), 5u);
        EXPECT_EQ(items[0].text, "Tides");
        // The pictures tell the choice: 9 is a group for the handheld and 1 a file for it, 10 and
        // 2 are the same for a card, 0 is installed on this computer and 3 is not installed.
        const std::pair<std::string, int> expected[] = {{"Tides", kProductImage},
                                                        {"Maps (0 bytes)", 9},
                                                        {"maps.pdb", 1},
                                                        {"routes.pdb", 1},
                                                        {"Handbook (0 bytes)", 0}};
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].text, expected[i].first);
            EXPECT_EQ(items[i].image, expected[i].second) << items[i].text;
        }
        // The details are off: a group does not expand.
        const HTREEITEM maps = FindItem(tree, "Maps");
        TreeView_Expand(tree, maps, TVE_EXPAND);
        EXPECT_FALSE(TreeView_GetItemState(tree, maps, TVIS_EXPANDED) & TVIS_EXPANDED);

        // A click on a file's picture opens the file popup with the user's cards.
        ClickAt(ItemPoint(tree, FindItem(tree, "Handbook"), true));
        TShownMenu menu = WaitForPopup();
        EXPECT_EQ(menu.captions, (Lines{"Install", "Install To Palm", "SD Card", "Backup", "Do Not Install"}));
        // handbook.pdf goes to a folder on the computer and is not card-installable, so the
        // handheld and card items show but cannot be chosen.
        EXPECT_EQ(menu.enabled, (Lines{"Install", "Do Not Install"}));
        PauseForAPicture();
        ChooseFromPopup(menu, "Do Not Install");
        // The window's thread applies the choice some time after the click, so the picture is
        // polled for and not read once.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return ShownItems(tree)[4].image == 3; }));

        // A click on its text opens nothing.
        ClickAt(ItemPoint(tree, FindItem(tree, "Handbook"), false));
        // That nothing opens cannot be waited for; the pause gives a wrong popup the time to
        // appear.
        Sleep(300);
        EXPECT_EQ(FindWindowA("#32768", nullptr) ? IsWindowVisible(FindWindowA("#32768", nullptr)) : FALSE, FALSE);

        // The keyboard opens the selected node's popup.
        SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(maps));
        PressKey(VK_F10, true);
        menu = WaitForPopup();
        ASSERT_NE(menu.window, nullptr) << "no popup for Shift+F10";
        // "Install all files" is in this popup too, as the right click below shows, but it is not
        // enabled for a group of handheld files.
        EXPECT_EQ(menu.enabled, (Lines{"Install all files To Palm", "Install all to SD Card", "Install all to Backup",
                                       "Do Not Install"}));
        PressKey(VK_ESCAPE);
        // The closed popup has to be gone before the next wait, or WaitForPopup would take it for
        // the new one.
        Sleep(200);
        PressKey(VK_APPS);
        menu = WaitForPopup();
        ASSERT_NE(menu.window, nullptr) << "no popup for the context-menu key";
        PressKey(VK_ESCAPE);
        Sleep(200);

        // A right click on a group's picture opens the group popup; a card for all its files.
        ClickAt(ItemPoint(tree, maps, true), true);
        menu = WaitForPopup();
        ASSERT_FALSE(menu.captions.empty());
        EXPECT_EQ(menu.captions.front(), "Install all files");
        ChooseFromPopup(menu, "Install all to Backup");
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return ShownItems(tree)[1].image == 10; }));
        // The group's choice has passed to its files: maps.pdb now has the card picture.
        EXPECT_EQ(ShownItems(tree)[2].image, 2);
    });
    const TTreeNode& maps = *form_.tvwFileGroups.Root->Children[0];
    EXPECT_EQ(maps.Children[0]->Data->CardChoice, 1);
    // Follows the stored number back to a name: user 0 is Alice, and her card 1 leads through its
    // slot to "Backup".
    EXPECT_EQ(engine_.Palm.SlotDisplayName(0, engine_.Palm.CardSlotAt(0, 1)), "Backup");
}

// The popup marks the node's choice as a radio item and its items answer to their keys.
TEST_F(FeatureTreeWindow, ThePopupMarksTheChoiceAndTakesAccessKeys) {
    // Each round opens a popup, checks the mark, chooses by key or click and waits for the new
    // picture. The next popup then has to mark what was just chosen.
    Show([&](TWizardDriver&, HWND tree) {
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return IsWindowVisible(tree); }));
        const HTREEITEM handbook = FindItem(tree, "Handbook");
        const HTREEITEM maps = FindItem(tree, "Maps");
        ClickAt(ItemPoint(tree, handbook, true));
        TShownMenu menu = WaitForPopup();
        ASSERT_NE(menu.window, nullptr);
        EXPECT_EQ(MarkedItems(menu.menu), (Lines{"Install"}));
        EXPECT_EQ(MarkedCaption(menu.menu, 0), "&Install");
        // For letters the virtual key code is the capital's character code. The access key alone
        // chooses the item, with no Enter after it.
        PressKey('D');
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return ShownItems(tree)[4].image == 3; }));
        Sleep(GetDoubleClickTime() + 100);  // a second click, not a double click
        ClickAt(ItemPoint(tree, handbook, true));
        menu = WaitForPopup();
        ASSERT_NE(menu.window, nullptr);
        EXPECT_EQ(MarkedItems(menu.menu), (Lines{"Do Not Install"}));
        PressKey('I');
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return ShownItems(tree)[4].image == 0; }));

        Sleep(GetDoubleClickTime() + 100);
        ClickAt(ItemPoint(tree, maps, true));
        menu = WaitForPopup();
        ASSERT_NE(menu.window, nullptr);
        EXPECT_EQ(MarkedItems(menu.menu), (Lines{"Install all files To Palm"}));
        ChooseFromPopup(menu, "Install all to Backup");
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return ShownItems(tree)[1].image == 10; }));
        Sleep(GetDoubleClickTime() + 100);
        ClickAt(ItemPoint(tree, maps, true));
        menu = WaitForPopup();
        ASSERT_NE(menu.window, nullptr);
        EXPECT_EQ(MarkedItems(menu.menu), (Lines{"Install all to Backup"}));
        PauseForAPicture();
        // Takes the group back from the card to the handheld, so group and file return to pictures
        // 9 and 1.
        PressKey('P');
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return ShownItems(tree)[1].image == 9; }));
        EXPECT_EQ(ShownItems(tree)[2].image, 1);
    });
}

// The names come through the accessibility interface, where the picture's meaning has to be said
// in words. The root has no choice and is named by its text alone.
TEST_F(FeatureTreeWindow, TellsEachNodesChoiceInWordsToAScreenReader) {
    Show([&](TWizardDriver& d, HWND tree) {
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return d.Visible(idTvwFileGroups); }));
        EXPECT_EQ(AccessibleName(tree), "Features to Install:");
        EXPECT_EQ(AccessibleName(d.Control(idCbxCurrentUser)), "Current User:");
        EXPECT_EQ(AccessibleChildNames(tree),
                  (Lines{"Tides", "Maps (0 bytes): install onto the handheld", "maps.pdb: install onto the handheld",
                         "routes.pdb: install onto the handheld", "Handbook (0 bytes): install on this computer"}));

        ClickAt(ItemPoint(tree, FindItem(tree, "Maps"), true));
        // If no popup comes, the empty result makes ChooseFromPopup report the failure, so no
        // check is needed in between.
        ChooseFromPopup(WaitForPopup(), "Install all to Backup");
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return ShownItems(tree)[1].image == 10; }));
        ClickAt(ItemPoint(tree, FindItem(tree, "Handbook"), true));
        ChooseFromPopup(WaitForPopup(), "Do Not Install");
        // The names are read once and not polled, so both changes have to be in the tree before
        // the comparison below.
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return ShownItems(tree)[4].image == 3; }));
        EXPECT_EQ(AccessibleChildNames(tree),
                  (Lines{"Tides", "Maps (0 bytes): install onto Backup", "maps.pdb: install onto Backup",
                         "routes.pdb: install onto Backup", "Handbook (0 bytes): do not install"}));
    });
}

}  // namespace
}  // namespace tarvo::test
