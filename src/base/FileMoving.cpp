#include "base/FileMoving.h"

#include <windows.h>
#include <aclapi.h>

#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/TextUtils.h"

namespace tarvo {
namespace {

// An empty list that is not protected: the system puts in what the folder
// passes on to its files, as for a file made there.
bool DeriveFromFolder(const std::wstring& path) {
    ACL empty;
    if (!InitializeAcl(&empty, sizeof empty, ACL_REVISION)) return false;
    return SetNamedSecurityInfoW(const_cast<wchar_t*>(path.c_str()), SE_FILE_OBJECT,
                                 DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                 &empty, nullptr) == ERROR_SUCCESS;
}

std::vector<unsigned char> AccessListOf(const std::wstring& path) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                              nullptr, &descriptor) != ERROR_SUCCESS)
        return {};
    const auto* bytes = static_cast<const unsigned char*>(descriptor);
    std::vector<unsigned char> copy(bytes, bytes + GetSecurityDescriptorLength(descriptor));
    LocalFree(descriptor);
    return copy;
}

}  // namespace

bool TMovedFileAccess::InheritFromFolder(const std::string& path) {
    const std::wstring file = ExtendedPath(path);
    auto& list = byFolder_[UpperCase(ExtractFilePath(path))];
    if (!list.empty()) return SetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, list.data());
    if (!DeriveFromFolder(file)) return false;
    list = AccessListOf(file);
    return true;
}

bool MoveNewInstallFile(const std::string& source, const std::string& target, TMovedFileAccess& access) {
    const std::wstring from = ExtendedPath(source);
    const std::wstring to = ExtendedPath(target);
    if (!MoveFileExW(from.c_str(), to.c_str(), 0)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return false;
        return CopyNewInstallFile(source, target);
    }
    if (access.InheritFromFolder(target)) return true;
    // Only a copy gets the folder's access list then.
    if (!MoveFileExW(to.c_str(), from.c_str(), 0)) DeleteFileW(to.c_str());
    return CopyNewInstallFile(source, target);
}

}  // namespace tarvo
