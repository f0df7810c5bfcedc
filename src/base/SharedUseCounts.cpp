// The system's shared-use counts of installed files.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "base/Registry.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/SharedUseCounts.h"
#include "base/TarvoErrors.h"

namespace tarvo {
namespace {

// "\Software\Microsoft\Windows\CurrentVersion\SharedDLLs" below HKEY_LOCAL_MACHINE;
// the registry functions take it without the leading backslash.
constexpr const char* kSharedDllsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

TRegistryKey OpenSharedDllsKey() {
    TRegistryKey key = CreateRegistryKey(HKEY_LOCAL_MACHINE, kSharedDllsKey);
    if (!key) throw ETarvoError("Cannot open the registry key \\" + std::string(kSharedDllsKey));
    return key;
}

std::optional<int32_t> ReadCount(HKEY key, const std::string& path) {
    const std::optional<TRegistryValue> value = ReadRegistryValue(key, path);
    if (!value) return std::nullopt;
    DWORD count = 0;
    if (value->Type != REG_DWORD || value->Data.size() != sizeof count)
        throw ETarvoError("Invalid data type for '" + path + "'");
    value->Data.copy(reinterpret_cast<char*>(&count), sizeof count);
    return static_cast<int32_t>(count);
}

// The value that counts the file: under the path, else under the file's other
// name in the system folder (documents of earlier 32-bit builds named
// system32); the path itself for a file not counted yet.
std::string CountName(HKEY key, const std::string& path) {
    if (ReadRegistryValue(key, path)) return path;
    const std::string other = OtherSystemFolderSpelling(path);
    return !other.empty() && ReadRegistryValue(key, other) ? other : path;
}

void WriteCount(HKEY key, const std::string& path, int32_t count) {
    if (!WriteRegistryValue(key, TRegistryValue::Dword(path, static_cast<DWORD>(count))))
        throw ETarvoError("Cannot write the registry value " + path);
}

}  // namespace

TSharedUseCounts::TSharedUseCounts() : key_(OpenSharedDllsKey()) {}

// As CountName, with one read for a file that has no count, as most have.
std::optional<int32_t> TSharedUseCounts::Count(const std::string& path) const {
    if (const std::optional<int32_t> count = ReadCount(key_.get(), path)) return count;
    const std::string other = OtherSystemFolderSpelling(path);
    return other.empty() ? std::nullopt : ReadCount(key_.get(), other);
}

TFileResult TSharedUseCounts::Release(const std::string& path) {
    const std::string name = CountName(key_.get(), path);
    const std::optional<int32_t> count = ReadCount(key_.get(), name);
    if (!count) return DeleteFileOrDefer(path);
    if (*count > 1) {
        WriteCount(key_.get(), name, *count - 1);
        return kDoneNow;
    }
    // The last user under this name is gone; products that counted the file
    // under its other name in the system folder still use it.
    const std::string other = OtherSystemFolderSpelling(name);
    const bool countedElsewhere = !other.empty() && ReadCount(key_.get(), other).has_value();
    const TFileResult result = countedElsewhere || !FileExists(path) ? kDoneNow : DeleteFileOrDefer(path);
    DeleteRegistryValue(key_.get(), name);
    return result;
}

void AddSharedDllReference(const std::string& path, bool existedBefore) {
    const TRegistryKey key = OpenSharedDllsKey();
    const std::string name = CountName(key.get(), path);
    const std::optional<int32_t> count = ReadCount(key.get(), name);
    // A file found without a count has an owner that did not count it: it keeps
    // one use for that owner, so the last counted user cannot take it away.
    const int32_t firstCount = existedBefore ? 2 : 1;
    WriteCount(key.get(), name, count ? *count + 1 : firstCount);
}

std::optional<int32_t> SharedUseCount(const std::string& path) { return TSharedUseCounts().Count(path); }

void RestoreSharedUseCount(const std::string& path, std::optional<int32_t> count) {
    const TRegistryKey key = OpenSharedDllsKey();
    const std::string name = CountName(key.get(), path);
    if (count) {
        WriteCount(key.get(), name, *count);
    } else {
        DeleteRegistryValue(key.get(), name);
    }
}

TFileResult ReleaseSharedDll(const std::string& path) { return TSharedUseCounts().Release(path); }

}  // namespace tarvo
