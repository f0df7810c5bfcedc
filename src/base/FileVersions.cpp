// Files' version resources.
#include <windows.h>

#include <vector>

#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/FileVersions.h"
#include "base/Libraries.h"
#include "base/TarvoErrors.h"

namespace tarvo {
namespace {

// The W functions, so that a file of a long path is read too.
using TGetFileVersionInfoSizeW = DWORD(WINAPI*)(LPCWSTR, LPDWORD);
using TGetFileVersionInfoW = BOOL(WINAPI*)(LPCWSTR, DWORD, DWORD, LPVOID);
using TVerQueryValueA = BOOL(WINAPI*)(LPCVOID, LPCSTR, LPVOID*, PUINT);

}  // namespace

TFileVersion GetFileVersion(const std::string& path) {
    TFileVersion version{0, 0, 0, 0};
    const std::string failure = "Can't get file version information for " + path;
    // version.dll is not one of the libraries Windows always takes from the
    // system directory, so it is not imported but loaded from there.
    TLibraryHandle library(LoadSystemLibrary("version.dll"));
    if (!library) throw ETarvoError(failure);
    auto infoSize = GetEntryPoint<TGetFileVersionInfoSizeW>(library.get(), "GetFileVersionInfoSizeW");
    auto info = GetEntryPoint<TGetFileVersionInfoW>(library.get(), "GetFileVersionInfoW");
    auto query = GetEntryPoint<TVerQueryValueA>(library.get(), "VerQueryValueA");
    if (!infoSize || !info || !query) throw ETarvoError(failure);

    DWORD handle = 0;
    const std::wstring file = ExtendedPath(path);
    const DWORD size = infoSize(file.c_str(), &handle);
    if (size == 0) throw ETarvoError(failure);
    std::vector<unsigned char> data(size);
    if (!info(file.c_str(), 0, size, data.data())) throw ETarvoError(failure);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!query(data.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize) || !fixed) return version;
    version[0] = HIWORD(fixed->dwFileVersionMS);
    version[1] = LOWORD(fixed->dwFileVersionMS);
    version[2] = HIWORD(fixed->dwFileVersionLS);
    version[3] = LOWORD(fixed->dwFileVersionLS);
    return version;
}

}  // namespace tarvo

namespace tarvo {

std::optional<TFileVersion> FindFileVersion(const std::string& path) {
    try {
        return GetFileVersion(path);
    } catch (const ETarvoError&) {
        return std::nullopt;
    }
}

bool IsNewerVersion(const std::string& source, const std::string& target) {
    if (!FileExists(target)) return true;
    // Compared field by field: major, minor, release, build.
    return GetFileVersion(source) > GetFileVersion(target);
}

}  // namespace tarvo
