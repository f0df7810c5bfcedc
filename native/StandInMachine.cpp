// The stand-in machine's folders and files for the native build: Wine's
// 64-bit prefix (C:\windows, C:\windows\system32, C:\Program Files), and Linux's
// root as drive Z:, as Wine maps it. Its files are looked up as Wine does,
// without regard to letter case; other drives hold nothing.
#include "StandInMachine.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "base/FileBytes.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TextUtils.h"

namespace tarvo {
namespace {

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    // The added backslash ends the last part too, so it is stored by the same branch as the
    // others. Empty parts are dropped, which makes "a\\b\" give just "a" and "b".
    for (const char c : path + '\\') {
        if (c != '\\') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    return parts;
}

// The entry of folder named like name in any letter case; empty when none is.
std::string EntryLike(const std::string& folder, const std::string& name) {
    struct stat info {};
    // An exact match wins over one in another letter case and spares the directory scan. The name
    // is appended directly, so folder has to end in "/".
    if (stat((folder + name).c_str(), &info) == 0) return name;
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(folder.c_str()), closedir);
    if (!directory) return {};
    // Both sides take the same road from UTF-8 to upper case, so the comparison also covers
    // letters outside ASCII that the conversion keeps.
    const std::string wanted = UpperCase(FromWide(Utf8ToWide(name)));
    while (const dirent* entry = readdir(directory.get()))
        if (UpperCase(FromWide(Utf8ToWide(entry->d_name))) == wanted) return entry->d_name;
    return {};
}

}  // namespace

std::string StandInPathOf(const std::string& linuxPath) {
    std::string path = linuxPath;
    if (path.empty() || path[0] != '/') {
        // A relative path is only joined to the working directory; "." and ".." stay in it until
        // FullPath resolves them.
        char here[4096] = {};
        if (getcwd(here, sizeof here)) path = std::string(here) + "/" + path;
    }
    std::string windows = "Z:" + FromWide(Utf8ToWide(path));
    for (char& c : windows)
        if (c == '/') c = '\\';
    return windows;
}

std::optional<std::string> LinuxPathOf(const std::string& path) {
    const std::string full = FullPath(path);
    // Only Z: has files behind it, so a path on C: or a network share ends here.
    if (full.size() < 3 || UpperCase(full.substr(0, 3)) != "Z:\\") return std::nullopt;
    std::string linux = "/";
    for (const std::string& part : Split(full.substr(3))) {
        // Each part is looked up in the folder found so far, which keeps its closing "/" for
        // EntryLike. With /work/p on the disk, "z:\WORK\P" grows from "/" to "/work/" and
        // "/work/p/".
        const std::string entry = EntryLike(linux, WideToUtf8(ToWide(part)));
        if (entry.empty()) return std::nullopt;
        linux += entry + "/";
    }
    // The closing "/" goes, except when it is the root itself.
    if (linux.size() > 1) linux.pop_back();
    return linux;
}

// As GetFullPathName: "/" read as "\", "." and ".." resolved, relative paths
// taken from the working directory.
std::string FullPath(const std::string& path) {
    std::string text = path;
    for (char& c : text)
        if (c == '/') c = '\\';
    std::string root;
    if (StartsWith(text, "\\\\")) {
        const auto server = text.find('\\', 2);
        const auto share = server == std::string::npos ? server : text.find('\\', server + 1);
        // Server and share together form the root, so ".." cannot climb out of the share:
        // "\\srv\data\a\..\b" becomes "\\srv\data\b".
        root = text.substr(0, share);
        text = share == std::string::npos ? std::string() : text.substr(share);
    } else if (text.size() >= 2 && text[1] == ':') {
        root = text.substr(0, 2);
        text = text.substr(2);
    } else if (StartsWith(text, "\\")) {
        root = "Z:";
    } else {
        // The "\." at the end of this path is dropped by the loop below. An empty path thus gives
        // the working directory.
        const std::string here = StandInPathOf(".");
        root = here.substr(0, 2);
        text = here.substr(2) + "\\" + text;
    }
    std::vector<std::string> parts;
    for (const std::string& part : Split(text)) {
        if (part == ".") continue;
        if (part == "..") {
            // At the root there is nothing left to remove and ".." is ignored.
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string full = root;
    for (const std::string& part : parts) full += "\\" + part;
    // A bare root needs its backslash ("C:" gives "C:\"); otherwise one is kept only if the
    // caller's path ended in a separator.
    if (parts.empty() || (!path.empty() && (path.back() == '\\' || path.back() == '/'))) full += "\\";
    return full;
}

bool PathLiesIn(const std::string& path, const std::string& directory, bool deep) {
    // The closing backslash keeps "C:\ab" from counting as inside "C:\a". The folder itself does
    // not lie in itself, as the size test demands something after it.
    const std::string folder = IncludeTrailingPathDelimiter(FullPath(directory));
    const std::string full = FullPath(path);
    if (full.size() <= folder.size() || !SameText(full.substr(0, folder.size()), folder)) return false;
    // Without deep, a further backslash means a lower level, so only direct entries pass.
    return deep || full.find('\\', folder.size()) == std::string::npos;
}

std::optional<WIN32_FILE_ATTRIBUTE_DATA> FileAttributeData(const std::string& path) {
    const auto linux = LinuxPathOf(path);
    struct stat info {};
    if (!linux || stat(linux->c_str(), &info) != 0) return std::nullopt;
    const auto size = static_cast<uint64_t>(info.st_size);
    // The directory bit is the only attribute reported. The size is split into two 32-bit halves
    // that FileByteCount joins again: 5 GiB is 1 in the high half and 0x40000000 in the low one.
    return WIN32_FILE_ATTRIBUTE_DATA{S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0u,
                                     static_cast<DWORD>(size >> 32), static_cast<DWORD>(size)};
}

uint64_t FileByteCount(const WIN32_FILE_ATTRIBUTE_DATA& data) {
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool FileExists(const std::string& path) {
    const auto data = FileAttributeData(path);
    return data && !(data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    const auto linux = LinuxPathOf(path);
    // Directories are turned away before the open, since Linux may let a stream open one. An empty
    // file gives an empty string, not nullopt.
    if (!linux || !FileExists(path)) return std::nullopt;
    std::ifstream file(*linux, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// These folders are names only: LinuxPathOf answers nothing for C:, so no file is ever found below
// them.
std::string GetWindowsFolder() { return "C:\\windows"; }
std::string GetSystemFolder() { return "C:\\windows\\system32"; }
std::string GetProgramFilesFolder() { return "C:\\Program Files"; }

}  // namespace tarvo
