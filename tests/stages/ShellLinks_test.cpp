// TShellLink over the shell's link object, and CreateShortcut. Every link made
// here is read back through the shell's own IShellLinkA.
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "stages/ShellLinks.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"
#include "support/LinkReading.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

using test::ReadLink;
using test::ShowCommandInFile;
using test::TLinkProperties;

// scratch is declared first because the other two members are built from it. The target is a real
// file; the link file is just a name until a test saves it.
class ShellLinkTest : public testing::Test {
protected:
    test::TScratchDirectory scratch;
    const std::string target = scratch.Write("Game\\game.exe", "program");
    const std::string linkFile = scratch.path() + "Game.lnk";
};

// Sets each property once, saves, and compares with what the shell reads from the file. The inner
// block ends the writing object before the file is read.
TEST_F(ShellLinkTest, SettersReachTheSavedLink) {
    {
        TShellLink link(linkFile);
        link.SetDescription("Play the game");
        link.SetPath(target);
        link.SetArguments("-level 3 \"saved game\"");
        link.SetWorkingDirectory(scratch.path() + "Game");
        // The key code goes in the low byte and the flags in the high one: control 2 and alt 4
        // make 6, and 0x47 is G, hence 0x0647 below.
        link.SetHotKey(0x47, HOTKEYF_CONTROL | HOTKEYF_ALT);
        link.SetShowCmd(SW_SHOWMAXIMIZED);
        link.SetIconPath(scratch.path() + "game.ico");
        link.SetIconIndex(4);
        EXPECT_TRUE(link.Save());
        // Asked of the object itself after saving; the reading below asks the file.
        EXPECT_EQ(link.GetIconPath(), scratch.path() + "game.ico");
        EXPECT_EQ(link.GetIconIndex(), 4);
    }
    const TLinkProperties read = ReadLink(linkFile);
    ASSERT_TRUE(read.loaded);
    EXPECT_EQ(read.description, "Play the game");
    EXPECT_TRUE(SameText(read.path, target)) << read.path;
    EXPECT_EQ(read.arguments, "-level 3 \"saved game\"");
    EXPECT_EQ(read.workingDirectory, scratch.path() + "Game");
    EXPECT_EQ(read.hotKey, 0x0647);
    EXPECT_EQ(read.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(read.iconPath, scratch.path() + "game.ico");
    EXPECT_EQ(read.iconIndex, 4);
}

// The shell's link object takes icon path and index together in one call, so each setter has to
// fetch the other part and hand it back. Nothing is saved here; the getters alone show whether a
// part was lost.
TEST_F(ShellLinkTest, IconPathAndIndexEachKeepTheOtherPart) {
    TShellLink link(linkFile);
    EXPECT_EQ(link.GetIconPath(), "");
    EXPECT_EQ(link.GetIconIndex(), 0);
    // An index without a path has to be kept as well, ready for the path that follows.
    link.SetIconIndex(7);
    EXPECT_EQ(link.GetIconPath(), "");
    EXPECT_EQ(link.GetIconIndex(), 7);
    link.SetIconPath("C:\\icons\\a.ico");
    EXPECT_EQ(link.GetIconIndex(), 7);
    link.SetIconIndex(2);
    EXPECT_EQ(link.GetIconPath(), "C:\\icons\\a.ico");
    EXPECT_EQ(link.GetIconIndex(), 2);
}

TEST_F(ShellLinkTest, ExistingLinkIsLoadedAndSaveAsLeavesItsOwnName) {
    {
        TShellLink link(linkFile);
        link.SetPath(target);
        link.SetDescription("first");
        ASSERT_TRUE(link.Save());
    }
    // A second object on the same name starts from what the file holds. That the copy below still
    // has the target proves it, since this object never sets one.
    TShellLink link(linkFile);
    link.SetDescription("second");
    const std::string copy = scratch.path() + "Copy.lnk";
    EXPECT_TRUE(link.SaveAs(copy));
    // SaveAs wrote to the other name alone, so the change to "second" has not reached the link's
    // own file.
    EXPECT_EQ(ReadLink(linkFile).description, "first");
    EXPECT_EQ(ReadLink(copy).description, "second");
    EXPECT_TRUE(SameText(ReadLink(copy).path, target));
    // The link still saves to its own file after SaveAs.
    link.SetDescription("third");
    EXPECT_TRUE(link.Save());
    EXPECT_EQ(ReadLink(linkFile).description, "third");
    EXPECT_EQ(ReadLink(copy).description, "second");
}

// The link is written through its stream, not the object's own file save: the
// file must come out as that save writes it, also over a longer earlier link.
TEST_F(ShellLinkTest, TheFileHoldsWhatTheShellsOwnSaveWrites) {
    {
        // Leaves a file longer than the one that replaces it. If the stream were written over it
        // without cutting the file off, the old tail would remain after the new link.
        TShellLink longer(linkFile);
        longer.SetPath(target);
        longer.SetDescription(std::string(300, 'x'));
        longer.SetArguments(std::string(300, 'y'));
        ASSERT_TRUE(longer.Save());
    }
    TShellLink link(scratch.path() + "Other.lnk");
    link.SetPath(target);
    link.SetDescription("Play the game");
    link.SetHotKey(0x47, HOTKEYF_CONTROL);
    // One object is written twice without a change in between: over the long file, and to a name
    // that is new. Both must hold the same bytes.
    ASSERT_TRUE(link.SaveAs(linkFile));
    ASSERT_TRUE(link.Save());

    // The reference comes from the shell itself: it loads the link just written and saves it
    // through its own IPersistFile.
    TComPtr<IPersistFile> shellsOwn;
    ASSERT_TRUE(SUCCEEDED(
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IPersistFile, shellsOwn.receiveVoid())));
    ASSERT_EQ(shellsOwn->Load(ToWide(scratch.path() + "Other.lnk").c_str(), STGM_READ), S_OK);
    const std::string reference = scratch.path() + "Reference.lnk";
    // FALSE leaves the object's current file as it was, so this is a plain copy under another
    // name.
    ASSERT_EQ(shellsOwn->Save(ToWide(reference).c_str(), FALSE), S_OK);

    const std::string written = test::ReadFile(linkFile);
    // Byte for byte, so a surplus tail or a missing end mark would show, even if the shell could
    // still read the link.
    EXPECT_EQ(written, test::ReadFile(reference));
    EXPECT_EQ(written, test::ReadFile(scratch.path() + "Other.lnk"));
    EXPECT_EQ(written.find(std::string(300, 'y')), std::string::npos);
}

