#include "base/PrivateTempFolder.h"

#include <windows.h>
#include <ntsecapi.h>
#include <sddl.h>

#include "base/LinkSafety.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo {
namespace {

constexpr size_t kRandomDigits = 16;

std::string RandomName(const char* prefix) { return prefix + RandomHexDigits(kRandomDigits); }

bool IsAdministrator() {
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                  &administrators))
        return false;
    BOOL member = FALSE;
    // The null token stands for the caller's own. A group held for denial only does not count, so
    // an administrator running without elevation gets false here and an entry of his own in
    // AccessList.
    if (!CheckTokenMembership(nullptr, administrators, &member)) member = FALSE;
    FreeSid(administrators);
    return member;
}

// The SID of the user the process runs as, in its text form.
std::wstring CurrentUserSid() {
    TKernelHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.receive())) return {};
    DWORD size = 0;
    // This first call is meant to fail: it fills in size with the bytes that the user's record and
    // its SID need.
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::string buffer(size, '\0');
    if (!GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size)) return {};
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) return {};
    std::wstring sid = text;
    LocalFree(text);
    return sid;
}

// Full control for SYSTEM and administrators, nothing inherited from the
// temporary folder; the user only when he is no administrator.
std::wstring AccessList() {
    // OICI passes each entry on to the files and directories made inside, so these need no list of
    // their own.
    std::wstring list = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
    if (!IsAdministrator()) {
        const std::wstring user = CurrentUserSid();
        if (!user.empty()) list += L"(A;OICI;FA;;;" + user + L")";
    }
    return list;
}

// The conversion from text allocates the descriptor with LocalAlloc, so LocalFree has to release
// it.
struct TLocalMemoryTraits {
    static PSECURITY_DESCRIPTOR Invalid() { return nullptr; }
    static bool IsValid(PSECURITY_DESCRIPTOR p) { return p != nullptr; }
    static void Close(PSECURITY_DESCRIPTOR p) { LocalFree(p); }
};

bool IsOwnFolderName(const std::string& name, const char* prefix = kRunFolderPrefix) {
    const size_t length = std::char_traits<char>::length(prefix);
    return name.size() == length + kRandomDigits && SameText(name.substr(0, length), prefix) &&
           name.find_first_not_of("0123456789abcdef", length) == std::string::npos;
}

// ERROR_SUCCESS, or why the folder could not be made with the access list above.
DWORD CreatePrivateFolderAt(const std::string& folder) {
    TUniqueHandle<PSECURITY_DESCRIPTOR, TLocalMemoryTraits> descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(AccessList().c_str(), SDDL_REVISION_1,
                                                              descriptor.receive(), nullptr))
        throw ETarvoError("Cannot make the access list of a temporary folder: " + SystemErrorText(GetLastError()));
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.get(), FALSE};
    return CreateDirectoryW(ExtendedPath(folder).c_str(), &security) ? ERROR_SUCCESS : GetLastError();
}

