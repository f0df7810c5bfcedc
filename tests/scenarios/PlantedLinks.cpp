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

bool RunUnix(const std::string& commandLine) {
    const TProcessResult result = RunProgram(commandLine);
    return result.started;
}

}  // namespace

bool PlantLink(const std::string& link, const std::string& target) {
    const std::string from = UnixPath(target), to = UnixPath(link);
    if (from.empty() || to.empty()) return false;
    RunUnix("/bin/ln -s \"" + from + "\" \"" + to + "\"");
    // The link names its target; whatever it reaches must be there through it.
    return GetFileAttributesA(link.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveLink(const std::string& link) {
    const std::string path = UnixPath(link);
    if (!path.empty()) RunUnix("/bin/rm -f \"" + path + "\"");
}

}  // namespace tarvo::test
