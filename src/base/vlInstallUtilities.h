// Operating-system services shared by the installation stages: folders, putting
// files in place now or at the next start, versions, shared-use counts, the
// and starting programs.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/TarvoErrors.h"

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
std::string NearestExistingDir(const std::string& path);
bool HasInvalidPathChars(const std::string& path);
bool FileExists(const std::string& path);
// The names of the directories directly inside path, "." and ".." left out, in
// the order the listing gives them.
std::vector<std::string> SubdirectoryNames(const std::string& path);
bool DirectoryExists(const std::string& path);

// Files.
bool IsFileInUse(const std::string& path);
void ShellCopyFile(const std::string& source, const std::string& target);
int CopyInstallFile(const std::string& source, const std::string& target);
bool ReplaceFileAtRestart(const std::string& source, const std::string& target);
int DeleteFileOrDefer(const std::string& path);
void RemoveEmptyDirectory(const std::string& path);

using TFileVersion = std::array<uint32_t, 4>;  // major, minor, release, build
TFileVersion GetFileVersion(const std::string& path);
bool IsNewerVersion(const std::string& source, const std::string& target);

// Registry.
void AddSharedDllReference(const std::string& path);
void ReleaseSharedDll(const std::string& path);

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
