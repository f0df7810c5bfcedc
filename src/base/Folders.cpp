// The well-known folders the path macros, shortcuts and the uninstall record use.
#include <windows.h>
#include <shlobj.h>

#include <optional>

#include "base/TextUtils.h"
#include "base/Registry.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo {
namespace {

std::string ShellFolder(int csidl) {
    char path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

// The all-users folder where the shell has one, else the current user's.
std::string CommonOrUserFolder(int commonCsidl, int userCsidl) {
    std::string path = ShellFolder(commonCsidl);
    if (path.empty()) path = ShellFolder(userCsidl);
    return Trim(path);
}

// A string value of a key; empty when it is missing or of another type.
std::string ReadStringValue(HKEY root, const char* key, const char* name) {
    const TRegistryKey opened = OpenRegistryKey(root, key);
    return opened ? ReadRegistryString(opened.get(), name).value_or("") : std::string();
}

}  // namespace

std::string GetProgramsFolder() { return CommonOrUserFolder(CSIDL_COMMON_PROGRAMS, CSIDL_PROGRAMS); }

std::string GetDesktopFolder() { return CommonOrUserFolder(CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_DESKTOPDIRECTORY); }

std::string GetQuickLaunchFolder() {
    const std::string appData = ReadStringValue(
        HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "AppData");
    return JoinPath(appData, "Microsoft\\Internet Explorer\\Quick Launch");
}

std::string GetWindowsFolder() {
    char path[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : 0);
}

bool RunsUnderWow64() {
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

std::string GetSystemFolder() {
    char path[MAX_PATH] = {};
    const UINT length =
        RunsUnderWow64() ? GetSystemWow64DirectoryA(path, MAX_PATH) : GetSystemDirectoryA(path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : 0);
}

namespace {

std::string RedirectedSystemFolder() {
    char path[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : 0);
}

// What follows folder in path ("" or "\..."); none when path lies elsewhere.
std::optional<std::string> PartBelow(const std::string& path, const std::string& folder) {
    const std::string base = ExcludeTrailingPathDelimiter(folder);
    const std::string full = FullPath(path);
    if (base.empty() || full.size() < base.size() || !SameText(full.substr(0, base.size()), base)) return std::nullopt;
    const std::string rest = full.substr(base.size());
    if (!rest.empty() && rest.front() != '\\') return std::nullopt;
    return rest;
}

// The folders Windows leaves unredirected for 32-bit programs too.
bool IsUnredirected(const std::string& rest) {
    for (const std::string shared :
         {"\\catroot", "\\catroot2", "\\driverstore", "\\drivers\\etc", "\\logfiles", "\\spool"})
        if (SameText(rest.substr(0, shared.size()), shared) &&
            (rest.size() == shared.size() || rest[shared.size()] == '\\'))
            return true;
    return false;
}

}  // namespace

std::string SpelledWhereItLies(const std::string& path) {
    // Only a full path names the system folder; a relative one stays as it is.
    const bool full = path.size() > 2 && path[1] == ':' && path[2] == '\\';
    if (!full || !RunsUnderWow64()) return path;
    const std::optional<std::string> rest = PartBelow(path, RedirectedSystemFolder());
    return rest && !IsUnredirected(*rest) ? GetSystemFolder() + *rest : path;
}

std::string OtherSystemFolderSpelling(const std::string& path) {
    if (!RunsUnderWow64()) return {};
    if (const std::optional<std::string> rest = PartBelow(path, GetSystemFolder()))
        return RedirectedSystemFolder() + *rest;
    const std::string lying = SpelledWhereItLies(path);
    return lying != path ? lying : std::string();
}

std::string GetTempFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetTempPathA(MAX_PATH, path);
    if (length == 0 || length >= MAX_PATH) return {};
    return IncludeTrailingPathDelimiter(std::string(path, length));
}

std::string GetProgramFilesFolder() {
    return ReadStringValue(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir");
}

}  // namespace tarvo
