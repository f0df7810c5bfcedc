#include "base/LinkSafety.h"

#include <windows.h>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo {
namespace {

// "\\?\C:\..." -> "C:\...", "\\?\UNC\server\..." -> "\\server\...".
std::wstring WithoutPrefix(const std::wstring& path) {
    if (path.compare(0, 8, L"\\\\?\\UNC\\") == 0) return L"\\\\" + path.substr(8);
    if (path.compare(0, 4, L"\\\\?\\") == 0) return path.substr(4);
    return path;
}

// The path as named, full, no link resolved; the text alone decides.
std::wstring FullNamedPath(const std::string& path) {
    const std::wstring extended = ExtendedPath(path);
    std::wstring full(32768, L'\0');
    const DWORD length = GetFullPathNameW(extended.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    full.resize(length < full.size() ? length : 0);
    return full.empty() ? extended : full;
}

// The same with long names. Under Wine this searches every directory of the
// path for its name, so it is asked only when the full path alone differs.
std::wstring LongNamedPath(const std::wstring& full) {
    std::wstring longName(32768, L'\0');
    const DWORD length = GetLongPathNameW(full.c_str(), longName.data(), static_cast<DWORD>(longName.size()));
    if (length == 0 || length >= longName.size()) return WithoutPrefix(full);
    longName.resize(length);
    return WithoutPrefix(longName);
}

// Where the opened entry really is; empty when the system cannot tell.
std::wstring FinalPathOf(HANDLE entry) {
    std::wstring resolved(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(entry, resolved.data(), static_cast<DWORD>(resolved.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length >= resolved.size()) return {};
    resolved.resize(length);
    return WithoutPrefix(resolved);
}

// Where the entry really is; empty when it cannot be opened.
std::wstring FinalPath(const std::string& path) {
    // No access asked: a file another program holds opens too.
    const TFileHandle entry(CreateFileW(ExtendedPath(path).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return entry ? FinalPathOf(entry.get()) : std::wstring();
}

// A directory named with a trailing delimiter is the same directory.
std::wstring WithoutTrailingDelimiter(std::wstring path) {
    if (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return path;
}

bool SameWideText(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

}  // namespace

bool IsLink(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(ExtendedPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Whether the resolved place of an entry is the place its path names.
bool IsWhereNamed(const std::wstring& resolved, const std::string& path) {
    const std::wstring full = FullNamedPath(SpelledWhereItLies(path));
    return SameWideText(resolved, WithoutTrailingDelimiter(WithoutPrefix(full))) ||
           SameWideText(resolved, WithoutTrailingDelimiter(LongNamedPath(full)));
}

bool StaysWhereNamed(const std::string& path) {
    if (GetFileAttributesW(ExtendedPath(path).c_str()) == INVALID_FILE_ATTRIBUTES) return true;
    const std::wstring resolved = WithoutTrailingDelimiter(FinalPath(path));
    // A file that cannot be opened at all cannot be deleted through a link either.
    if (resolved.empty()) return true;
    return IsWhereNamed(resolved, path);
}

TWhereNamedDeletion DeleteFileWhereNamed(const std::string& path) {
    const TFileHandle file(CreateFileW(ExtendedPath(path).c_str(),
                                       DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return TWhereNamedDeletion::NotDone;
    const std::wstring resolved = FinalPathOf(file.get());
    if (resolved.empty()) return TWhereNamedDeletion::NotDone;
    if (!IsWhereNamed(resolved, path)) return TWhereNamedDeletion::Elsewhere;
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(file.get(), FileBasicInfo, &basic, sizeof basic) ||
        (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return TWhereNamedDeletion::NotDone;
    // The system refuses to delete a read-only file.
    if (basic.FileAttributes & FILE_ATTRIBUTE_READONLY) {
        const DWORD others = basic.FileAttributes & ~FILE_ATTRIBUTE_READONLY;
        basic = FILE_BASIC_INFO{};  // times of zero stay as they are
        basic.FileAttributes = others ? others : FILE_ATTRIBUTE_NORMAL;
        if (!SetFileInformationByHandle(file.get(), FileBasicInfo, &basic, sizeof basic))
            return TWhereNamedDeletion::NotDone;
    }
    FILE_DISPOSITION_INFO disposition{TRUE};
    return SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof disposition)
               ? TWhereNamedDeletion::Deleted
               : TWhereNamedDeletion::NotDone;
}

bool LeadsIntoSystemFoldersThroughLink(const std::string& directory) {
    // A child of each, so that the Windows folder itself counts as in them.
    if (IsInSystemFolders(IncludeTrailingPathDelimiter(directory) + "x")) return false;
    const std::string existing = NearestExistingDir(directory);
    return !existing.empty() && IsInSystemFolders(IncludeTrailingPathDelimiter(CanonicalPath(existing)) + "x");
}

void RemoveTreeWithoutLinks(const std::string& directory) {
    if (IsLink(directory) || !StaysWhereNamed(directory)) return;
    WIN32_FIND_DATAW entry;
    const TFindHandle search(FindFirstFileW(ExtendedPath(JoinPath(directory, "*")).c_str(), &entry));
    if (search.valid()) {
        do {
            const std::string name = FromWide(entry.cFileName);
            if (name == "." || name == "..") continue;
            const std::string path = JoinPath(directory, name);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTreeWithoutLinks(path);
            } else if (StaysWhereNamed(path)) {
                SetFileAttributesW(ExtendedPath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(ExtendedPath(path).c_str());
            }
        } while (FindNextFileW(search.get(), &entry));
    }
    RemoveDirectoryW(ExtendedPath(directory).c_str());
}

}  // namespace tarvo
