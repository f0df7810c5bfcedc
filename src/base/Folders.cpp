// The well-known folders the path macros, shortcuts and the uninstall record use.
#include <windows.h>
#include <shlobj.h>

#include "base/TextUtils.h"
#include "base/Registry.h"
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

std::string GetSystemFolder() {
    char path[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : 0);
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
