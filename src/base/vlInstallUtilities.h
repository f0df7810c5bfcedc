// Operating-system services shared by the installation stages: folders, putting
// files in place now or at the next start, versions, shared-use counts and
// starting programs.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/TarvoErrors.h"
#include "base/WinHandles.h"

namespace tarvo {

// Result codes of CopyInstallFile and DeleteFileOrDefer.
constexpr int kDeferredToRestart = 0;
constexpr int kDoneNow = 1;
constexpr int kFailed = 2;

// Loads a library of the system directory by its full path, whatever the search order.
HMODULE LoadSystemLibrary(const char* name);

// Folders.
std::string GetProgramsFolder();
std::string GetDesktopFolder();
std::string GetQuickLaunchFolder();
std::string GetWindowsFolder();
std::string GetSystemFolder();
std::string GetTempFolder();
std::string GetProgramFilesFolder();

// Paths.
std::string NormalizeRegistryKey(const std::string& key);
// A key path as the registry functions take it: without the leading backslashes
// the settings and the uninstall document write.
std::string RegistryKeyName(const std::string& keyPath);
std::string TopmostMissingDirectory(const std::string& path);
// Every directory of the path that does not exist yet, the topmost first: the
// ones that creating the path makes.
std::vector<std::string> MissingDirectories(const std::string& path);
// Makes the levels in order (as MissingDirectories lists them); answers the
// system's code of the first that failed, or ERROR_SUCCESS.
unsigned long CreateDirectoryLevels(const std::vector<std::string>& levels);
std::string NearestExistingDir(const std::string& path);
bool HasInvalidPathChars(const std::string& path);
// The path for the W functions; a long one (the system's limit is 260
// characters) as a full path with the "\\?\" prefix, so it can be reached too.
std::wstring ExtendedPath(const std::string& path);
// What the file system's entry says of a file or directory, read without
// opening it; none when there is no such entry.
std::optional<WIN32_FILE_ATTRIBUTE_DATA> FileAttributeData(const std::string& path);
uint64_t FileByteCount(const WIN32_FILE_ATTRIBUTE_DATA& data);
bool FileExists(const std::string& path);
// The names of the directories directly inside path, "." and ".." left out, in
// the order the listing gives them.
std::vector<std::string> SubdirectoryNames(const std::string& path);
bool DirectoryExists(const std::string& path);
// The full path, "/" and ".." resolved by text alone, without asking the file system.
std::string FullPath(const std::string& path);
// The path as the file system knows it: full, long names, "/" and ".." resolved,
// no "\\?\" prefix. A path that names nothing gets its full form only.
std::string CanonicalPath(const std::string& path);
// Whether path lies directly in directory, or anywhere below it when deep is set;
// both compared as full paths, ignoring case. Callers that must see through short
// names and links pass canonical paths.
bool PathLiesIn(const std::string& path, const std::string& directory, bool deep);
// Files of the Windows directory, the system directory and the folders below them:
// they belong to the system and to every program that shares them.
bool IsInSystemFolders(const std::string& path);

// Files.
bool IsFileInUse(const std::string& path);
void ShellCopyFile(const std::string& source, const std::string& target);
// One file by the system's direct copy, which gives the contents, attributes and
// times the shell's operation gives at a fraction of its cost; a read-only target
// is overwritten, as the shell does it. What the direct copy refuses (a missing
// directory, a target that is a directory) goes to ShellCopyFile, whose
// handling and error then stand.
void CopyOneFile(const std::string& source, const std::string& target);
int CopyInstallFile(const std::string& source, const std::string& target);
// The same, but a failure raises ETarvoError with its reason, and a copy that
// is shorter or longer than its source is a failure.
int CopyInstallFileChecked(const std::string& source, const std::string& target);
// The same for a caller that has just looked whether the target is there.
int CopyInstallFileChecked(const std::string& source, const std::string& target, bool targetExists);
// Copies and checks as CopyInstallFileChecked does, onto a target that is not
// there: false, with nothing changed, when it is there; any other refusal raises
// the system's reason and leaves no part of the file. It looks for the target
// once, in the copy: a look for a name that is missing searches the whole directory.
bool CopyNewInstallFile(const std::string& source, const std::string& target);
bool ReplaceFileAtRestart(const std::string& source, const std::string& target);
// The system's list of replacements and deletions for the next start: texts,
// each ending with a NUL. Taking back removes entries added to it and deletes
// the waiting copies they name.
std::string PendingRenames();
void TakeBackPendingRenames(const std::string& added);
// Takes the file's deletion at the next start off the system's list; answers
// whether one was there. Raises ETarvoError when the list cannot be changed.
bool CancelPendingDeletion(const std::string& path);
// A read-only file is made writable first: the product made it, and it goes.
int DeleteFileOrDefer(const std::string& path);
// Also a read-only one, and one of a long path.
void RemoveEmptyDirectory(const std::string& path);
// Deletes a file this installation placed, read-only or not; raises ETarvoError
// when it stays.
void DeleteInstalledFile(const std::string& path);

// Libraries that register themselves with Windows. The library's own needs are
// loaded from its directory and the system's, never from elsewhere.
TLibraryHandle LoadSelfRegisteringLibrary(const std::string& dllPath);
// Calls the library's DllUnregisterServer; a library that does not load, has no
// such entry point or reports a failure is passed over.
void UnregisterSelfRegisteredDll(const std::string& dllPath);

using TFileVersion = std::array<uint32_t, 4>;  // major, minor, release, build
TFileVersion GetFileVersion(const std::string& path);
// None when the file has no version information.
std::optional<TFileVersion> FindFileVersion(const std::string& path);
bool IsNewerVersion(const std::string& source, const std::string& target);

// Whether an installation may put source over the file already at target, by the
// rules of Windows' own installer: a file with a version gives way only to a
// higher version; one without gives way unless it was changed after it was made.
bool MayReplaceExistingFile(const std::string& source, const std::string& target);
bool ReplacementAllowed(const std::optional<TFileVersion>& source, const std::optional<TFileVersion>& target,
                        bool targetChangedSinceCreation);

// Registry. Shared-use counts: one more user of a file; a file that was there
// before without a count of its own also keeps one for its earlier owner.
void AddSharedDllReference(const std::string& path, bool existedBefore = false);
// Lowers the count; the last user deletes the file. Answers the deletion's
// result code, kDoneNow when the file stays.
int ReleaseSharedDll(const std::string& path);
// None when the file has no count.
std::optional<int32_t> SharedUseCount(const std::string& path);
// Puts a file's count back as it was read before (none: the value is deleted).
void RestoreSharedUseCount(const std::string& path, std::optional<int32_t> count);
// The same counts through one open key, for a caller that reads many of them.
class TSharedUseCounts {
public:
    TSharedUseCounts();
    std::optional<int32_t> Count(const std::string& path) const;
    // As ReleaseSharedDll.
    int Release(const std::string& path);

private:
    TRegistryKey key_;
};

// Processes. The show mode every program of an installation starts with.
constexpr int kShowDefault = SW_SHOWDEFAULT;
// Dispatches this thread's pending window messages, so that its
// windows stay responsive.
void ProcessPendingMessages();
// Dispatches one message. A top-level window with WS_EX_CONTROLPARENT gets the
// dialog keys (Tab, Enter, Esc, "&" accelerators) for itself and its controls.
void DispatchWindowMessage(MSG& message);
// Answers the exit code, 0 when not waiting, -1 when the program cannot be
// started or its exit code cannot be read.
int32_t ShellExecuteAndWait(const std::string& verb, const std::string& file, const std::string& parameters,
                            const std::string& directory, int showMode, bool wait);

}  // namespace tarvo

namespace tarvo {

// Size texts beside a file's description.
int64_t FileSizeOf(const std::string& fileName);  // 0 when there is no such file
std::string FileSizeText(const std::string& fileName);  // empty when there is no such file
std::string FormatByteCount(int64_t count);

}  // namespace tarvo
