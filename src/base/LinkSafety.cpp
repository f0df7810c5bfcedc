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
    // Most paths fit the short buffer; a longer one is asked for again.
    std::wstring resolved(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = GetFinalPathNameByHandleW(entry, resolved.data(), static_cast<DWORD>(resolved.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return {};
        if (length < resolved.size()) {
            resolved.resize(length);
            return WithoutPrefix(resolved);
        }
        resolved.assign(length, L'\0');
    }
    return {};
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

namespace {

// The system refuses to delete a read-only file: the attribute goes first.
bool DeleteThroughHandle(HANDLE file, DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        const DWORD others = attributes & ~FILE_ATTRIBUTE_READONLY;
        FILE_BASIC_INFO basic{};  // times of zero stay as they are
        basic.FileAttributes = others ? others : FILE_ATTRIBUTE_NORMAL;
        if (!SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic)) return false;
    }
    FILE_DISPOSITION_INFO disposition{TRUE};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

TWhereNamedDeletion DeleteFileWhereNamed(const std::string& path) { return TWhereNamedDeletions().Delete(path); }

TWhereNamedDeletion TWhereNamedDeletions::Delete(const std::string& path) {
    const std::wstring extended = ExtendedPath(path);
    const DWORD attributes = GetFileAttributesW(extended.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return TWhereNamedDeletion::NotDone;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return TWhereNamedDeletion::Elsewhere;
    // Without backup semantics a directory does not open; a link put in the
    // file's place since opens as itself where the system allows it, and
    // where it does not (Wine) the final path shows where it leads.
    const TFileHandle file(CreateFileW(extended.c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file) return TWhereNamedDeletion::NotDone;
    const std::wstring resolved = FinalPathOf(file.get());
    if (resolved.empty()) return TWhereNamedDeletion::NotDone;
    if (!LiesInItsFolder(resolved, path) && !IsWhereNamed(resolved, path)) return TWhereNamedDeletion::Elsewhere;
    return DeleteThroughHandle(file.get(), attributes) ? TWhereNamedDeletion::Deleted : TWhereNamedDeletion::NotDone;
}

// Short names and the like do not match here; the full look decides those.
bool TWhereNamedDeletions::LiesInItsFolder(const std::wstring& resolved, const std::string& path) {
    const std::string folder = ExtractFilePath(path);
    auto [place, added] = folders_.try_emplace(folder);
    if (added) {
        const std::wstring folderResolved = WithoutTrailingDelimiter(FinalPath(folder));
        if (!folderResolved.empty() && IsWhereNamed(folderResolved, folder)) place->second = folderResolved;
    }
    if (place->second.empty()) return false;
    return SameWideText(resolved, place->second + L"\\" + ToWide(ExtractFileName(path)));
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
