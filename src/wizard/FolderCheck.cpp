/*
 * Tests a typed path in stages, cheapest first: its text alone, then its drive, then the files
 * already on the disk along its way. The text and file stages both start from the root's length,
 * where 0 means that the path is not a full one. They then go through the parts after the root
 * from left to right, and the first problem found is the one reported.
 */
#include "wizard/FolderCheck.h"

#include <array>
#include <string_view>

#include "base/FilePaths.h"
#include "base/TextUtils.h"

namespace tarvo {
namespace {

constexpr char kRefusedChars[] = "/:*?\"<>|";
constexpr char kRefusedShortcutChars[] = "/:*?<>|\"";

// Device names that Windows reserves in every folder, with any extension.
bool IsReservedName(std::string_view name) {
    // Cutting at the first dot and then trimming blanks turns "con .txt" into "CON", which is
    // refused, while "console" stays whole and passes.
    std::string base(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    base = UpperCase(base);
    static constexpr std::array<std::string_view, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
    for (auto device : kDevices)
        if (base == device) return true;
    // COM1 to COM9 and LPT1 to LPT9 are refused; "COM0" fails the digit test and "COM10" the
    // length test, so both pass.
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' && base[3] <= '9';
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The length of the root: "C:\" or "\\server\share\"; 0 when the path has none.
size_t RootLength(const std::string& path) {
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && path[2] == '\\') return 3;
    if (!path.starts_with("\\\\")) return 0;
    // The search starts behind the two leading backslashes. In "\\srv\data\x" the server ends at 5
    // and the share at 10, which makes the root 11 characters long.
    const size_t server = path.find('\\', 2);
    if (server == std::string::npos || server == 2) return 0;
    const size_t share = path.find('\\', server + 1);
    if (share == server + 1) return 0;
    return share == std::string::npos ? path.size() : share + 1;
}

// The name must not be empty, because back() is read without a test; FolderFormProblem skips empty
// parts for this reason.
std::optional<TTextId> NameProblem(std::string_view name) {
    // As signed values, bytes above 127 would be negative and count as control characters;
    // unsigned char lets accented letters through.
    for (unsigned char c : name) {
        if (c < 32 || std::string_view(kRefusedChars).find(static_cast<char>(c)) != std::string_view::npos)
            return TTextId::FolderBadCharacters;
    }
    if (name.back() == '.' || name.back() == ' ') return TTextId::FolderEndsWithDotOrBlank;
    if (IsReservedName(name)) return TTextId::FolderDeviceName;
    return std::nullopt;
}

}  // namespace

std::optional<TTextId> FolderFormProblem(const std::string& path) {
    const size_t root = RootLength(path);
    if (root == 0) return TTextId::FolderNotFullPath;
    size_t start = root;
    while (start < path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) {
            if (const auto problem = NameProblem(std::string_view(path).substr(start, end - start))) return problem;
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string FileInTheWayOf(const std::string& path) {
    const size_t root = RootLength(path);
    if (root == 0) return {};
    // Each turn tests a longer piece: "C:\a\b" gives "C:\a" and then, with end at npos, the whole
    // path. The npos test has to come before the next step, as npos + 1 wraps to 0 and would start
    // over.
    for (size_t end = path.find('\\', root);; end = path.find('\\', end + 1)) {
        const std::string level = path.substr(0, end);
        if (level.size() > root) {
            const auto entry = FileAttributeData(level);
            // Below a level that is missing, everything is made afresh.
            if (!entry) return {};
            if (!(entry->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return level;
        }
        if (end == std::string::npos) return {};
    }
}

bool HasRoomFor(int64_t needed, std::optional<uint64_t> freeBytes) {
    // The sign is tested before the cast, since a negative need would turn into a huge unsigned
    // number and be refused.
    return !freeBytes || needed <= 0 || static_cast<uint64_t>(needed) <= *freeBytes;
}

std::optional<TFolderProblem> InstallFolderProblem(const std::string& path) {
    if (const auto form = FolderFormProblem(path)) return TFolderProblem{*form, {}};
    const std::string drive = ExtractFileDrive(path);
    if (!DirectoryExists(drive + "\\")) return TFolderProblem{TTextId::DriveNotReachable, drive};
    if (std::string file = FileInTheWayOf(path); !file.empty())
        return TFolderProblem{TTextId::FolderBlockedByFile, file};
    return std::nullopt;
}

// The backslash is not refused, so nested folders such as "Games\Tides" pass; the colon keeps out
// a drive.
bool ShortcutFolderRefused(const std::string& folder) {
    return folder.find_first_of(kRefusedShortcutChars) != std::string::npos;
}

}  // namespace tarvo
