/*
 * Makes a folder in the temporary path whose access list names the user and the system alone, and
 * deletes it with its contents. Create builds the security descriptor first and hands it to the
 * call that makes the folder, so the folder never exists with wider rights. The returned object
 * keeps the path with its closing backslash; its destructor repeats whole deletion passes until
 * one succeeds or the tries run out.
 */
#include "launcher/PrivateFolder.h"

#include <windows.h>
#include <ntsecapi.h>

#include <vector>

#include "launcher/SystemServices.h"
#include "base/WinHandles.h"

namespace tarvo::launcher {
namespace {

std::vector<unsigned char> CurrentUserSid() {
    TKernelHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.receive())) return {};
    DWORD size = 0;
    // This call has no buffer and is meant to fail: it only sets the size needed. A size still 0
    // ends in an empty result.
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size == 0 || !GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size)) return {};
    const PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
    // The SID lies inside buffer, so its bytes are copied out before buffer goes.
    return std::vector<unsigned char>(static_cast<unsigned char*>(sid), static_cast<unsigned char*>(sid) + GetLengthSid(sid));
}

// Full control for the user and the system, inherited by everything inside,
// nothing taken over from the temporary folder; the user is the owner.
struct TPrivateAccess {
    std::vector<unsigned char> user = CurrentUserSid();
    std::vector<unsigned char> system = std::vector<unsigned char>(SECURITY_MAX_SID_SIZE);
    std::vector<unsigned char> acl = std::vector<unsigned char>(1024);
    // Holds pointers into user and acl, not copies: this object must stay in place, its vectors
    // unresized, until the folder is made.
    SECURITY_DESCRIPTOR descriptor{};

    bool Build() {
        DWORD systemSize = static_cast<DWORD>(system.size());
        const DWORD inherit = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
        auto* list = reinterpret_cast<ACL*>(acl.data());
        // The order matters: the list is initialized before entries are added, and the descriptor
        // before its owner and list are set. The first failing step ends the chain with false.
        return !user.empty() && CreateWellKnownSid(WinLocalSystemSid, nullptr, system.data(), &systemSize) &&
               InitializeAcl(list, static_cast<DWORD>(acl.size()), ACL_REVISION) &&
               AddAccessAllowedAceEx(list, ACL_REVISION, inherit, FILE_ALL_ACCESS, user.data()) &&
               AddAccessAllowedAceEx(list, ACL_REVISION, inherit, FILE_ALL_ACCESS, system.data()) &&
               InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
               SetSecurityDescriptorOwner(&descriptor, user.data(), FALSE) &&
               SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE) &&
               SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    }
};

std::wstring RandomName() {
    unsigned char random[8] = {};
    RtlGenRandom(random, sizeof random);
    std::wstring name = kFolderPrefix;
    // Each byte gives two digits, 0x3A becoming "3a", so 8 bytes add 16 characters to the prefix.
    for (const unsigned char byte : random) {
        name += L"0123456789abcdef"[byte >> 4];
        name += L"0123456789abcdef"[byte & 15];
    }
    return name;
}

bool IsSubfolder(const WIN32_FIND_DATAW& entry) {
    // A link to a folder is not walked into, or the files at its target would be deleted.
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool IsDotEntry(const WIN32_FIND_DATAW& entry) {
    return wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0;
}

// One pass; answers whether everything went. With atNextStart, what stays is
// given to the next start.
bool DeleteTree(const std::wstring& folder, bool atNextStart) {
    bool gone = true;
    WIN32_FIND_DATAW entry;
    TFindHandle find(FindFirstFileW((folder + L"*").c_str(), &entry));
    for (bool more = find.valid(); more; more = FindNextFileW(find.get(), &entry)) {
        if (IsDotEntry(entry)) continue;
        const std::wstring path = folder + entry.cFileName;
        if (IsSubfolder(entry)) {
            // The call stands before gone: the other way round, one earlier failure would skip
            // every later subfolder.
            gone = DeleteTree(path + L"\\", atNextStart) && gone;
            continue;
        }
        // DeleteFileW refuses a read-only file.
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (DeleteFileW(path.c_str())) continue;
        gone = false;
        if (atNextStart) MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    }
    // An open search would keep the folder from being removed.
    find.reset();
    const std::wstring self = folder.substr(0, folder.size() - 1);
    if (RemoveDirectoryW(self.c_str())) return gone;
    const DWORD error = GetLastError();
    // A folder that is already gone counts as removed.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return gone;
    // Registered after its contents, because the system works through these in order and removes
    // only an empty folder.
    if (atNextStart) MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return false;
}

}  // namespace

std::optional<TPrivateFolder> TPrivateFolder::Create(std::wstring& problem) {
    wchar_t temporary[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
    TPrivateAccess access;
    // A length above MAX_PATH is the size that would be needed; the path was not written then.
    if (length == 0 || length > MAX_PATH || !access.Build()) {
        problem = L"the temporary folder cannot be found: " + SystemMessage(GetLastError());
        return std::nullopt;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &access.descriptor, FALSE};
    // A name that is taken (by chance, or planted) is never used: another is drawn.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::wstring folder = temporary + RandomName();
        if (CreateDirectoryW(folder.c_str(), &attributes)) return TPrivateFolder(folder + L"\\");
        // Only a taken name is worth another draw; other errors would just repeat.
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    problem = std::wstring(L"no folder can be made in ") + temporary + L": " + SystemMessage(GetLastError());
    return std::nullopt;
}

TPrivateFolder::~TPrivateFolder() {
    // An empty path owns no folder. Without this check DeleteTree would search for "*", which
    // means the working directory, and delete what it found there.
    if (!path_.empty()) RemoveFolderTree(path_);
}

void RemoveFolderTree(const std::wstring& folder) {
    // The engine's program file may stay locked for a moment after its end:
    // polled briefly, up to two seconds in all.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Each pass deletes what it can, so the next one meets only what was still held.
        if (DeleteTree(folder, false)) return;
        Sleep(10);
    }
    DeleteTree(folder, true);
}

}  // namespace tarvo::launcher
