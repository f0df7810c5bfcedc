// Path tests and path arithmetic.
#include "base/FilePaths.h"
#include "base/Folders.h"

#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo {
namespace {

bool StartsWithDrive(const std::string& path) {
    // Setting bit 0x20 folds an upper-case letter to lower case, 'C' (0x43) to 'c' (0x63), so one
    // range test serves both. An empty path gives 0, which fails it.
    const char letter = static_cast<char>(path.empty() ? 0 : path[0] | 0x20);
    return path.size() >= 2 && path[1] == ':' && letter >= 'a' && letter <= 'z';
}

// "\\?\C:\x" -> "C:\x", "\\?\UNC\server\x" -> "\\server\x".
std::string WithoutDevicePrefix(const std::string& path) {
    // Tested before the shorter prefix, which also matches and would leave "UNC\server\x".
    // Position 7 is the backslash after "UNC", so one more in front makes "\\server\x".
    if (StartsWith(path, "\\\\?\\UNC\\")) return "\\" + path.substr(7);
    if (StartsWith(path, "\\\\?\\")) return path.substr(4);
    return path;
}

}  // namespace

std::string FullPath(const std::string& path) {
    char full[MAX_PATH * 2] = {};
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    // When the buffer is too small the system returns the size it needs, not a length written, so
    // both cases hand back path unchanged.
    if (length == 0 || length >= sizeof full) return path;
    return WithoutDevicePrefix(std::string(full, length));
}

std::wstring ExtendedPath(const std::string& path) {
    // Room for a file name of 8.3 below a directory: the directory functions stop earlier.
    constexpr std::string::size_type kShortEnough = MAX_PATH - 12;
    std::wstring wide = ToWide(path);
    // The limit works out at 248: a path of 247 characters goes as it stands, one of 248 is made
    // full and prefixed. One already prefixed must not get a second prefix.
    if (path.size() < kShortEnough || StartsWith(path, "\\\\?\\")) return wide;
    // The prefix turns off the system's own clean-up of "/" and "..": do it here.
    std::wstring full(wide.size() + MAX_PATH, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) return wide;
    full.resize(length);
    if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(ExtendedPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<WIN32_FILE_ATTRIBUTE_DATA> FileAttributeData(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(ExtendedPath(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return data;
}

uint64_t FileByteCount(const WIN32_FILE_ATTRIBUTE_DATA& data) {
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. High 1 and low 5
    // give 4294967301.
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(ExtendedPath(path).c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit too: without the first test a
    // missing path would count as a directory.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> SubdirectoryNames(const std::string& path) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    TFindHandle find(FindFirstFileA(JoinPath(path, "*").c_str(), &entry));
    if (!find) return names;
    do {
        const std::string name = entry.cFileName;
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(find.get(), &entry));
    return names;
}

std::string NormalizeRegistryKey(const std::string& key) {
    // An empty key stays empty instead of turning into a lone backslash; "Software\X" becomes
    // "\Software\X\".
    if (key.empty()) return key;
    std::string result = key.front() == '\\' ? key : "\\" + key;
    return IncludeTrailingPathDelimiter(result);
}

// Climbs by recursion until the parent exists: for "C:\a\b\c" with only "C:\a" there, it answers
// "C:\a\b". A path that exists already is answered itself, so the result is not proof that
// something is missing.
std::string TopmostMissingDirectory(const std::string& path) {
    const std::string directory = ExcludeTrailingPathDelimiter(path);
    if (directory.size() < 3 || DirectoryExists(directory)) return directory;
    const std::string parent = ExtractFilePath(directory);
    if (parent == directory || DirectoryExists(parent)) return directory;
    return TopmostMissingDirectory(parent);
}

std::vector<std::string> MissingDirectories(const std::string& path) {
    std::vector<std::string> missing;
    std::string directory = ExcludeTrailingPathDelimiter(path);
    while (directory.size() >= 3 && !DirectoryExists(directory)) {
        // The climb meets the deepest level first, so each goes in at the front;
        // CreateDirectoryLevels needs parents before children, as the system makes one level per
        // call.
        missing.insert(missing.begin(), directory);
        const std::string parent = ExcludeTrailingPathDelimiter(ExtractFilePath(directory));
        if (parent == directory) break;
        directory = parent;
    }
    return missing;
}

unsigned long CreateDirectoryLevels(const std::vector<std::string>& levels) {
    DWORD error = ERROR_SUCCESS;
    // A failure does not end the loop: the later levels are still tried, and only the first code
    // is kept. A level that exists by now counts as a failure too.
    for (const auto& level : levels)
        if (!CreateDirectoryW(ExtendedPath(level).c_str(), nullptr) && error == ERROR_SUCCESS) error = GetLastError();
    return error;
}

std::string NearestExistingDir(const std::string& path) {
    std::string directory = path;
    while (!directory.empty() && !DirectoryExists(directory)) {
        const std::string parent = ExtractFilePath(ExcludeTrailingPathDelimiter(directory));
        // A bare drive that does not exist ("Q:") is its own directory part.
        if (parent == directory) return {};
        directory = parent;
    }
    return directory;
}

bool HasInvalidPathChars(const std::string& path) {
    // The colon of a leading drive is the one place a colon belongs.
    const std::string::size_type start = StartsWithDrive(path) ? 2 : 0;
    // A backslash passes but "/" does not. "C:\x" is searched from position 2, while the second
    // colon of "C:\a:b" is found.
    return path.find_first_of("/:*?<>|\"", start) != std::string::npos;
}

// Opening the path lets the system resolve links and short names. FILE_FLAG_BACKUP_SEMANTICS is
// needed for directories, which do not open without it.
std::string CanonicalPath(const std::string& path) {
    if (path.empty()) return path;
    // No access asked: the file opens even while another program holds it.
    const TFileHandle file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return FullPath(path);
    char resolved[MAX_PATH * 2] = {};
    const DWORD length = GetFinalPathNameByHandleA(file.get(), resolved, sizeof resolved, VOLUME_NAME_DOS);
    if (length == 0 || length >= sizeof resolved) return FullPath(path);
    return WithoutDevicePrefix(std::string(resolved, length));
}

bool PathLiesIn(const std::string& path, const std::string& directory, bool deep) {
    // The closing delimiter keeps "C:\Apples\x" from counting as inside "C:\App".
    const std::string folder = IncludeTrailingPathDelimiter(FullPath(directory));
    const std::string full = FullPath(path);
    if (full.size() <= folder.size() || !SameText(full.substr(0, folder.size()), folder)) return false;
    // Another backslash after the folder part means a deeper level: in "C:\App", "C:\App\x" lies
    // directly, "C:\App\sub\x" only when deep is set.
    return deep || full.find('\\', folder.size()) == std::string::npos;
}

bool IsInSystemFolders(const std::string& path) {
    // The two folders themselves do not count, as PathLiesIn wants something after the delimiter.
    return PathLiesIn(path, GetWindowsFolder(), true) || PathLiesIn(path, GetSystemFolder(), true);
}

}  // namespace tarvo
