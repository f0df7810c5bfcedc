/*
 * Checks the path and folder helpers, partly on plain strings and partly against the real file
 * system and registry. The directory walks start from a scratch directory with one existing level,
 * A, and answer different questions about the same path: the topmost level still to create, the
 * full list of levels to create, or the nearest ancestor that exists. Folder lookups are checked
 * on disk, or against a registry value that the test sets and afterwards restores. Paths are
 * compared without regard to case where the spelling may differ.
 */
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// A drive letter the machine does not have, as "Q:".
std::string MissingDrive() {
    const DWORD drives = GetLogicalDrives();
    // Bit 0 stands for A, so the letters tried are bits 16 to 24. With none free the answer is "",
    // which the tests assert against before building paths on it.
    for (char letter = 'Q'; letter <= 'Y'; ++letter)
        if (!(drives & (1u << (letter - 'A')))) return std::string(1, letter) + ":";
    return "";
}

TEST(NormalizeRegistryKey, AddsTheMissingDelimiters) {
    EXPECT_EQ(NormalizeRegistryKey(""), "");
    EXPECT_EQ(NormalizeRegistryKey("Software\\X"), "\\Software\\X\\");
    EXPECT_EQ(NormalizeRegistryKey("\\Software\\X\\"), "\\Software\\X\\");
    EXPECT_EQ(NormalizeRegistryKey("\\Software\\X"), "\\Software\\X\\");
    EXPECT_EQ(NormalizeRegistryKey("Software\\X\\"), "\\Software\\X\\");
    // A lone backslash is leading and trailing delimiter at once and is not doubled; an empty key
    // stays empty.
    EXPECT_EQ(NormalizeRegistryKey("\\"), "\\");
}

TEST(HasInvalidPathChars, RefusesTheReservedCharacters) {
    // Each character stands in the middle of a name, so the colon of "C:" before it does not
    // decide the case.
    for (const char* refused : {"/", ":", "*", "?", "<", ">", "|", "\""})
        EXPECT_TRUE(HasInvalidPathChars(std::string("C:\\Program Files\\Na") + refused + "me")) << refused;
    EXPECT_TRUE(HasInvalidPathChars("*"));
    EXPECT_TRUE(HasInvalidPathChars("Vendor:App"));
    EXPECT_FALSE(HasInvalidPathChars("C:\\Program Files\\Name"));
    EXPECT_FALSE(HasInvalidPathChars("d:\\"));
    EXPECT_FALSE(HasInvalidPathChars("\\\\server\\share\\Name"));
    EXPECT_FALSE(HasInvalidPathChars("Relative\\Name (2).txt"));
    EXPECT_FALSE(HasInvalidPathChars(""));
}

class DirectoryWalk : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreateDirectoryA((scratch.path() + "A").c_str(), nullptr)); }
    test::TScratchDirectory scratch;
};

TEST_F(DirectoryWalk, TopmostMissingDirectoryIsTheFirstOneToCreate) {
    const std::string a = scratch.path() + "A";
    // B is missing and so is C below it; the answer is B, the level whose removal would take the
    // rest along.
    EXPECT_EQ(TopmostMissingDirectory(a + "\\B\\C"), a + "\\B");
    EXPECT_EQ(TopmostMissingDirectory(a + "\\B\\C\\"), a + "\\B");
    EXPECT_EQ(TopmostMissingDirectory(a + "\\B"), a + "\\B");
    // An existing directory is its own answer, without its trailing delimiter.
    EXPECT_EQ(TopmostMissingDirectory(a + "\\"), a);
    EXPECT_EQ(TopmostMissingDirectory("C:\\"), "C:");
    EXPECT_EQ(TopmostMissingDirectory(""), "");
    const std::string drive = MissingDrive();
    ASSERT_FALSE(drive.empty());
    // With the drive itself missing, the climb ends at "Q:", for a free Q, as there is nothing
    // above it.
    EXPECT_EQ(TopmostMissingDirectory(drive + "\\X\\Y"), drive);
}

TEST_F(DirectoryWalk, MissingDirectoriesAreEveryLevelToCreate) {
    const std::string a = scratch.path() + "A";
    using Paths = std::vector<std::string>;
    // Parents come before children, so the directories can be created in the listed order.
    EXPECT_EQ(MissingDirectories(a + "\\B\\C\\D"), (Paths{a + "\\B", a + "\\B\\C", a + "\\B\\C\\D"}));
    EXPECT_EQ(MissingDirectories(a + "\\B\\"), Paths{a + "\\B"});
    EXPECT_EQ(MissingDirectories(a), Paths{});
    EXPECT_EQ(MissingDirectories(""), Paths{});
    const std::string drive = MissingDrive();
    ASSERT_FALSE(drive.empty());
    // A drive cannot be created, so it is left out here, although TopmostMissingDirectory names
    // it.
    EXPECT_EQ(MissingDirectories(drive + "\\X"), (Paths{drive + "\\X"}));
}

TEST_F(DirectoryWalk, NearestExistingDirClimbsToAnExistingAncestor) {
    const std::string a = scratch.path() + "A";
    // An ancestor reached by climbing ends in a backslash, while a directory that exists already
    // comes back as it was given.
    EXPECT_EQ(NearestExistingDir(a + "\\B\\C"), a + "\\");
    EXPECT_EQ(NearestExistingDir(a + "\\B\\C\\"), a + "\\");
    EXPECT_EQ(NearestExistingDir(a), a);
    EXPECT_EQ(NearestExistingDir(""), "");
    EXPECT_EQ(NearestExistingDir("No Such Relative\\Directory"), "");
    // A drive that is not there has no existing ancestor: the walk must end.
    const std::string drive = MissingDrive();
    ASSERT_FALSE(drive.empty());
    EXPECT_EQ(NearestExistingDir(drive + "\\X\\Y"), "");
    EXPECT_EQ(NearestExistingDir(drive), "");
}

