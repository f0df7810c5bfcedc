/*
 * Runs the copying, replacing and deleting helpers against real files in a scratch directory and
 * checks both the answer and what is left on disk. CopyInstallFile and DeleteFileOrDefer answer
 * with a result such as kDoneNow or kDeferredToRestart, while ShellCopyFile, CopyOneFile and
 * ReplaceFileWhole throw ETarvoError on failure. A file counts as busy while a TFileHolder on it
 * lives, so inner blocks mark how long it is held. The last test joins the parts: work deferred on
 * held files is carried out by a restart of the prefix, and the disk is checked before and after.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "helpers/FileHolder.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

DWORD Attributes(const std::string& path) { return GetFileAttributesA(path.c_str()); }

bool IsReadOnly(const std::string& path) {
    const DWORD attributes = Attributes(path);
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing file would
    // pass as read-only.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Answers the first free letter from Q to Y as "Q:", or "" when those are taken, which callers
// must check.
std::string MissingDrive() {
    // Bit 0 stands for A, so Q is bit 16 and Y bit 24.
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'Q'; letter <= 'Y'; ++letter)
        if (!(drives & (1u << (letter - 'A')))) return std::string(1, letter) + ":";
    return "";
}

// The prefix's next start: Wine carries out the moves and deletions waiting for it.
void RestartPrefix() {
    const test::TProcessResult result = test::RunProgram(JoinPath(GetSystemFolder(), "wineboot.exe") + " -r");
    ASSERT_TRUE(result.started);
    ASSERT_EQ(result.exitCode, 0u);
}

class FileOperations : public testing::Test {
protected:
    // Runs while scratch still exists: gtest calls TearDown before the fixture's members are
    // destroyed.
    void TearDown() override {
        // The scratch directory cannot go while read-only files are in it.
        for (const auto& name : test::DirectoryEntries(scratch.path()))
            SetFileAttributesA((scratch.path() + name).c_str(), 0);
    }
    test::TScratchDirectory scratch;
};

TEST_F(FileOperations, FileInUseOnlyWhileAnotherProcessHoldsIt) {
    const std::string file = scratch.Write("busy.txt", "content");
    EXPECT_FALSE(IsFileInUse(scratch.path() + "missing.txt"));
    EXPECT_FALSE(IsFileInUse(file));
    {
        test::TFileHolder holder(file);
        ASSERT_TRUE(holder.held);
        EXPECT_TRUE(IsFileInUse(file));
    }
    EXPECT_FALSE(IsFileInUse(file));
    // Read-only is no use: nobody has the file open.
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(IsFileInUse(file));
    test::TFileHolder holder(file);
    ASSERT_TRUE(holder.held);
    EXPECT_TRUE(IsFileInUse(file));
}

TEST_F(FileOperations, ShellCopyFileCopiesIntoNewDirectories) {
    const std::string source = scratch.Write("source.txt", "new content");
    const std::string target = scratch.path() + "Sub\\Deeper\\target.txt";
    ShellCopyFile(source, target);
    EXPECT_EQ(test::ReadFile(target), "new content");
}

TEST_F(FileOperations, ShellCopyFilePassesOverItsOwnTarget) {
    const std::string source = scratch.Write("Same.txt", "kept");
    // Windows file names ignore case, so the upper-case path is the source itself. The copy must
    // return without error and without emptying the file.
    EXPECT_NO_THROW(ShellCopyFile(source, UpperCase(source)));
    EXPECT_EQ(test::ReadFile(source), "kept");
}

TEST_F(FileOperations, ShellCopyFileRaisesTheSystemError) {
    EXPECT_THROW(ShellCopyFile(scratch.path() + "missing.txt", scratch.path() + "target.txt"), ETarvoError);
}

// The direct copy must leave what the shell's copy leaves: contents, times and
// attributes, onto a new target in new directories and over a read-only one.
TEST_F(FileOperations, CopyOneFileLeavesWhatTheShellLeaves) {
    const std::string source = scratch.Write("source.txt", "new content");
    // FILE_WRITE_ATTRIBUTES is the right SetFileTime needs. The handle shares nothing, so it is
    // closed before the source is copied.
    HANDLE file = CreateFileA(source.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // FILETIME takes the low half first. The moment lies in 2014, so a copy stamped with the
    // current time cannot pass for one that kept it.
    const FILETIME written{0x12345678, 0x01d00000};
    ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &written));
    CloseHandle(file);
    SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_HIDDEN);

    // The first round copies into directories that do not exist, the second onto an "old"
    // read-only file. In both, targets[0] is the shell's copy and targets[1] the direct one.
    for (const char* place : {"Sub\\Deeper\\", ""}) {
        std::string targets[2];
        for (int i = 0; i < 2; ++i) {
            targets[i] = scratch.path() + (i ? "direct\\" : "shell\\") + place + "target.txt";
            if (*place) continue;
            scratch.Write((i ? "direct\\" : "shell\\") + std::string("target.txt"), "old");
            SetFileAttributesA(targets[i].c_str(), FILE_ATTRIBUTE_READONLY);
        }
        SCOPED_TRACE(targets[1]);
        ShellCopyFile(source, targets[0]);
        CopyOneFile(source, targets[1]);
        EXPECT_EQ(test::ReadFile(targets[1]), "new content");
        EXPECT_EQ(Attributes(targets[1]), Attributes(targets[0]));
        WIN32_FILE_ATTRIBUTE_DATA data{};
        ASSERT_TRUE(GetFileAttributesExA(targets[1].c_str(), GetFileExInfoStandard, &data));
        EXPECT_EQ(CompareFileTime(&data.ftLastWriteTime, &written), 0);
    }
    EXPECT_THROW(CopyOneFile(scratch.path() + "missing.txt", scratch.path() + "target.txt"), ETarvoError);
}

TEST_F(FileOperations, CopyInstallFileOntoFreeOrMissingTargetsCopiesNow) {
    const std::string source = scratch.Write("source.txt", "new");
    const std::string missing = scratch.path() + "Missing\\target.txt";
    const std::string free = scratch.Write("free.txt", "old");
    EXPECT_EQ(CopyInstallFile(source, missing), kDoneNow);
    EXPECT_EQ(test::ReadFile(missing), "new");
    EXPECT_EQ(CopyInstallFile(source, free), kDoneNow);
    EXPECT_EQ(test::ReadFile(free), "new");
    // A read-only target that nobody holds is replaced now as well.
    const std::string readOnly = scratch.Write("readonly.txt", "old");
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    // CopyFile refuses a read-only target, so the attribute has to be dealt with on the way; it
    // must not be taken for a file in use and deferred.
    EXPECT_EQ(CopyInstallFile(source, readOnly), kDoneNow);
    EXPECT_EQ(test::ReadFile(readOnly), "new");
    EXPECT_FALSE(IsReadOnly(readOnly));
}

TEST_F(FileOperations, CopiedFileNeverKeepsReadOnly) {
    const std::string source = scratch.Write("source.txt", "new");
    // A plain system copy takes the source's attributes along, so both would arrive at the target
    // and read-only has to be cleared there.
    SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    const std::string target = scratch.path() + "target.txt";
    EXPECT_EQ(CopyInstallFile(source, target), kDoneNow);
    EXPECT_FALSE(IsReadOnly(target));
    // Other attributes stay as the copy brought them.
    EXPECT_TRUE(Attributes(target) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(FileOperations, FailingCopyAnswersFailed) {
    const std::string source = scratch.Write("source.txt", "new");
    const std::string target = scratch.Write("target.txt", "old");
    // The source is missing; the old target must survive the failed attempt.
    EXPECT_EQ(CopyInstallFile(scratch.path() + "missing.txt", target), kFailed);
    EXPECT_EQ(test::ReadFile(target), "old");
    const std::string drive = MissingDrive();
    ASSERT_FALSE(drive.empty());
    EXPECT_EQ(CopyInstallFile(source, drive + "\\Vendor\\target.txt"), kFailed);
}

// The new file waits beside the old one under its own name and takes its place
// only whole; whatever fails leaves the old one and nothing beside it, and a
// file found under the waiting name is someone else's.
TEST_F(FileOperations, ReplaceFileWholeTakesThePlaceOnlyWhenComplete) {
    const std::string source = scratch.Write("source.txt", "new");
    const std::string target = scratch.Write("Place\\target.txt", "old");
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);
    // The waiting name lies in the target's own directory, which keeps both names on one volume.
    const std::string staged = FreshNameBeside(target);
    EXPECT_EQ(ExtractFilePath(staged), ExtractFilePath(target));
    // Two calls differ although no file has been made under the first name, so freshness does not
    // rest on which files exist.
    EXPECT_NE(staged, FreshNameBeside(target));
    ReplaceFileWhole(source, target, staged);
    EXPECT_EQ(test::ReadFile(target), "new");
    EXPECT_FALSE(IsReadOnly(target));
    EXPECT_EQ(test::DirectoryEntries(scratch.path() + "Place"), std::vector<std::string>{"target.txt"});

    // This failure must leave no waiting file behind; the listing below would show it as a third
    // entry.
    EXPECT_THROW(ReplaceFileWhole(scratch.path() + "missing.txt", target, FreshNameBeside(target)), ETarvoError);
    const std::string planted = scratch.Write("Place\\planted.tmp", "theirs");
    // planted.tmp already exists, so the replacement must stop without writing there and must not
    // delete it while cleaning up.
    EXPECT_THROW(ReplaceFileWhole(source, target, planted), ETarvoError);
    EXPECT_EQ(test::ReadFile(planted), "theirs");
    EXPECT_EQ(test::ReadFile(target), "new");
    std::vector<std::string> entries = test::DirectoryEntries(scratch.path() + "Place");
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"planted.tmp", "target.txt"}));
}

TEST_F(FileOperations, DeleteFileOrDeferDeletesFreeAndMissingFiles) {
    const std::string file = scratch.Write("old.txt", "x");
    EXPECT_EQ(DeleteFileOrDefer(file), kDoneNow);
    EXPECT_FALSE(FileExists(file));
    // The goal is that the file is gone, so deleting it a second time, or deleting the empty path,
    // counts as done.
    EXPECT_EQ(DeleteFileOrDefer(file), kDoneNow);
    EXPECT_EQ(DeleteFileOrDefer(""), kDoneNow);
}

TEST_F(FileOperations, RemoveEmptyDirectoryLeavesDirectoriesWithEntries) {
    const std::string empty = scratch.path() + "Empty";
    ASSERT_TRUE(CreateDirectoryA(empty.c_str(), nullptr));
    // ExtractFilePath keeps the trailing backslash, so full serves both as the directory argument
    // and as the prefix of file.txt.
    const std::string full = ExtractFilePath(scratch.Write("Full\\file.txt", "x"));
    RemoveEmptyDirectory(empty);
    RemoveEmptyDirectory(full);
    // A missing directory is passed over without an exception.
    RemoveEmptyDirectory(scratch.path() + "Missing");
    EXPECT_FALSE(DirectoryExists(empty));
    EXPECT_TRUE(FileExists(full + "file.txt"));
}

// What a product made, read-only since or far below the system's 260 characters,
// is reached and removed all the same.
TEST_F(FileOperations, ReadOnlyAndLongPathsAreRemovedToo) {
    std::string deep = scratch.path() + "Deep";
    ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
    // Five names of 60 characters, each with a backslash, add 305 characters, so deep passes 300
    // whatever the scratch path is. The wide call with ExtendedPath gets past MAX_PATH.
    for (char c = 'a'; c < 'f'; ++c) {
        deep += "\\" + std::string(60, c);
        ASSERT_TRUE(CreateDirectoryW(ExtendedPath(deep).c_str(), nullptr)) << deep.size();
    }
    ASSERT_GT(deep.size(), 300u);
    const std::string file = deep + "\\long.txt";
    TFileHandle handle(CreateFileW(ExtendedPath(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_READONLY, nullptr));
    ASSERT_TRUE(handle);
    // The handle shares nothing, so it must be closed before the file can be deleted.
    handle.reset();
    ASSERT_TRUE(FileExists(file));
    ASSERT_TRUE(DirectoryExists(deep));
    // RemoveDirectory refuses a read-only directory, so RemoveEmptyDirectory has to deal with the
    // attribute first.
    ASSERT_TRUE(SetFileAttributesW(ExtendedPath(deep).c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_EQ(DeleteFileOrDefer(file), kDoneNow);
    EXPECT_FALSE(FileExists(file));
    RemoveEmptyDirectory(deep + "\\");
    EXPECT_FALSE(DirectoryExists(deep));

    const std::string readOnly = scratch.Write("read-only.txt", "x");
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(DeleteFileOrDefer(readOnly), kDoneNow);
    EXPECT_FALSE(FileExists(readOnly));
    // Short paths stay as they are; a long one gets the prefix and its "..", "/" resolved.
    EXPECT_EQ(ExtendedPath("C:\\x\\..\\y"), L"C:\\x\\..\\y");
    // The system takes a path with the "\\?\" prefix literally, so ".." and "/" must be resolved
    // before it is added.
    EXPECT_EQ(ExtendedPath(deep + "\\..\\x").substr(0, 4), L"\\\\?\\");
    EXPECT_EQ(ExtendedPath(deep + "/../x"), ExtendedPath(ExtractFilePath(deep) + "x"));
}

// Runs the prefix's restart: everything deferred must be carried out, nothing else touched.
TEST_F(FileOperations, FilesInUseAreReplacedAndDeletedAtTheNextStart) {
    const std::string source = scratch.Write("Source\\library.dll", "new content");
    SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::string target = scratch.Write("Target\\library.dll", "old content");
    const std::string doomed = scratch.Write("Target\\doomed.dll", "to be deleted");
    {
        test::TFileHolder targetHolder(target);
        test::TFileHolder doomedHolder(doomed);
        ASSERT_TRUE(targetHolder.held);
        ASSERT_TRUE(doomedHolder.held);
        EXPECT_EQ(CopyInstallFile(source, target), kDeferredToRestart);
        EXPECT_EQ(DeleteFileOrDefer(doomed), kDeferredToRestart);
    }
    // The holders are gone by now, yet nothing changes until the restart: the deferral does not
    // watch for the file to become free.
    EXPECT_EQ(test::ReadFile(target), "old content");
    EXPECT_TRUE(FileExists(doomed));

    RestartPrefix();

    EXPECT_EQ(test::ReadFile(target), "new content");
    EXPECT_FALSE(IsReadOnly(target));
    EXPECT_FALSE(FileExists(doomed));
    // The installation's own file stays where it was, and nothing is left beside the target.
    EXPECT_EQ(test::ReadFile(source), "new content");
    EXPECT_EQ(test::DirectoryEntries(ExtractFilePath(target)), std::vector<std::string>{"library.dll"});
}

}  // namespace
}  // namespace tarvo
