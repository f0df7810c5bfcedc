#include "PlantedLinks.h"

#include <windows.h>

#include "base/TextUtils.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

using TUnixFileName = char*(CDECL*)(LPCWSTR);

// The Unix path of a Windows path, through Wine's own export; empty elsewhere.
std::string UnixPath(const std::string& path) {
    const auto unixFileName = reinterpret_cast<TUnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixFileName) return {};
    char* name = unixFileName(ToWide(path).c_str());
    if (!name) return {};
    std::string result = name;
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// Wine may answer for a Unix program before the program is done: the caller
// waits for what it does.
bool RunUnixUntil(const std::string& commandLine, bool (*done)(const std::string&), const std::string& path) {
    if (!RunProgram(commandLine).started) return false;
    for (int attempt = 0; attempt < 100 && !done(path); ++attempt) Sleep(50);
    return done(path);
}

bool Present(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
bool Gone(const std::string& path) { return !Present(path); }

}  // namespace

bool PlantLink(const std::string& link, const std::string& target) {
    const std::string from = UnixPath(target), to = UnixPath(link);
    if (from.empty() || to.empty()) return false;
    // The link names its target; whatever it reaches must be there through it.
    return RunUnixUntil("/bin/ln -s \"" + from + "\" \"" + to + "\"", Present, link);
}

void RemoveLink(const std::string& link) {
    const std::string path = UnixPath(link);
    if (!path.empty()) RunUnixUntil("/bin/rm -f \"" + path + "\"", Gone, link);
}

bool RemoveLinks(const std::vector<std::string>& links) {
    for (const auto& link : links) {
        RemoveLink(link);
        if (Present(link)) return false;
    }
    return true;
}

}  // namespace tarvo::test