// The same file by other spellings: short names, "..", "/", letter case and the
// "\\?\" prefix all come out as the one path the file system knows.
TEST(CanonicalPath, SeesThroughOtherSpellings) {
    test::TScratchDirectory scratch;
    const std::string file = scratch.Write("Long Folder Name\\Some File.txt", "x");
    const std::string canonical = CanonicalPath(file);
    char shortPath[MAX_PATH] = {};
    // Short names can be asked only for a file that exists; where the volume keeps none, the call
    // gives the long name and the case still holds.
    ASSERT_NE(GetShortPathNameA(file.c_str(), shortPath, MAX_PATH), 0u);
    std::string slashed = file;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    for (const std::string& spelling : {std::string(shortPath), UpperCase(file), "\\\\?\\" + file, slashed,
                                        scratch.path() + "Long Folder Name\\..\\Long Folder Name\\Some File.txt"})
        EXPECT_TRUE(SameText(CanonicalPath(spelling), canonical)) << spelling << " gave " << CanonicalPath(spelling);
    EXPECT_EQ(ExtractFileName(canonical), "Some File.txt");
    // Nothing there: the full path only.
    EXPECT_EQ(CanonicalPath(scratch.path() + "a\\..\\missing.txt"), scratch.path() + "missing.txt");
}

TEST(PathLiesIn, DirectlyOrAnywhereBelow) {
    const std::string system = GetSystemFolder();
    EXPECT_TRUE(PathLiesIn(system + "\\x.dll", system, false));
    EXPECT_TRUE(PathLiesIn(UpperCase(system) + "\\x.dll", system + "\\", false));
    EXPECT_FALSE(PathLiesIn(system + "\\drivers\\x.sys", system, false));
    EXPECT_TRUE(PathLiesIn(system + "\\drivers\\x.sys", system, true));
    // Adding "32" makes a sibling whose name begins like the folder's, so the match has to end at
    // a delimiter.
    EXPECT_FALSE(PathLiesIn(system + "32\\x.dll", system, true));
    EXPECT_FALSE(PathLiesIn(system, system, true));
    EXPECT_TRUE(IsInSystemFolders(GetWindowsFolder() + "\\win.ini"));
    EXPECT_TRUE(IsInSystemFolders(system + "\\drivers\\x.sys"));
    EXPECT_FALSE(IsInSystemFolders(GetProgramFilesFolder() + "\\Vendor\\x.dll"));
}

TEST(Folders, SystemFoldersAsTheSystemReportsThem) {
    const std::string windows = GetWindowsFolder();
    const std::string system = GetSystemFolder();
    const std::string temp = GetTempFolder();
    EXPECT_TRUE(DirectoryExists(windows));
    EXPECT_TRUE(DirectoryExists(system));
    EXPECT_TRUE(DirectoryExists(temp));
    // These two take a backslash before an appended name, whereas the temp folder brings its own.
    EXPECT_NE(windows.back(), '\\');
    EXPECT_NE(system.back(), '\\');
    EXPECT_EQ(temp.back(), '\\');
    EXPECT_TRUE(DirectoryExists(GetProgramFilesFolder()));
}

TEST(Folders, StartMenuAndDesktopOfAllUsers) {
    const std::string programs = GetProgramsFolder();
    const std::string desktop = GetDesktopFolder();
    EXPECT_TRUE(DirectoryExists(programs)) << programs;
    EXPECT_TRUE(DirectoryExists(desktop)) << desktop;
    EXPECT_EQ(programs, Trim(programs));
    // The all-users folders, not the current user's.
    char userPrograms[MAX_PATH] = {};
    char userDesktop[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, userPrograms);
    SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, userDesktop);
    // A per-user folder could pass the existence checks above as well, hence the comparison with
    // both.
    EXPECT_FALSE(SameText(programs, userPrograms));
    EXPECT_FALSE(SameText(desktop, userDesktop));
}

// Sets the current user's "AppData" shell folder for one test and puts the old value back.
class QuickLaunch : public testing::Test {
protected:
    static constexpr const char* kShellFolders =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    // An empty original stands for a value that was not there, and TearDown then deletes the value
    // instead of writing an empty one.
    void SetUp() override { original = test::ReadRegistryString(HKEY_CURRENT_USER, kShellFolders, "AppData"); }
    void TearDown() override {
        if (original.empty())
            RegDeleteKeyValueA(HKEY_CURRENT_USER, kShellFolders, "AppData");
        else
            SetAppData(original);
    }
    static void SetAppData(const std::string& value) {
        // REG_SZ data includes the terminating null, hence the size plus one.
        RegSetKeyValueA(HKEY_CURRENT_USER, kShellFolders, "AppData", REG_SZ, value.c_str(),
                        static_cast<DWORD>(value.size() + 1));
    }
    std::string original;
};

TEST_F(QuickLaunch, FollowsTheAppDataShellFolder) {
    SetAppData("C:\\Roaming");
    EXPECT_EQ(GetQuickLaunchFolder(), "C:\\Roaming\\Microsoft\\Internet Explorer\\Quick Launch");
    SetAppData("C:\\Roaming\\");
    EXPECT_EQ(GetQuickLaunchFolder(), "C:\\Roaming\\Microsoft\\Internet Explorer\\Quick Launch");
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kShellFolders, "AppData");
    // Without the value the fixed tail is returned alone, beginning with its backslash.
    EXPECT_EQ(GetQuickLaunchFolder(), "\\Microsoft\\Internet Explorer\\Quick Launch");
}

}  // namespace
}  // namespace tarvo