// A failed save is an answer, not an exception, and TShellLink does not create folders. Making
// them is left to CreateShortcut.
TEST_F(ShellLinkTest, SavingWhereNoFolderIsAnswersFalse) {
    TShellLink link(scratch.path() + "missing\\Game.lnk");
    link.SetPath(target);
    EXPECT_FALSE(link.Save());
    EXPECT_FALSE(link.SaveAs(scratch.path() + "also missing\\Game.lnk"));
    EXPECT_FALSE(FileExists(scratch.path() + "missing\\Game.lnk"));
}

TEST_F(ShellLinkTest, RefusedSettingRaisesItsMessage) {
    TShellLink link(linkFile);
    // Setters do raise, in contrast to Save: the refusal comes at once, with a message that names
    // the property.
    try {
        // A double quote inside a path is no path the shell accepts.
        link.SetPath(scratch.path() + "a\"b.exe");
        FAIL() << "no error";
    } catch (const EShellLinkError& e) {
        EXPECT_EQ(e.Message(), "A COM Error was returned while setting the Path of the Shell Link Object");
    }
}

// CreateShortcut fills one link from the shortcut settings.
class CreateShortcutTest : public ShellLinkTest {
protected:
    // The least a shortcut needs. The description is also the link's file name, so this one
    // becomes "Tarvo Records Game.lnk" in the given folder. Whatever a test does not set keeps its
    // default and counts as left out.
    TShortcutSettings Settings(const std::string& folder) const {
        TShortcutSettings shortcut;
        shortcut.target = target;
        shortcut.linkFolder = folder;
        shortcut.description = "Tarvo Records Game";
        return shortcut;
    }

