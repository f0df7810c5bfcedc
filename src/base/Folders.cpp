// The well-known folders the path macros, shortcuts and the uninstall record use.
#include <windows.h>
#include <shlobj.h>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/vlInstallUtilities.h"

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

// A string value of an open key; empty when it is missing or of another type.
std::string ReadStringValue(HKEY key, const char* name) {
    char value[MAX_PATH + 1] = {};
    DWORD size = MAX_PATH;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return value;
}

}  // namespace

std::string GetProgramsFolder() { return CommonOrUserFolder(CSIDL_COMMON_PROGRAMS, CSIDL_PROGRAMS); }

std::string GetDesktopFolder() {
    return CommonOrUserFolder(CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_DESKTOPDIRECTORY);
}

std::string GetQuickLaunchFolder() {
    std::string appData;
    TRegistryKey key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_READ, key.receive()) == ERROR_SUCCESS)
        appData = ReadStringValue(key.get(), "AppData");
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
    TRegistryKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", 0, KEY_READ,
                      key.receive()) != ERROR_SUCCESS)
        return {};
    return ReadStringValue(key.get(), "ProgramFilesDir");
}

}  // namespace tarvo
