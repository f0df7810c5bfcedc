// Putting files in place and removing them, now or at the next system start.
#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "base/PrivateTempFolder.h"
#include "base/Registry.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"

namespace tarvo {
namespace {

// A list of paths for the shell's file operation: one entry, two closing zeros.
std::string ShellPathList(const std::string& path) { return path + '\0' + '\0'; }

void ClearReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
}
void ClearReadOnly(const std::string& path) { ClearReadOnly(ExtendedPath(path)); }

// The system moves files at its start only within one volume, and moving the
// caller's source away would take it from the installation media: the new file
// waits beside its target as a copy of its own.
bool StageForNextStart(const std::string& source, const std::string& target) {
    char staged[MAX_PATH] = {};
    if (!GetTempFileNameA(ExtractFilePath(target).c_str(), "tvo", 0, staged)) return false;
    if (CopyFileA(source.c_str(), staged, FALSE)) {
        ClearReadOnly(staged);
        // The system carries the list out without redirection.
        const std::string lying = SpelledWhereItLies(target);
        if (MoveFileExA(SpelledWhereItLies(staged).c_str(), lying.c_str(),
                        MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING))
            return true;
    }
    DeleteFileA(staged);
    return false;
}

// The shell's file operation stops at 260 characters (Wine's breaks down on an
// existing target): a long path is copied by the W function, its directories made first.
void CopyLongPath(const std::string& source, const std::string& target) {
    CreateDirectoryLevels(MissingDirectories(ExtractFilePath(target)));
    if (!CopyFileW(ExtendedPath(source).c_str(), ExtendedPath(target).c_str(), FALSE))
        throw ETarvoError(SystemErrorText(GetLastError()));
}

bool IsLongPath(const std::string& path) { return ExtendedPath(path).compare(0, 4, L"\\\\?\\") == 0; }

// CopyOneFile with the target's attributes as the caller read them.
void CopyOneFile(const std::string& source, const std::string& target, DWORD targetAttributes) {
    if (SameText(source, target)) return;
    const std::wstring to = ExtendedPath(target);
    if (targetAttributes != INVALID_FILE_ATTRIBUTES && (targetAttributes & FILE_ATTRIBUTE_READONLY) &&
        !(targetAttributes & FILE_ATTRIBUTE_DIRECTORY))
        SetFileAttributesW(to.c_str(), targetAttributes & ~FILE_ATTRIBUTE_READONLY);
    if (CopyFileW(ExtendedPath(source).c_str(), to.c_str(), FALSE)) return;
    ShellCopyFile(source, target);
}

// The shell may pass over a failure silently: a copy is checked by what it left.
// It keeps no read-only attribute: the product's files are the product's to change.
void CheckCopy(const std::string& source, const std::string& target) {
    const auto copied = FileAttributeData(target);
    if (!copied || (copied->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) throw ETarvoError("The copy left no file.");
    const auto original = FileAttributeData(source);
    if (!original) throw ETarvoError(SystemErrorText(GetLastError()));
    // The original's hidden and system marks stay, as Windows' copy keeps them
    // (Wine 10's drops them).
    constexpr DWORD kMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD wanted =
        (copied->dwFileAttributes & ~(FILE_ATTRIBUTE_READONLY | kMarks)) | (original->dwFileAttributes & kMarks);
    if (wanted != copied->dwFileAttributes)
        SetFileAttributesW(ExtendedPath(target).c_str(), wanted ? wanted : FILE_ATTRIBUTE_NORMAL);
    const uint64_t sourceSize = FileByteCount(*original), targetSize = FileByteCount(*copied);
    if (sourceSize != targetSize)
        throw ETarvoError("Only " + std::to_string(targetSize) + " of " + std::to_string(sourceSize) +
                          " bytes were written.");
}

}  // namespace

bool IsFileInUse(const std::string& path) {
    const std::wstring file = ExtendedPath(path);
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    // A read-only file refuses write access to everyone; only another
    // process's open handle makes a file busy, and the missing sharing finds it.
    const DWORD access = (attributes & FILE_ATTRIBUTE_READONLY) ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    TFileHandle opened(CreateFileW(file.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return !opened.valid();
}

void ShellCopyFile(const std::string& source, const std::string& target) {
    if (SameText(source, target)) return;
    if (IsLongPath(source) || IsLongPath(target)) return CopyLongPath(source, target);
    const std::string from = ShellPathList(source);
    const std::string to = ShellPathList(target);
    SHFILEOPSTRUCTA operation{};
    operation.hwnd = GetActiveWindow();
    operation.wFunc = FO_COPY;
    operation.pFrom = from.c_str();
    operation.pTo = to.c_str();
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR;
    operation.lpszProgressTitle = "Updating Files";
    const int result = SHFileOperationA(&operation);
    if (result != 0 && !operation.fAnyOperationsAborted) {
        // The shell's own codes do not always reach the thread's last error.
        const DWORD error = GetLastError();
        throw ETarvoError(SystemErrorText(error != 0 ? error : static_cast<DWORD>(result)));
    }
}

void CopyOneFile(const std::string& source, const std::string& target) {
    CopyOneFile(source, target, GetFileAttributesW(ExtendedPath(target).c_str()));
}

TFileResult CopyInstallFileChecked(const std::string& source, const std::string& target) {
    return CopyInstallFileChecked(source, target, FileExists(target));
}

TFileResult CopyInstallFileChecked(const std::string& source, const std::string& target, bool targetExists) {
    // Looking for a file that is not there costs a search of its whole directory.
    const DWORD attributes = targetExists ? GetFileAttributesW(ExtendedPath(target).c_str()) : INVALID_FILE_ATTRIBUTES;
    if (targetExists && IsFileInUse(target)) {
        ReplaceFileAtNextStart(source, target);
        return kDeferredToRestart;
    }
    CopyOneFile(source, target, attributes);
    CheckCopy(source, target);
    return kDoneNow;
}

bool CopyNewInstallFile(const std::string& source, const std::string& target) {
    const std::wstring to = ExtendedPath(target);
    if (!CopyFileExW(ExtendedPath(source).c_str(), to.c_str(), nullptr, nullptr, nullptr, COPY_FILE_FAIL_IF_EXISTS)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return false;
        // The name was free, so whatever is there now is this copy's: one cut
        // short by a full drive leaves part of the file.
        DeleteFileW(to.c_str());
        throw ETarvoError(SystemErrorText(error));
    }
    CheckCopy(source, target);
    return true;
}

std::string FreshNameBeside(const std::string& target) {
    return JoinPath(ExtractFilePath(target), "tvo" + RandomHexDigits(8) + ".tmp");
}

void ReplaceFileWhole(const std::string& source, const std::string& target, const std::string& staged) {
    if (SameText(source, target)) return;
    const std::wstring beside = ExtendedPath(staged);
    if (!CopyFileExW(ExtendedPath(source).c_str(), beside.c_str(), nullptr, nullptr, nullptr,
                     COPY_FILE_FAIL_IF_EXISTS)) {
        const DWORD error = GetLastError();
        // A name found taken is someone else's file, never this copy's.
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) DeleteFileW(beside.c_str());
        throw ETarvoError(SystemErrorText(error));
    }
    try {
        CheckCopy(source, staged);
        // The system refuses to move anything over a read-only file.
        const std::wstring to = ExtendedPath(target);
        ClearReadOnly(to);
        if (!MoveFileExW(beside.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING))
            throw ETarvoError(SystemErrorText(GetLastError()));
    } catch (...) {
        DeleteFileW(beside.c_str());
        throw;
    }
}

void ReplaceFileAtNextStart(const std::string& source, const std::string& target) {
    if (!StageForNextStart(source, target))
        throw ETarvoError("The file is in use and cannot be replaced at the next start.");
}

TFileResult CopyInstallFile(const std::string& source, const std::string& target) {
    try {
        return CopyInstallFileChecked(source, target);
    } catch (...) {
        return kFailed;
    }
}

TFileResult DeleteFileOrDefer(const std::string& path) {
    try {
        if (!FileExists(path)) return kDoneNow;
        const std::wstring file = ExtendedPath(path);
        ClearReadOnly(file);
        if (DeleteFileW(file.c_str())) return kDoneNow;
        // The system carries the list out without redirection.
        return MoveFileExW(ExtendedPath(SpelledWhereItLies(path)).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT)
                   ? kDeferredToRestart
                   : kFailed;
    } catch (...) {
        return kFailed;
    }
}

namespace {

constexpr char kSessionManagerKey[] = "System\\CurrentControlSet\\Control\\Session Manager";
constexpr char kPendingRenamesValue[] = "PendingFileRenameOperations";

// The entries of a list of NUL-terminated texts.
std::vector<std::string> ListEntries(const std::string& list) {
    std::vector<std::string> entries;
    for (size_t start = 0; start < list.size();) {
        const size_t end = list.find('\0', start);
        entries.push_back(list.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return entries;
}

}  // namespace

std::string PendingRenames() {
    const TRegistryKey key = OpenRegistryKey(HKEY_LOCAL_MACHINE, kSessionManagerKey);
    const auto value = key ? ReadRegistryValue(key.get(), kPendingRenamesValue) : std::nullopt;
    if (!value) return {};
    std::string list = value->Data;
    while (list.size() >= 2 && list[list.size() - 1] == '\0' && list[list.size() - 2] == '\0') list.pop_back();
    return list;
}

void TakeBackPendingRenames(const std::string& added) {
    std::string list = PendingRenames();
    const size_t at = list.find(added);
    if (added.empty() || at == std::string::npos) return;
    list.erase(at, added.size());
    const TRegistryKey key = OpenRegistryKey(HKEY_LOCAL_MACHINE, kSessionManagerKey, KEY_SET_VALUE);
    if (!key) throw ETarvoError("Cannot open the list of replacements at the next start");
    if (list.empty()) {
        DeleteRegistryValue(key.get(), kPendingRenamesValue);
    } else {
        list += '\0';
        WriteRegistryValue(key.get(), {kPendingRenamesValue, REG_MULTI_SZ, list});
    }
    // Each pair names the waiting copy first: it is no longer wanted.
    const auto entries = ListEntries(added);
    for (size_t i = 0; i < entries.size(); i += 2) {
        const std::string& source = entries[i];
        DeleteFileA(source.rfind("\\??\\", 0) == 0 ? source.substr(4).c_str() : source.c_str());
    }
}

// The target of the list's pair at i; the list as read has lost the empty
// target of a deletion at its end.
std::string PairTarget(const std::vector<std::string>& entries, size_t i) {
    return i + 1 < entries.size() ? entries[i + 1] : std::string();
}

bool DeletesAtNextStart(const std::vector<std::string>& entries, size_t i, const std::string& path) {
    const std::string& source = entries[i];
    const std::string file = source.rfind("\\??\\", 0) == 0 ? source.substr(4) : source;
    return PairTarget(entries, i).empty() &&
           (SameText(file, path) || SameText(CanonicalPath(file), CanonicalPath(path)));
}

bool DeletionPending(const std::string& path) {
    const auto entries = ListEntries(PendingRenames());
    for (size_t i = 0; i < entries.size(); i += 2)
        if (DeletesAtNextStart(entries, i, path)) return true;
    return false;
}

bool CancelPendingDeletion(const std::string& path) {
    const auto entries = ListEntries(PendingRenames());
    std::string kept;
    bool cancelled = false;
    for (size_t i = 0; i < entries.size(); i += 2) {
        if (DeletesAtNextStart(entries, i, path)) {
            cancelled = true;
            continue;
        }
        kept += entries[i] + '\0' + PairTarget(entries, i) + '\0';
    }
    if (!cancelled) return false;
    TRegistryKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManagerKey, 0, KEY_SET_VALUE, key.receive()) != ERROR_SUCCESS)
        throw ETarvoError("Cannot open the list of replacements at the next start");
    const LONG result = kept.empty() ? RegDeleteValueA(key.get(), kPendingRenamesValue)
                                     : RegSetValueExA(key.get(), kPendingRenamesValue, 0, REG_MULTI_SZ,
                                                      reinterpret_cast<const BYTE*>((kept + '\0').data()),
                                                      static_cast<DWORD>(kept.size() + 1));
    if (result != ERROR_SUCCESS)
        throw ETarvoError("Cannot change the list of replacements at the next start: " + SystemErrorText(result));
    return true;
}

void DeleteInstalledFile(const std::string& path) {
    if (!FileExists(path)) return;
    const std::wstring file = ExtendedPath(path);
    ClearReadOnly(file);
    if (!DeleteFileW(file.c_str())) throw ETarvoError(SystemErrorText(GetLastError()));
}

void RemoveEmptyDirectory(const std::string& path) {
    const std::wstring directory = ExtendedPath(path);
    ClearReadOnly(directory);
    // The system refuses to remove a directory that still holds entries.
    RemoveDirectoryW(directory.c_str());
}

}  // namespace tarvo
