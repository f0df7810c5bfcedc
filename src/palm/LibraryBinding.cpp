#include "palm/LibraryBinding.h"

#include <windows.h>

#include <vector>

#include "engine/TarvoErrors.h"
#include "engine/TextUtils.h"
#include "stages/vlInstallUtilities.h"

namespace tarvo {
namespace {

std::vector<std::string> PalmLibraryDirectories() {
    std::vector<std::string> directories{GetSystemFolder(), GetWindowsFolder()};
    const DWORD size = GetEnvironmentVariableA("PATH", nullptr, 0);
    if (size > 0) {
        std::string path(size, '\0');
        path.resize(GetEnvironmentVariableA("PATH", path.data(), size));
        std::string::size_type start = 0;
        while (start <= path.size()) {
            auto end = path.find(';', start);
            if (end == std::string::npos) end = path.size();
            const std::string entry = Trim(path.substr(start, end - start));
            if (!entry.empty() && entry != ".") directories.push_back(entry);
            start = end + 1;
        }
    }
    return directories;
}

}  // namespace

HMODULE LoadPalmLibraryFromPath(const std::string& path) {
    return LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE LoadPalmLibraryByName(const std::string& name) {
    const std::string programDirectory = [] {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        return ExtractFilePath(path);
    }();
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    for (const auto& directory : PalmLibraryDirectories()) {
        // A relative PATH entry would resolve against the current directory.
        if (directory.size() < 2 || (directory[1] != ':' && !StartsWith(directory, "\\\\"))) continue;
        if (SameText(IncludeTrailingPathDelimiter(directory), programDirectory) ||
            SameText(IncludeTrailingPathDelimiter(directory), IncludeTrailingPathDelimiter(current)))
            continue;
        const std::string candidate = JoinPath(directory, name);
        if (FileExists(candidate)) return LoadPalmLibraryFromPath(candidate);
    }
    return nullptr;
}

std::string LookUpHotSyncDirectory(TPalmBinding& palm) {
    const char* const failure = "Problem calling intial library";
    palm.ConduitManager.reset(LoadPalmLibraryByName("CondMgr.dll"));
    if (!palm.ConduitManager) throw EConduitRegistryError(failure);
    palm.Functions.CmGetHotSyncExecPath =
        GetEntryPoint<palm::TCmGetHotSyncExecPath>(palm.ConduitManager.get(), "CmGetHotSyncExecPath");
    if (!palm.Functions.CmGetHotSyncExecPath) throw EConduitRegistryError(failure);
    char path[palm::kPathBufferSize] = {};
    int32_t size = palm::kPathBufferSize;
    palm.Functions.CmGetHotSyncExecPath(path, &size);
    return ExtractFilePath(path);
}

}  // namespace tarvo