    // Declared before the installer, which is constructed with it and must not outlive it.
    test::TScriptedUserInterface ui;
    TPalmInstaller installer{ui};
};

TEST_F(CreateShortcutTest, CreatesEveryMissingLevelOfTheLinkFolder) {
    // None of the three levels exists yet; the scratch folder is the deepest one there.
    TShortcutSettings shortcut = Settings(scratch.path() + "Start\\Vendor\\Game");
    shortcut.parameters = " -fast ";
    shortcut.startupDirectory = scratch.path() + "Game";
    shortcut.shortCutKey = 0x47;
    // Shift 1 and control 2 make 3, so with G the word is 0x0347.
    shortcut.shortCutKeyModifiers = HOTKEYF_SHIFT | HOTKEYF_CONTROL;
    shortcut.windowState = SW_SHOWMINIMIZED;
    shortcut.iconPath = scratch.path() + "Game\\game.ico";
    shortcut.iconIndex = 1;
    installer.CreateShortcut(shortcut);

    const TLinkProperties read = ReadLink(scratch.path() + "Start\\Vendor\\Game\\Tarvo Records Game.lnk");
    ASSERT_TRUE(read.loaded);
    EXPECT_EQ(read.description, "Tarvo Records Game");
    EXPECT_TRUE(SameText(read.path, target)) << read.path;
    EXPECT_EQ(read.arguments, " -fast ");  // as they stand
    EXPECT_EQ(read.workingDirectory, scratch.path() + "Game");
    EXPECT_EQ(read.hotKey, 0x0347);
    EXPECT_EQ(read.showCmd, SW_SHOWMINIMIZED);
    EXPECT_EQ(read.iconPath, scratch.path() + "Game\\game.ico");
    EXPECT_EQ(read.iconIndex, 1);
}

TEST_F(CreateShortcutTest, NewLinkWithBlankParametersAndIconIndexOnly) {
    TShortcutSettings shortcut = Settings(scratch.path());
    // Blanks alone count as no parameters, while the blanks around "-fast" in the test above are
    // kept. The text is tested for being blank but is not trimmed.
    shortcut.parameters = "   ";
    shortcut.iconIndex = 3;
    installer.CreateShortcut(shortcut);

    const TLinkProperties read = ReadLink(scratch.path() + "Tarvo Records Game.lnk");
    ASSERT_TRUE(read.loaded);
    EXPECT_EQ(read.arguments, "");
    EXPECT_EQ(read.workingDirectory, "");
    EXPECT_EQ(read.hotKey, 0);
    EXPECT_EQ(read.showCmd, SW_SHOWNORMAL);
    // No path was given, yet the index is stored: the two settings are applied separately.
    EXPECT_EQ(read.iconPath, "");
    EXPECT_EQ(read.iconIndex, 3);
}

