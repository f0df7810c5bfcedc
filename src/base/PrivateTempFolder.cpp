/*
 * Makes randomly named folders with an access list of their own below the temporary folder, and
 * removes them again. CreatePrivateTempFolder does the making; TPrivateTempFolder keeps the path
 * it returns and deletes the folder in its destructor. Removal goes two ways: the destructor
 * relies on the access list and deletes by the directory listing alone, while a folder known just
 * by its path goes through RemoveTreeWithoutLinks. Leftovers of earlier runs are recognised by the
 * shape of their names.
 */
#include "base/PrivateTempFolder.h"

#include <windows.h>
#include <ntsecapi.h>
#include <sddl.h>

#include "base/LinkSafety.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/vlInstallUtilities.h"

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

bool IsOwnFolderName(const std::string& name) {
    // sizeof counts the terminating zero, hence the 1 taken off: 9 characters of prefix and 16
    // digits make a name of 25. The length is compared first, so the positions used after it
    // exist.
    const size_t prefix = sizeof kRunFolderPrefix - 1;
    return name.size() == prefix + kRandomDigits && SameText(name.substr(0, prefix), kRunFolderPrefix) &&
           name.find_first_not_of("0123456789abcdef", prefix) == std::string::npos;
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
    TUniqueHandle<PSECURITY_DESCRIPTOR, TLocalMemoryTraits> descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(AccessList().c_str(), SDDL_REVISION_1,
                                                              descriptor.receive(), nullptr))
        throw ETarvoError("Cannot make the access list of a temporary folder: " + SystemErrorText(GetLastError()));
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.get(), FALSE};
    DWORD error = ERROR_SUCCESS;
    // A name that is taken is never used: another one is drawn.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string folder = GetTempFolder() + RandomName(prefix);
        // The list is applied by the creation itself, so at no moment does the folder stand there
        // with rights inherited from its parent.
        if (CreateDirectoryW(ExtendedPath(folder).c_str(), &security)) return folder;
        error = GetLastError();
        // Only a taken name is worth another draw; a missing right or a full disk is reported at
        // once.
        if (error != ERROR_ALREADY_EXISTS) break;
    }
    throw ETarvoError("Cannot create a temporary folder below " + GetTempFolder() + ": " + SystemErrorText(error));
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

TPrivateTempFolder::TPrivateTempFolder(const char* prefix) : path_(CreatePrivateTempFolder(prefix)) {}

TPrivateTempFolder::~TPrivateTempFolder() { RemoveOwnTree(ExtendedPath(path_)); }

}  // namespace tarvo
