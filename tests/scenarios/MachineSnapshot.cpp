#include "MachineSnapshot.h"

#include <windows.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/RegistryItems.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

// Lower case, for matching the left-out places.
std::string Lower(const std::wstring& text) { return LowerCase(FromWide(text)); }

bool LeftOut(const std::string& item) {
    static const char* const kChanging[] = {"c:\\windows\\temp\\",
                                            "\\temp\\",
                                            "\\explorer\\",
                                            "muicache",
                                            "shellnoroam",
                                            "userassist",
                                            "recentdocs",
                                            "c:\\windows\\logs\\",
                                            "c:\\windows\\installer\\"};
    // The engine copy the removal ran from goes at the next start.
    static const std::string engineCopy = LowerCase(JoinPath(GetSystemFolder(), "Tarvo.exe"));
    return item.find(engineCopy) != std::string::npos ||
           std::any_of(std::begin(kChanging), std::end(kChanging),
                       [&](const char* part) { return item.find(part) != std::string::npos; });
}

bool OnDriveC(const std::wstring& path) { return StartsWith(LowerCase(CanonicalPath(FromWide(path))), "c:\\"); }

// FNV-1a of the file's bytes, in hex; "unreadable" when it cannot be read.
std::string ContentHash(const std::wstring& path) {
    const TFileHandle file(CreateFileW((L"\\\\?\\" + path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return "unreadable";
    // An empty file keeps this starting value and gives cbf29ce484222325.
    uint64_t hash = 14695981039346656037ull;
    char buffer[65536];
    DWORD read = 0;
    // The multiplication is meant to wrap at 64 bits. Without the cast to unsigned char, a byte
    // from 0x80 up would be sign-extended and change the upper bits too.
    while (ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        for (DWORD i = 0; i < read; ++i) hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
    // Two halves of eight hex digits each, plus the terminator.
    char text[17];
    wsprintfA(text, "%08lx%08lx", static_cast<unsigned long>(hash >> 32), static_cast<unsigned long>(hash));
    return text;
}

// Lists what is in the directory, not the directory itself; one that is missing or cannot be
// listed adds nothing. With deep it descends into subfolders, with hashed each file's line also
// carries its content hash.
void AddFiles(const std::wstring& directory, TMachineSnapshot& items, bool deep, bool hashed = false) {
    WIN32_FIND_DATAW entry;
    TFindHandle find(FindFirstFileW((L"\\\\?\\" + directory + L"\\*").c_str(), &entry));
    if (!find) return;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = directory + L"\\" + name;
        const std::string item = Lower(path);
        if (LeftOut(item)) continue;
        // Hides the parameter of the same name from here to the end of the loop body, so path has
        // to be built above this line.
        const bool directory = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        items.insert(hashed && !directory ? item + " #" + ContentHash(path) : item);
        // Wine links the user's Desktop, Documents, ... to the Linux home: not followed.
        if (deep && directory && OnDriveC(path)) AddFiles(path, items, deep, hashed);
    } while (FindNextFileW(find.get(), &entry));
}

// Writes two digits for each byte, high half first: the bytes 0A FF become "0aff".
std::string HexData(const BYTE* data, DWORD size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (DWORD i = 0; i < size; ++i) text += {kDigits[data[i] >> 4], kDigits[data[i] & 15]};
    return text;
}

// A key that cannot be opened adds nothing, so one created later shows up as an addition. A
// left-out key ends the walk there, subkeys included.
void AddKey(HKEY root, const std::wstring& rootName, const std::wstring& path, TMachineSnapshot& items) {
    TRegistryKey key;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, key.receive()) != ERROR_SUCCESS) return;
    const std::string keyItem = Lower(rootName + L"\\" + path);
    if (LeftOut(keyItem)) return;
    items.insert(keyItem);
    // Registry value names have at most 16383 characters, so the name buffer fits the longest with
    // its terminator.
    std::vector<BYTE> data(1 << 16);
    std::wstring name(16384, L'\0');
    for (DWORD index = 0;; ++index) {
        // RegEnumValueW overwrites both sizes with the actual lengths, so they must be set back to
        // the full buffer sizes for each value.
        DWORD nameSize = static_cast<DWORD>(name.size()), type = 0, dataSize = static_cast<DWORD>(data.size());
        const LONG result =
            RegEnumValueW(key.get(), index, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS) continue;
        // Type and data are both in the line, so a change of either is seen: a dword FromFile of 7
        // ends in "FromFile"=4:07000000. Only the key part is in lower case.
        items.insert(keyItem + " \"" + FromWide(name.substr(0, nameSize)) + "\"=" + std::to_string(type) + ":" +
                     HexData(data.data(), dataSize));
    }
    for (DWORD index = 0;; ++index) {
        // Key names have at most 255 characters, which leaves room for the terminator.
        wchar_t name[256];
        DWORD nameSize = 256;
        if (RegEnumKeyExW(key.get(), index, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        AddKey(root, rootName, path + L"\\" + name, items);
    }
}

}  // namespace

TMachineSnapshot TakeMachineSnapshot(const TSnapshotPlaces& places) {
    TMachineSnapshot items;
    for (const auto& folder : places.Trees) AddFiles(ToWide(ExcludeTrailingPathDelimiter(folder)), items, true);
    for (const auto& folder : places.FlatFolders) AddFiles(ToWide(ExcludeTrailingPathDelimiter(folder)), items, false);
    for (const auto& [root, key] : places.Keys) AddKey(root, ToWide(RootKeyName(root)), ToWide(key), items);
    return items;
}

// Additions come first, then losses. A value whose data changed appears twice, as "+" with the new
// data and as "-" with the old.
std::vector<std::string> SnapshotDifferences(const TMachineSnapshot& before, const TMachineSnapshot& after) {
    std::vector<std::string> differences;
    for (const auto& item : after)
        if (!before.count(item)) differences.push_back("+ " + item);
    for (const auto& item : before)
        if (!after.count(item)) differences.push_back("- " + item);
    return differences;
}

TMachineSnapshot TakeContentSnapshot(const std::vector<std::string>& trees) {
    TMachineSnapshot items;
    for (const auto& folder : trees) AddFiles(ToWide(ExcludeTrailingPathDelimiter(folder)), items, true, true);
    return items;
}

void ExpectContentsAsBefore(const TMachineSnapshot& before, const std::vector<std::string>& trees) {
    for (const auto& difference : SnapshotDifferences(before, TakeContentSnapshot(trees))) ADD_FAILURE() << difference;
}

void ExpectMachineAsBefore(const TMachineSnapshot& before, const TSnapshotPlaces& places) {
    // ADD_FAILURE does not stop the test, so one run shows all the differences.
    for (const auto& difference : SnapshotDifferences(before, TakeMachineSnapshot(places))) ADD_FAILURE() << difference;
}

// Pairs of the same form as TSnapshotPlaces::Keys, so a test can append them to its own places.
std::vector<std::pair<HKEY, std::string>> InstallationKeys() {
    return {{HKEY_CURRENT_USER, "Software\\TarvoStandIn"},
            {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
            {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs"}};
}

}  // namespace tarvo::test