TEST_F(CreateShortcutTest, ExistingLinkIsUpdatedInPlace) {
    const std::string linkPath = scratch.path() + "Tarvo Records Game.lnk";
    {
        // Gives the old link a value for each property that the update could touch, so that a kept
        // value and a replaced one can be told apart.
        TShellLink old(linkPath);
        old.SetPath(target);
        old.SetArguments("-old");
        old.SetWorkingDirectory("C:\\old");
        old.SetHotKey(0x41, HOTKEYF_ALT);
        old.SetIconPath("C:\\old\\old.ico");
        old.SetIconIndex(5);
        old.SetDescription("old");
        ASSERT_TRUE(old.Save());
    }
    const std::string newTarget = scratch.Write("Game\\game2.exe", "program");
    TShortcutSettings shortcut = Settings(scratch.path());
    // Parameters, startup directory, icon path and hot key are not set here, which is the point of
    // the test.
    shortcut.target = newTarget;
    shortcut.iconIndex = 2;
    shortcut.windowState = SW_SHOWMAXIMIZED;
    installer.CreateShortcut(shortcut);

    const TLinkProperties read = ReadLink(linkPath);
    ASSERT_TRUE(read.loaded);
    EXPECT_EQ(read.description, "Tarvo Records Game");
    EXPECT_TRUE(SameText(read.path, newTarget)) << read.path;
    EXPECT_EQ(read.hotKey, 0);  // set always, so the old hot key goes
    EXPECT_EQ(read.showCmd, SW_SHOWMAXIMIZED);
    // Settings that are left out keep what the link had.
    EXPECT_EQ(read.arguments, "-old");
    EXPECT_EQ(read.workingDirectory, "C:\\old");
    EXPECT_EQ(read.iconPath, "C:\\old\\old.ico");
    // The new index goes with the old icon path, as the path was left out and the index was not.
    EXPECT_EQ(read.iconIndex, 2);
}

// Shows the order of work: the link folder is made first, then the target is refused, and saving
// comes last. The folder therefore remains, but without a link in it.
TEST_F(CreateShortcutTest, RefusedTargetStopsBeforeAnythingIsSaved) {
    TShortcutSettings shortcut = Settings(scratch.path() + "Links");
    shortcut.target = scratch.path() + "a\"b.exe";
    EXPECT_THROW(installer.CreateShortcut(shortcut), EShellLinkError);
    EXPECT_TRUE(DirectoryExists(scratch.path() + "Links"));
    EXPECT_FALSE(FileExists(scratch.path() + "Links\\Tarvo Records Game.lnk"));
}

// What the shell is told while a shortcut is made, as a window registered for
// the scratch folder hears it.
class ShellNotices {
public:
    // A message-only window of the built-in STATIC class, which needs no class of its own. The
    // window keeps the address of this object, so a ShellNotices must stay where it was
    // constructed.
    explicit ShellNotices(const std::string& folder) {
        window_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        // Stored before the procedure is swapped, because Receive finds its object through this
        // and uses it for each message.
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        previous_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ShellNotices::Receive)));
        PIDLIST_ABSOLUTE pidl = ILCreateFromPathW(ToWide(folder).c_str());
        // TRUE includes the folders below, which is needed to hear of links several levels down.
        SHChangeNotifyEntry entry{pidl, TRUE};
        // SHCNRF_ShellLevel brings what programs announce to the shell, not what the file system
        // reports by itself. The list therefore shows the notices that were sent, not merely that
        // files changed.
        registration_ = SHChangeNotifyRegister(window_, SHCNRF_ShellLevel, SHCNE_ALLEVENTS, kMessage, 1, &entry);
        ILFree(pidl);
    }
    ~ShellNotices() {
        // Ended before its window goes, so no notice is addressed to a window that no longer
        // exists.
        if (registration_) SHChangeNotifyDeregister(registration_);
        // Destroying the window still sends messages through Receive. That works because the
        // members are alive until this body ends.
        DestroyWindow(window_);
    }
    bool Registered() const { return registration_ != 0; }
    // Notices wait in the thread's queue until they are fetched, so heard_ is filled here and not
    // while the shortcuts are made. The answer holds everything since construction, not just the
    // news since the last call.
    std::vector<std::pair<LONG, std::string>> Heard() {
        MSG message;
        while (PeekMessageA(&message, window_, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        return heard_;
    }

private:
    static constexpr UINT kMessage = WM_APP + 7;
    static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<ShellNotices*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        // Whatever is not a notice goes on to the STATIC window's own procedure.
        if (message != kMessage) return CallWindowProcA(self->previous_, window, message, wParam, lParam);
        // For this kind of registration wParam points to an array of item lists and lParam is the
        // event. The first item is the one the event is about.
        const auto* pidls = reinterpret_cast<PCIDLIST_ABSOLUTE*>(wParam);
        // Stays empty if the item has no path in the file system; the event is still recorded.
        char path[MAX_PATH] = {};
        if (pidls && pidls[0]) SHGetPathFromIDListA(pidls[0], path);
        self->heard_.emplace_back(static_cast<LONG>(lParam), path);
        return 0;
    }

    HWND window_ = nullptr;
    WNDPROC previous_ = nullptr;
    ULONG registration_ = 0;
    std::vector<std::pair<LONG, std::string>> heard_;
};

