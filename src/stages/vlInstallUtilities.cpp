/*
 * Answers whether a file or directory exists and where the Windows, system and program folders
 * are, asking the system anew at each call and returning an empty string for a folder it cannot
 * get.
 */
#include "stages/vlInstallUtilities.h"

#include "engine/TextUtils.h"
#include "engine/WinHandles.h"

namespace tarvo {

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing path would
    // pass as a directory.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string GetWindowsFolder() {
    char path[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
    // A failure returns 0 and a buffer too small returns the size needed, so both end as an empty
    // string.
    return std::string(path, length < MAX_PATH ? length : 0);
}

std::string GetSystemFolder() {
    char path[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : 0);
}

std::string GetProgramFilesFolder() {
    TRegistryKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", 0, KEY_READ,
                      key.receive()) != ERROR_SUCCESS)
        return {};
    char value[MAX_PATH] = {};
    // One byte is held back, so a value stored without its terminator still ends at the zero fill.
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key.get(), "ProgramFilesDir", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return std::string(value);
}

}  // namespace tarvo
