#include "base/FileMoving.h"

#include <windows.h>
#include <aclapi.h>

#include <algorithm>
#include <optional>

#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo {
namespace {

// The access list a file made in folder gets, read from a file made there for
// the purpose and gone when closed: exactly what the system gives a new file
// there (derived from the folder's list on Windows, Wine's default under Wine).
std::vector<unsigned char> NewFileAccessIn(const std::string& folder) {
    // A name of this process and moment: taken already, the file is copied.
    const std::string probe = JoinPath(
        folder, "~tarvo-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64()) + ".tmp");
    const TFileHandle file(CreateFileW(ExtendedPath(probe).c_str(), READ_CONTROL | DELETE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file) return {};
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(file.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return {};
    const auto* bytes = static_cast<const unsigned char*>(descriptor);
    std::vector<unsigned char> copy(bytes, bytes + GetSecurityDescriptorLength(descriptor));
    LocalFree(descriptor);
    return copy;
}

// path as the file system's own functions take it: \??\C:\x, \??\UNC\server\x.
std::wstring NtPath(const std::string& path) {
    const std::string full = FullPath(path);
    return ToWide(StartsWith(full, "\\\\") ? "\\??\\UNC" + full.substr(1) : "\\??\\" + full);
}

// Renames the open file to target; false, with GetLastError's reason, when not.
bool RenameOpenFile(HANDLE file, const std::string& target) {
    const std::wstring name = NtPath(target);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = FALSE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::copy(name.begin(), name.end(), rename->FileName);
    return SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()));
}

// The file opened once, renamed, then given the list through the same handle:
// whether it was moved (false: target is there); none when it cannot be moved.
std::optional<bool> MoveThroughOneHandle(const std::string& source, const std::string& target, const void* list) {
    const TFileHandle file(
        CreateFileW(ExtendedPath(source).c_str(), DELETE | WRITE_DAC, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return std::nullopt;
    if (!RenameOpenFile(file.get(), target)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return false;
        return std::nullopt;
    }
    if (SetKernelObjectSecurity(file.get(), DACL_SECURITY_INFORMATION, const_cast<void*>(list))) return true;
    // Only a copy gets the folder's access list then.
    if (!RenameOpenFile(file.get(), source)) DeleteFileW(ExtendedPath(target).c_str());
    return std::nullopt;
}

}  // namespace

const void* TMovedFileAccess::ListFor(const std::string& path) {
    auto& list = byFolder_[UpperCase(ExtractFilePath(path))];
    if (list.empty()) list = NewFileAccessIn(ExtractFilePath(path));
    return list.empty() ? nullptr : list.data();
}

bool MoveNewInstallFile(const std::string& source, const std::string& target, TMovedFileAccess& access) {
    if (const void* list = access.ListFor(target)) {
        if (const auto moved = MoveThroughOneHandle(source, target, list)) return *moved;
    }
    return CopyNewInstallFile(source, target);
}

}  // namespace tarvo
