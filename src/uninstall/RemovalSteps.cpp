#include "uninstall/RemovalSteps.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "base/Registry.h"
#include "base/LinkSafety.h"
#include "base/RegistryItems.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "engine/UninstallListEntry.h"
#include "palm/LibraryBinding.h"
#include "uninstall/RemovalProgress.h"
#include "base/WinHandles.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/RegistryNames.h"

namespace tarvo {
namespace {

constexpr char kConduitManagerLibrary[] = "CondMgr.dll";
constexpr char kSharedDllsKeyName[] = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// The registry functions take a key's path without the leading backslash the
// document writes (Wine refuses it). Empty when the path names no key of its
// own: the root itself, or a path ending in a delimiter, which would address
// its parent ("\Software\...\Uninstall\" for a product without a name).
std::string MachineKeyName(const std::string& keyPath) {
    const std::string name = RegistryKeyName(keyPath);
    // More than one leading delimiter names no key the engine writes.
    if (name.empty() || StartsWith(keyPath, "\\\\") || name.back() == '\\') return {};
    return name;
}

// "Application" and a number, as the Conduit Manager names its entries.
bool IsConduitEntryName(const std::string& name) {
    constexpr std::string::size_type prefix = 11;
    return name.size() > prefix && SameText(name.substr(0, prefix), "Application") &&
           name.find_first_not_of("0123456789", prefix) == std::string::npos;
}

}  // namespace

bool TRecordedFiles::GoesWithProduct(const std::string& path) {
    // A use given up by an earlier run: what is left of the file is others'.
    if (!StaysWhereNamed(path) || (progress_ && progress_->Released(path, counts_.Count(path)))) return false;
    if (const std::optional<int32_t> count = counts_.Count(path)) return *count <= 1;
    return !IsSystemFile(path);
}

TFileResult TRecordedFiles::Remove(const std::string& path) {
    const std::optional<int32_t> count = counts_.Count(path);
    // Most files are the product's alone: looked at and deleted through one handle.
    if (!count && !IsSystemFile(path)) {
        const TWhereNamedDeletion deletion = deletions_.Delete(path);
        if (deletion != TWhereNamedDeletion::NotDone) return kDoneNow;
    }
    // Reached through a link planted since, the file lies somewhere else now:
    // only a use of it is given up, nothing is deleted there.
    if (!StaysWhereNamed(path)) {
        if (count && *count > 1) ReleaseOnce(path);
        return kDoneNow;
    }
    if (count) return ReleaseOnce(path);
    return IsSystemFile(path) ? kDoneNow : DeleteFileOrDefer(path);
}

TFileResult TRecordedFiles::ReleaseOnce(const std::string& path) {
    if (!progress_) return counts_.Release(path);
    const std::optional<int32_t> count = counts_.Count(path);
    if (progress_->Released(path, count)) return kDoneNow;
    progress_->MarkReleased(path, count);
    return counts_.Release(path);
}

// Short names, "..", links: where the file really is decides. A file that is
// no link of its own lies where its directory really lies.
bool TRecordedFiles::IsSystemFile(const std::string& path) {
    const std::string directory = ExtractFilePath(path);
    const DWORD attributes = GetFileAttributesW(ExtendedPath(path).c_str());
    if (directory.size() < 3 || directory.back() != '\\' || path.find('/') != std::string::npos ||
        attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return IsInSystemFolders(CanonicalPath(path));
    const auto [place, added] = systemDirectories_.try_emplace(directory, false);
    if (added) place->second = IsInSystemFolders(JoinPath(CanonicalPath(directory), ExtractFileName(path)));
    return place->second;
}

bool IsListEntryKey(const std::string& keyPath, const std::string& productName) {
    const std::string name = MachineKeyName(keyPath);
    return !name.empty() && !productName.empty() && SameText(name, RegistryKeyName(kUninstallListKey + productName));
}

bool IsProductKey(const std::string& keyPath, const std::string& productName) {
    const std::string name = MachineKeyName(keyPath);
    if (name.empty()) return false;
    if (IsListEntryKey(keyPath, productName)) return true;
    // Software, at least one key of a vendor, then the entry.
    constexpr char kSoftware[] = "SOFTWARE\\";
    const std::string::size_type entry = name.rfind('\\');
    return StartsWith(UpperCase(name), kSoftware) && entry != std::string::npos && entry >= sizeof kSoftware &&
           IsConduitEntryName(name.substr(entry + 1));
}

bool ConduitManagerPresent(const std::string& hotSyncDirectory) {
    return !hotSyncDirectory.empty() && DirectoryExists(hotSyncDirectory) &&
           FileExists(JoinPath(hotSyncDirectory, kConduitManagerLibrary));
}

TLibraryHandle LoadConduitManager(const std::string& hotSyncDirectory) {
    TLibraryHandle library(LoadPalmLibraryFromPath(JoinPath(hotSyncDirectory, kConduitManagerLibrary)));
    if (!library) throw EConduitRegistryError("Problem calling Conduit Manager library");
    return library;
}

void DeleteMachineRegistryKey(const std::string& keyPath) {
    const std::string name = MachineKeyName(keyPath);
    if (name.empty()) return;
    // A key that is not there is passed over.
    if (!OpenRegistryKey(HKEY_LOCAL_MACHINE, name, KEY_READ | KEY_WRITE)) return;
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, name);
}

bool IsCreatedKeyPath(const std::string& keyPath) { return ParseRegistryPlace(keyPath).has_value(); }

void RemoveCreatedKey(const std::string& keyPath) {
    if (const auto place = ParseRegistryPlace(keyPath)) RemoveEmptyRegistryKey(place->Root, place->Key);
}

void RemoveRecordedValue(const std::string& keyPath, const std::string& valueName) {
    const auto place = ParseRegistryPlace(keyPath);
    if (!place || (place->Root == HKEY_LOCAL_MACHINE && SameText(place->Key, kSharedDllsKeyName))) return;
    DeleteRegistryValue(place->Root, place->Key, valueName);
}

void PutBackRecordedValue(const std::string& keyPath, const TRegistryValue& earlier,
                          const std::optional<TRegistryValue>& written) {
    const auto place = ParseRegistryPlace(keyPath);
    if (!place || (place->Root == HKEY_LOCAL_MACHINE && SameText(place->Key, kSharedDllsKeyName))) return;
    const TRegistryKey key = OpenRegistryKey(place->Root, place->Key, KEY_READ | KEY_SET_VALUE);
    if (!key) return;
    if (written) {
        const auto now = ReadRegistryValue(key.get(), earlier.Name);
        if (!now || now->Type != written->Type || now->Data != written->Data) return;
    }
    WriteRegistryValue(key.get(), earlier);
}

void RemoveRecordedDirectory(const std::string& path) {
    // A link in its place, or a level above it swapped for one, leads elsewhere.
    if (path.empty() || !DirectoryExists(path) || !StaysWhereNamed(path)) return;
    RemoveEmptyDirectory(IncludeTrailingPathDelimiter(path));
}

std::vector<std::string> DeepestFirst(std::vector<std::string> paths) {
    const auto depth = [](const std::string& path) {
        return std::count(path.begin(), path.end(), '\\') - (!path.empty() && path.back() == '\\' ? 1 : 0);
    };
    std::stable_sort(paths.begin(), paths.end(),
                     [&](const std::string& a, const std::string& b) { return depth(a) > depth(b); });
    return paths;
}

}  // namespace tarvo