TEST_F(CreateShortcutTest, TheShellIsToldOnceOfWhatWasMade) {
    ShellNotices notices(scratch.path());
    // Without a registration nothing would be heard, and the comparison below would fail for the
    // wrong reason.
    ASSERT_TRUE(notices.Registered());
    const std::string linkName = "\\Tarvo Records Game.lnk";

    // Three situations in a row: all folders new, the link already there, and a new link in a
    // folder that the first call made.
    installer.CreateShortcut(Settings(scratch.path() + "Start\\Vendor\\Game"));
    installer.CreateShortcut(Settings(scratch.path() + "Start\\Vendor\\Game"));
    installer.CreateShortcut(Settings(scratch.path() + "Start"));
    const std::vector<std::pair<LONG, std::string>> expected = {
        {SHCNE_MKDIR, scratch.path() + "Start"},  // a new folder: the highest new level only
        {SHCNE_UPDATEITEM, scratch.path() + "Start\\Vendor\\Game" + linkName},  // the link was there
        {SHCNE_CREATE, scratch.path() + "Start" + linkName},                    // a new link in a folder that was there
    };
    // Whole list and exact order, so a second notice for the same call would fail. The first call
    // reports Start alone, neither the levels below it nor the link inside.
    EXPECT_EQ(notices.Heard(), expected);
}

// Copies on the desktop and in the Quick Launch bar; the Quick Launch folder is
// made for the test when the prefix has none, and removed again.
class LinkCopies : public CreateShortcutTest, public testing::WithParamInterface<std::pair<bool, bool>> {
protected:
    void SetUp() override {
        quickLaunch = GetQuickLaunchFolder();
        if (!DirectoryExists(quickLaunch)) {
            // Has to be asked before the folder is created, for afterwards nothing is missing. It
            // remembers the highest level that will be new, so that TearDown removes those levels
            // and no folder that was there before.
            madeQuickLaunch = TopmostMissingDirectory(quickLaunch);
            SHCreateDirectoryExA(nullptr, quickLaunch.c_str(), nullptr);
        }
        ASSERT_TRUE(DirectoryExists(quickLaunch));
    }
    // These links lie outside the scratch folder and would otherwise stay behind. Deleting a copy
    // that was not asked for simply fails, and an empty madeQuickLaunch means there is no folder
    // to remove.
    void TearDown() override {
        DeleteFileA(desktopLink.c_str());
        DeleteFileA(quickLaunchLink.c_str());
        if (!madeQuickLaunch.empty()) test::RemoveTree(madeQuickLaunch);
    }

    std::string quickLaunch;
    std::string madeQuickLaunch;
    const std::string desktopLink = JoinPath(GetDesktopFolder(), "Tarvo Records Game.lnk");
    std::string quickLaunchLink = JoinPath(GetQuickLaunchFolder(), "Tarvo Records Game.lnk");
};

TEST_P(LinkCopies, EachCopyOnlyWhenAskedFor) {
    const auto [toDesktop, toQuickLaunch] = GetParam();
    TShortcutSettings shortcut = Settings(scratch.path());
    shortcut.copyToDesktop = toDesktop;
    shortcut.copyToQuickLaunch = toQuickLaunch;
    shortcut.parameters = "-copy";
    installer.CreateShortcut(shortcut);

    // The link in its own folder is made whichever copies are wanted.
    EXPECT_TRUE(FileExists(scratch.path() + "Tarvo Records Game.lnk"));
    // Compared with the flag, so a copy that nobody asked for fails the test just as a missing one
    // does.
    EXPECT_EQ(FileExists(desktopLink), toDesktop);
    EXPECT_EQ(FileExists(quickLaunchLink), toQuickLaunch);
    for (const auto& copy : {desktopLink, quickLaunchLink}) {
        if (!FileExists(copy)) continue;
        const TLinkProperties read = ReadLink(copy);
        EXPECT_TRUE(SameText(read.path, target)) << copy;
        // The copy has to carry the settings as well, not just point to the target.
        EXPECT_EQ(read.arguments, "-copy") << copy;
    }
}

