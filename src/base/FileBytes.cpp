#include "base/FileBytes.h"

#include <windows.h>

#include "base/TarvoErrors.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"

namespace tarvo {

std::optional<std::string> ReadFileBytes(const std::string& path) {
    TFileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    // The limit keeps the size within the DWORD that ReadFile takes. An empty file passes and
    // gives an empty string, not nullopt.
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF) return std::nullopt;
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!bytes.empty() &&
        (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size()))
        return std::nullopt;
    return bytes;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes, TWriteMode mode) {
    const bool append = mode == TWriteMode::Append;
    // With FILE_APPEND_DATA alone the system puts each write at the end of the file, so no seek is
    // needed. CREATE_ALWAYS empties an existing file on opening: its old bytes are gone even if
    // the write then fails.
    TFileHandle file(CreateFileA(path.c_str(), append ? FILE_APPEND_DATA : GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

bool WriteFileWhole(const std::string& path, const std::string& bytes) {
    const std::string staged = StagedNameOf(path);
    if (WriteFileBytes(staged, bytes) && MoveFileExA(staged.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    const DWORD error = GetLastError();
    DeleteFileA(staged.c_str());
    SetLastError(error);
    return false;
}

TFileHandle CreateHeldFile(const std::string& path, const std::string& bytes) {
    const std::wstring file = ExtendedPath(path);
    {
        // The block closes the writing handle before the next open, which shares reading only and
        // would fail while a writer is open.
        const TFileHandle written(
            CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!written) throw ETarvoError("Cannot create file " + path + ": " + SystemErrorText(GetLastError()));
        DWORD count = 0;
        if (!WriteFile(written.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) ||
            count != bytes.size())
            throw ETarvoError("Cannot write file " + path + ": " + SystemErrorText(GetLastError()));
    }
    // Held for reading only, so that a reader that shares nothing but reading
    // (regedit) still opens it; what it holds is read back from this handle.
    TFileHandle held(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!held) throw ETarvoError("Cannot open file " + path + ": " + SystemErrorText(GetLastError()));
    // One byte more than was written: after 10 bytes, 11 are asked for, so a file that has grown
    // gives 11 and fails the comparison. The handle's position is left at the end of the contents.
    std::string read(bytes.size() + 1, '\0');
    DWORD count = 0;
    if (!ReadFile(held.get(), read.data(), static_cast<DWORD>(read.size()), &count, nullptr) ||
        (read.resize(count), read != bytes))
        throw ETarvoError("The file " + path + " was changed by another program.");
    return held;
}

}  // namespace tarvo
