// The system's shared-use counts of installed files.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "base/WinHandles.h"
#include "base/vlInstallUtilities.h"

namespace tarvo {
namespace {

// "\Software\Microsoft\Windows\CurrentVersion\SharedDLLs" below HKEY_LOCAL_MACHINE;
// the registry functions take it without the leading backslash.
constexpr const char* kSharedDllsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// RegCreateKeyExA opens the key or makes it, so a system without any counts yet is no failure.
TRegistryKey OpenSharedDllsKey() {
    TRegistryKey key;
    const LONG result = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_READ | KEY_WRITE, nullptr, key.receive(), nullptr);
    if (result != ERROR_SUCCESS)
        throw ETarvoError("Cannot open the registry key \\" + std::string(kSharedDllsKey));
    return key;
}

// Only a value that is not there gives none. Any other failure, type or size throws, so that a
// damaged count is never taken for a missing one and overwritten.
std::optional<int32_t> ReadCount(HKEY key, const std::string& path) {
    DWORD type = 0;
    DWORD count = 0;
    DWORD size = sizeof count;
    const LONG result =
        RegQueryValueExA(key, path.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&count), &size);
    if (result == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof count)
        throw ETarvoError("Invalid data type for '" + path + "'");
    return static_cast<int32_t>(count);
}

void WriteCount(HKEY key, const std::string& path, int32_t count) {
    const DWORD value = static_cast<DWORD>(count);
    if (RegSetValueExA(key, path.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) !=
        ERROR_SUCCESS)
        throw ETarvoError("Cannot write the registry value " + path);
}

}  // namespace

// The key is opened once here and serves every later call on the object; a refusal throws from the
// constructor.
TSharedUseCounts::TSharedUseCounts() : key_(OpenSharedDllsKey()) {}

std::optional<int32_t> TSharedUseCounts::Count(const std::string& path) const { return ReadCount(key_.get(), path); }

// A count of 3 is written back as 2 and the file stays. At 1 the file is deleted, or deferred, and
// the count is removed with it.
int TSharedUseCounts::Release(const std::string& path) {
    const std::optional<int32_t> count = Count(path);
    // Without a count nobody else is known to use the file, so the caller is treated as its only
    // user.
    if (!count) return DeleteFileOrDefer(path);
    if (*count > 1) {
        WriteCount(key_.get(), path, *count - 1);
        return kDoneNow;
    }
    // The last user is gone.
    const int result = FileExists(path) ? DeleteFileOrDefer(path) : kDoneNow;
    // The value goes after the deletion attempt, whatever its result.
    RegDeleteValueA(key_.get(), path.c_str());
    return result;
}

// For an uncounted file that was already there the count starts at 2: one Release lowers it to 1
// and keeps the file. An existing count just rises by one, and existedBefore plays no part.
void AddSharedDllReference(const std::string& path, bool existedBefore) {
    const TRegistryKey key = OpenSharedDllsKey();
    const std::optional<int32_t> count = ReadCount(key.get(), path);
    // A file found without a count has an owner that did not count it: it keeps
    // one use for that owner, so the last counted user cannot take it away.
    const int32_t firstCount = existedBefore ? 2 : 1;
    WriteCount(key.get(), path, count ? *count + 1 : firstCount);
}

// Even this reading opens the key for writing, so it throws where that is refused.
std::optional<int32_t> SharedUseCount(const std::string& path) { return TSharedUseCounts().Count(path); }

void RestoreSharedUseCount(const std::string& path, std::optional<int32_t> count) {
    const TRegistryKey key = OpenSharedDllsKey();
    if (count) {
        WriteCount(key.get(), path, *count);
    } else {
        RegDeleteValueA(key.get(), path.c_str());
    }
}

int ReleaseSharedDll(const std::string& path) { return TSharedUseCounts().Release(path); }

}  // namespace tarvo