// Each pair is desktop, then Quick Launch: one alone, the other alone, and both.
INSTANTIATE_TEST_SUITE_P(Places, LinkCopies,
                         testing::Values(std::pair{true, false}, std::pair{false, true}, std::pair{true, true}));

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// The hot key word of the link file's header (offset 0x40): the key's code in
// the low byte, the HOTKEYF flags in the high byte.
int HotKeyInFile(const std::string& file) {
    const std::string bytes = test::ReadFile(file);
    // The word takes up bytes 0x40 and 0x41, so the file needs at least 0x42 of them. -1 matches
    // no expected word, so a short file shows up as a failure.
    if (bytes.size() < 0x42) return -1;
    // The casts keep bytes above 0x7F from turning negative and filling the upper bits. Low byte
    // first: 4B 06 gives 0x064B, Ctrl+Alt+K.
    return static_cast<unsigned char>(bytes[0x40]) | (static_cast<unsigned char>(bytes[0x41]) << 8);
}

// From the settings' words to the bytes Windows reads: "CTRLALT"+K is Ctrl+Alt+K
// (not Ctrl+Shift+K), "SHIFT"+9 is Shift+9 (not a bare 9), minimized is 7.
TEST_F(CreateShortcutTest, HotKeyAndShowCommandAreWrittenAsWindowsReadsThem) {
    // The expected words spell out the flags, shift 1, control 2 and alt 4, so "CTRLALTSHIFT" is
    // 7. The keys are given in lower case and expected as the upper case letter, which is their
    // key code. An empty window state counts as normal, and letter case makes no difference to
    // "Minimized".
    const struct {
        const char* modifiers;
        char key;
        const char* windowState;
        int hotKey;
        int showCommand;
    } cases[] = {
        {"CTRLALT", 'k', "minimized", 0x0600 | 'K', 7}, {"SHIFT", '9', "maximized", 0x0100 | '9', 3},
        {"CTRL", 'g', "normal", 0x0200 | 'G', 1},       {"CTRLSHIFT", 'g', "", 0x0300 | 'G', 1},
        {"ALT", 'a', "Minimized", 0x0400 | 'A', 7},     {"ALTSHIFT", 'a', "", 0x0500 | 'A', 1},
        {"CTRLALTSHIFT", 'z', "", 0x0700 | 'Z', 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifiers);
        TShortcutSettings shortcut = Settings(scratch.path());
        // The description names the file, so each case gets a link of its own and does not update
        // the one before.
        shortcut.description = std::string("Hot ") + c.modifiers;
        // VkKeyScanA answers with the key code in the low byte and the shift state needed to type
        // the character in the high one. The latter is dropped, since the modifiers come from the
        // settings.
        shortcut.shortCutKey = LOBYTE(VkKeyScanA(c.key));
        shortcut.shortCutKeyModifiers = ShortcutModifierByte(c.modifiers);
        shortcut.windowState = WindowStateValue(c.windowState);
        installer.CreateShortcut(shortcut);

        const std::string link = scratch.path() + shortcut.description + ".lnk";
        // Read from the file's bytes and not through the link object, whose setter and getter
        // could agree with each other while the file says something else.
        EXPECT_EQ(HotKeyInFile(link), c.hotKey);
        EXPECT_EQ(ShowCommandInFile(link), c.showCommand);
    }
}

}  // namespace
}  // namespace tarvo