// A new lock file, held without letting anyone delete it; none when the name is taken.
TFileHandle CreateLock(const std::string& path) {
    return TFileHandle(CreateFileW(ExtendedPath(path).c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

void DeleteThroughHandle(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{TRUE};
    SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

bool IsGone(const std::string& path) {
    return GetFileAttributesW(ExtendedPath(path).c_str()) == INVALID_FILE_ATTRIBUTES;
}

// A name that is taken is never used: another one is drawn. The lock first: a
// run killed before its folder is made leaves only the lock, which a later run
// takes away too.
std::string MakeFolder(const char* prefix, TFolderLock lock, TFileHandle& held) {
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string folder = GetTempFolder() + RandomName(prefix);
        error = ERROR_SUCCESS;
        if (lock == TFolderLock::HeldBeside) {
            held = CreateLock(folder + kFolderLockSuffix);
            error = held ? ERROR_SUCCESS : GetLastError();
        }
        if (error == ERROR_SUCCESS) error = CreatePrivateFolderAt(folder);
        if (error == ERROR_SUCCESS) return folder;
        if (held) DeleteThroughHandle(held.get());
        held.reset();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) break;
    }
    throw ETarvoError("Cannot create a temporary folder below " + GetTempFolder() + ": " + SystemErrorText(error));
}

// The lock can be taken only once its run has ended; it is held while the
// folder goes, so that no other run starts the same removal.
void RemoveAbandonedFolder(const std::string& folder) {
    const TFileHandle lock(CreateFileW(ExtendedPath(folder + kFolderLockSuffix).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                       0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    // A directory does not open so; a link in its place is opened, and deleted, itself.
    if (!lock) return;
    // Someone else may have put links into it since: none is followed.
    if (DirectoryExists(folder)) RemovePrivateTempFolder(folder);
    if (IsGone(folder)) DeleteThroughHandle(lock.get());
}

// A folder this run made with the access list above: no one else can have put
// a link into it, so what the listing tells is enough. A link found is never
// followed all the same. (Thousands of unpacked files go at the end of a run.)
void RemoveOwnTree(const std::wstring& directory) {
    WIN32_FIND_DATAW entry;
    const TFindHandle search(FindFirstFileW((directory + L"\\*").c_str(), &entry));
    for (bool more = search.valid(); more; more = FindNextFileW(search.get(), &entry)) {
        if (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) continue;
        const std::wstring path = directory + L"\\" + entry.cFileName;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // This removes the link alone; going into it would delete what it points to.
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                RemoveDirectoryW(path.c_str());
            else
                RemoveOwnTree(path);
            continue;
        }
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
    RemoveDirectoryW(directory.c_str());
}

}  // namespace

std::string RandomHexDigits(size_t count) {
    // Each byte gives two digits, rounded up: 5 digits take 3 bytes, and the sixth digit is cut
    // off at the end.
    std::string bytes((count + 1) / 2, '\0');
    if (!RtlGenRandom(bytes.data(), static_cast<ULONG>(bytes.size())))
        throw ETarvoError("The system gave no random numbers.");
    static const char kDigits[] = "0123456789abcdef";
    std::string digits;
    for (const char byte : bytes) {
        // char may be signed, and a negative value would index before the table. The byte 0xA7
        // gives "a" and "7".
        const auto value = static_cast<unsigned char>(byte);
        digits += {kDigits[value >> 4], kDigits[value & 15]};
    }
    digits.resize(count);
    return digits;
}

std::string CreatePrivateTempFolder(const char* prefix) {
    TFileHandle none;
    return MakeFolder(prefix, TFolderLock::None, none);
}

void RemovePrivateTempFolder(const std::string& path) {
    if (!path.empty()) RemoveTreeWithoutLinks(path);
}

void RemoveLeftoverPrivateTempFolders() {
    const std::string temp = GetTempFolder();
    WIN32_FIND_DATAA entry;
    const TFindHandle search(FindFirstFileA((temp + kRunFolderPrefix + "*").c_str(), &entry));
    if (!search.valid()) return;
    do {
        // The search pattern accepts anything after the prefix, so the whole name is checked: a
        // folder "TarvoRun-notes" is left alone.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsOwnFolderName(entry.cFileName))
            RemovePrivateTempFolder(temp + entry.cFileName);
    } while (FindNextFileA(search.get(), &entry));
}

void RemoveLeftoverUnpackingFolders() {
    const std::string temp = GetTempFolder();
    WIN32_FIND_DATAA entry;
    const TFindHandle search(FindFirstFileA((temp + kUnpackingFolderPrefix + "*" + kFolderLockSuffix).c_str(), &entry));
    if (!search.valid()) return;
    do {
        // The pattern leaves the suffix; the name before it is checked.
        std::string folder = entry.cFileName;
        folder.resize(folder.size() - (sizeof kFolderLockSuffix - 1));
        if (IsOwnFolderName(folder, kUnpackingFolderPrefix)) RemoveAbandonedFolder(temp + folder);
    } while (FindNextFileA(search.get(), &entry));
}

TPrivateTempFolder::TPrivateTempFolder(const char* prefix, TFolderLock lock) : path_(MakeFolder(prefix, lock, lock_)) {}

TPrivateTempFolder::~TPrivateTempFolder() {
    RemoveOwnTree(ExtendedPath(path_));
    if (lock_ && IsGone(path_)) DeleteThroughHandle(lock_.get());
}

}  // namespace tarvo
