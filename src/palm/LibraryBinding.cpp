/*
 * Finds the Palm Desktop libraries on disk, loads them by full path and fills a TPalmBinding with
 * their entry points. The work has two stages that share that binding: LookUpHotSyncDirectory
 * loads a Conduit Manager from the search directories to learn where HotSync lives, then
 * BindPalmDesktop loads the libraries of that directory and looks up the functions. The caller has
 * to store the directory in palm.HotSyncDirectory between the two. Required functions raise an
 * error when missing, while optional sets are reported through the availability flags, which must
 * be checked before their functions are called.
 */
#include "palm/LibraryBinding.h"

#include <windows.h>

#include <vector>

#include "base/DebugLog.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo {
namespace {

// The order is the search priority: system directory, Windows directory, then the PATH entries
// from left to right.
std::vector<std::string> PalmLibraryDirectories() {
    std::vector<std::string> directories{GetSystemFolder(), GetWindowsFolder()};
    const DWORD size = GetEnvironmentVariableA("PATH", nullptr, 0);
    if (size > 0) {
        std::string path(size, '\0');
        // The sizing call counts the terminating zero and the filling call does not, so the resize
        // drops it: for "C:\A;D:\B" the calls answer 10 and then 9.
        path.resize(GetEnvironmentVariableA("PATH", path.data(), size));
        std::string::size_type start = 0;
        // The last entry has no semicolon after it, so its end becomes the path's size and start
        // moves one beyond, which ends the loop. For "A;B", start runs 0, 2, 4. After a trailing
        // semicolon start equals the size, and substr still accepts that and gives an empty entry.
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

// Binds one required entry point: missing, or leaving a last error behind, fails.
template <typename Function>
void BindRequired(HMODULE library, const char* name, Function& slot) {
    // A successful lookup need not reset the last error, so one left by earlier code would fail
    // this call too. The caller has to clear it before a run of these.
    slot = GetEntryPoint<Function>(library, name);
    if (!slot || GetLastError() != 0) throw EConduitRegistryError(std::string("Problem calling ") + name);
}

// Binds one entry point of an optional set; a missing one clears the set's flag.
template <typename Function>
void BindOptional(HMODULE library, const char* name, Function& slot, bool& available) {
    // The first missing function ends the set: later slots are left as they were, while those
    // bound before it stay filled. A filled slot therefore doesn't show that its set is complete;
    // the flag does.
    if (!available) return;
    slot = library ? GetEntryPoint<Function>(library, name) : nullptr;
    if (!slot) available = false;
}

void BindEntryPoints(TPalmBinding& palm, const TBindingNeeds& needs, const TDebugLog& log) {
    auto& f = palm.Functions;
    HMODULE conduitManager = palm.ConduitManager.get();
    HMODULE installAide = palm.InstallAide.get();
    HMODULE userData = palm.UserData.get();

    // Cleared after the log line: writing the log may leave a last error of its own.
    log.WriteLog("loading dll functions");
    SetLastError(0);
    BindRequired(conduitManager, "CmInstallCreator", f.CmInstallCreator);
    BindRequired(conduitManager, "CmSetCreatorName", f.CmSetCreatorName);
    BindRequired(conduitManager, "CmSetCreatorPriority", f.CmSetCreatorPriority);
    BindRequired(conduitManager, "CmSetCreatorFile", f.CmSetCreatorFile);
    BindRequired(conduitManager, "CmSetCreatorDirectory", f.CmSetCreatorDirectory);
    BindRequired(conduitManager, "CmSetCreatorRemote", f.CmSetCreatorRemote);
    BindRequired(conduitManager, "CmSetCreatorValueString", f.CmSetCreatorValueString);
    BindRequired(conduitManager, "CmSetCreatorUser", f.CmSetCreatorUser);
    BindRequired(conduitManager, "CmSetCreatorInfo", f.CmSetCreatorInfo);
    BindRequired(conduitManager, "CmSetCreatorTitle", f.CmSetCreatorTitle);
    BindRequired(conduitManager, "CmGetHotSyncExecPath", f.CmGetHotSyncExecPath);

    // Looked up without BindRequired because a Conduit Manager lacking it is acceptable unless the
    // settings include a notifier.
    f.NmRegister = GetEntryPoint<palm::TNmRegister>(conduitManager, "NmRegister");
    palm.NotifiersAvailable = f.NmRegister != nullptr;
    if (!palm.NotifiersAvailable && needs.notifiers)
        throw EConduitRegistryError(
            "Unable to register notifiers with this version of the Palm Desktop.  Please upgrade your Palm Desktop "
            "before installing this product.");

    log.WriteLog("loading install aide functions");
    // Needed again here: a failed NmRegister lookup leaves a last error that would make the first
    // install aide binding fail.
    SetLastError(0);
    BindRequired(installAide, "PltInstallFile", f.PltInstallFile);
    BindRequired(installAide, "PltGetUserCount", f.PltGetUserCount);
    BindRequired(installAide, "PltGetUser", f.PltGetUser);

    log.WriteLog("loading User Manager functions");
    // These three share one flag, which BindPalmDesktop has set to whether UserData.dll was
    // loaded.
    BindOptional(userData, "UmGetUserID", f.UmGetUserID, palm.UserDataAvailable);
    BindOptional(userData, "UmGetUserDirectory", f.UmGetUserDirectory, palm.UserDataAvailable);
    BindOptional(userData, "UmGetRootDirectory", f.UmGetRootDirectory, palm.UserDataAvailable);

    BindOptional(userData, "UmSlotGetSlotCount", f.UmSlotGetSlotCount, palm.CardsAvailable);
    BindOptional(userData, "UmSlotGetInfo", f.UmSlotGetInfo, palm.CardsAvailable);
    // The card set spans two libraries, so an install aide without this function turns cards off
    // even if UserData.dll has all the others.
    BindOptional(installAide, "PlmSlotInstallFile", f.PlmSlotInstallFile, palm.CardsAvailable);
    BindOptional(userData, "UmSlotGetDisplayName", f.UmSlotGetDisplayName, palm.CardsAvailable);
    BindOptional(userData, "UmSlotGetMediaType", f.UmSlotGetMediaType, palm.CardsAvailable);

    if (needs.palmUserDirectory && !palm.UserDataAvailable)
        throw EConduitRegistryError(
            "Unable to load UserData.dll functions\ninstallation requires Palm Desktop 3.1 or higher");
}

}  // namespace

HMODULE LoadPalmLibraryFromPath(const std::string& path) {
    // LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR requires a fully qualified path; a bare file name doesn't
    // meet that.
    return LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

std::string FindPalmLibrary(const std::string& name) {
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
        // The comparison is textual, so both sides need their trailing delimiter: "C:\Tools" and
        // "C:\Tools\" then count as the same directory.
        if (SameText(IncludeTrailingPathDelimiter(directory), programDirectory) ||
            SameText(IncludeTrailingPathDelimiter(directory), IncludeTrailingPathDelimiter(current)))
            continue;
        const std::string candidate = JoinPath(directory, name);
        // The first hit wins, so a copy in the system directory hides one in a PATH directory.
        if (FileExists(candidate)) return candidate;
    }
    return {};
}

HMODULE LoadPalmLibraryByName(const std::string& name) {
    const std::string path = FindPalmLibrary(name);
    return path.empty() ? nullptr : LoadPalmLibraryFromPath(path);
}

bool PalmDesktopInstalled() { return !FindPalmLibrary("CondMgr.dll").empty(); }

std::string LookUpHotSyncDirectory(TPalmBinding& palm) {
    const char* const failure = "Problem calling intial library";
    // The library stays loaded in the binding after this function, since BindPalmDesktop keeps
    // using it when the HotSync directory has no CondMgr.dll.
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

void BindPalmDesktop(TPalmBinding& palm, const TBindingNeeds& needs, const TDebugLog& log) {
    // The file names are appended directly, which is why HotSyncDirectory must end with a
    // delimiter.
    const std::string userDataPath = palm.HotSyncDirectory + "UserData.dll";
    // Cards need a UserData.dll in the HotSync directory itself. A copy found by the search can
    // still supply the user functions, but leaves cards off.
    palm.CardsAvailable = FileExists(userDataPath);
    palm.UserData.reset(palm.CardsAvailable ? LoadPalmLibraryFromPath(userDataPath)
                                            : LoadPalmLibraryByName("UserData.dll"));
    palm.UserDataAvailable = palm.UserData.valid();

    const std::string installAidePath = palm.HotSyncDirectory + "InstAide.dll";
    palm.InstallAide.reset(LoadPalmLibraryFromPath(installAidePath));
    if (!palm.InstallAide) throw EConduitRegistryError("Problem calling install aide library from " + installAidePath);

    // Palm Desktop's own Conduit Manager wins over one found elsewhere.
    const std::string conduitManagerPath = palm.HotSyncDirectory + "CondMgr.dll";
    if (FileExists(conduitManagerPath)) {
        // The earlier copy is let go before the new one is loaded. From here the
        // CmGetHotSyncExecPath pointer taken from it must not be called until BindEntryPoints
        // replaces it.
        palm.ConduitManager.reset();
        palm.ConduitManager.reset(LoadPalmLibraryFromPath(conduitManagerPath));
        if (!palm.ConduitManager)
            throw EConduitRegistryError("Problem calling install aide library from " + conduitManagerPath);
    }
    // Binding comes last because the pointers must come from the libraries that finally stay
    // loaded.
    BindEntryPoints(palm, needs, log);
}

}  // namespace tarvo
