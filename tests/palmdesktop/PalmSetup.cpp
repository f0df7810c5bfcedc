#include "PalmSetup.h"

#include <shellapi.h>
#include <shlobj.h>

#include <stdexcept>

#include "StandInState.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo::standin {
namespace {

// True for a directory as well as for a file; the callers ask about both.
bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ProgramDirectory() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return ExtractFilePath(path);
}

// Under WOW64 a 32-bit build gets the System32 name while its file access goes to SysWOW64, so
// installing and removing need builds of the same bitness.
std::string SystemDirectory() {
    char path[MAX_PATH] = {};
    GetSystemDirectoryA(path, MAX_PATH);
    return path;
}

// Missing parent directories are created too, and a directory that already exists counts as
// success. The shell function wants a full path and refuses a relative one.
void CreateDirectories(const std::string& path) {
    const int result = SHCreateDirectoryExA(nullptr, ExcludeTrailingPathDelimiter(path).c_str(), nullptr);
    if (result != ERROR_SUCCESS && result != ERROR_ALREADY_EXISTS && result != ERROR_FILE_EXISTS)
        throw std::runtime_error("cannot create the directory " + path);
}

// Reports no result: the caller learns the outcome by testing the path afterwards. Without
// FOF_ALLOWUNDO the files do not go to the recycle bin.
void DeleteTree(const std::string& path) {
    std::string from = ExcludeTrailingPathDelimiter(path);
    // This is the first of the two; c_str() supplies the second.
    from.push_back('\0');  // the list ends with two zeros
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // Without these flags the shell could open a dialog and hold up an unattended run.
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    SHFileOperationA(&operation);
}

// A folder name made from a user name: characters a file name cannot hold go.
std::string DirectoryFromName(const std::string& name, std::size_t index) {
    // "A/B: C." becomes "AB C." in the loop and "AB C" once the final dot is gone.
    std::string directory;
    // The cast matters where char is signed: bytes above 127 would be negative and be dropped as
    // control characters.
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 32 && std::string("\\/:*?\"<>|").find(c) == std::string::npos)
            directory.push_back(c);
    directory = Trim(directory);
    while (!directory.empty() && directory.back() == '.') directory.pop_back();
    return directory.empty() ? "User" + std::to_string(index) : directory;
}

// Keeps a user's directory directly below the root. RemoveStandIn deletes that whole tree, so an
// empty name would mean the root itself and ".." its parent.
bool IsSingleFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string::npos;
}

// Fills the gaps in place and leaves given values alone. The third user without an ID gets 100003.
void CompleteUsers(std::vector<TStandInUser>& users) {
    for (std::size_t index = 0; index < users.size(); ++index) {
        TStandInUser& user = users[index];
        if (user.Name.empty()) throw std::runtime_error("a HotSync user needs a name");
        if (user.Id == 0) user.Id = kFirstUserId + static_cast<uint32_t>(index);
        if (user.Directory.empty()) {
            user.Directory = DirectoryFromName(user.Name, index);
            // Only a directory made from the name is changed here: two users called "Ann" get
            // "Ann" and "Ann1".
            for (std::size_t other = 0; other < index; ++other)
                if (SameText(users[other].Directory, user.Directory)) user.Directory += std::to_string(index);
        }
        if (!IsSingleFolderName(user.Directory))
            throw std::runtime_error("the data directory of " + user.Name + " must be one folder name");
        // The number follows the position among all cards, so references 0, 5, 0 become 1001, 5,
        // 1003.
        for (std::size_t position = 0; position < user.Cards.size(); ++position)
            if (user.Cards[position].SlotRef == 0)
                user.Cards[position].SlotRef = kFirstSlotRef + static_cast<uint32_t>(position);
    }
}

// Index equals the position in the list, which WriteUsers also uses as the number of the user's
// key.
std::vector<TUser> StateUsers(const std::vector<TStandInUser>& users) {
    std::vector<TUser> state;
    for (const auto& user : users) {
        TUser entry;
        entry.Index = static_cast<int32_t>(state.size());
        entry.Name = user.Name;
        entry.Id = user.Id;
        entry.Directory = user.Directory;
        entry.SlotInfoFails = user.SlotInfoFails;
        for (const auto& card : user.Cards) entry.Slots.push_back({card.SlotRef, card.MediaType, card.DisplayName});
        state.push_back(entry);
    }
    return state;
}

// Where each library goes, after the variant has been laid over the normal set.
struct TPlacedFile {
    std::string source;
    std::string target;
};

// Only decides what goes where and copies nothing. InstallStandIn calls it before writing state,
// so an unknown variant raises with nothing of the new set-up recorded.
std::vector<TPlacedFile> PlaceFiles(const TStandInSetup& setup) {
    const std::string set = setup.SetDirectory.empty() ? JoinPath(ProgramDirectory(), "palmdesktop")
                                                       : ExcludeTrailingPathDelimiter(setup.SetDirectory);
    std::string variant;
    if (!setup.Variant.empty()) {
        // The variants lie beside the set: C:\t\palmdesktop with "no-cards" gives
        // C:\t\palmdesktop-variants\no-cards. This needs the set's path without its trailing
        // delimiter.
        variant = JoinPath(JoinPath(ExtractFilePath(set), "palmdesktop-variants"), setup.Variant);
        if (!PathExists(variant)) throw std::runtime_error("no such variant: " + variant);
    }
    // Decided file by file, so a variant's folder needs to hold only the libraries that differ.
    auto source = [&](const std::string& name) {
        if (!variant.empty() && PathExists(JoinPath(variant, name))) return JoinPath(variant, name);
        return JoinPath(set, name);
    };
    const std::string hotSync = setup.HotSyncDirectory;
    std::vector<TPlacedFile> files;
    for (const char* name : {"CondMgr.dll", "InstAide.dll", "PalmCore.dll", kHotSyncProgram})
        files.push_back({source(name), JoinPath(hotSync, name)});
    // A second copy, in addition to the one in the HotSync directory.
    if (setup.CondMgrInSystemDirectory)
        files.push_back({source("CondMgr.dll"), JoinPath(SystemDirectory(), "CondMgr.dll")});
    // TLibraryPlace::Nowhere matches neither this test nor the next, which leaves the library out.
    if (setup.UserData == TLibraryPlace::HotSyncDirectory)
        files.push_back({source("UserData.dll"), JoinPath(hotSync, "UserData.dll")});
    if (setup.UserData == TLibraryPlace::SystemDirectory)
        files.push_back({source("UserData.dll"), JoinPath(SystemDirectory(), "UserData.dll")});
    if (setup.HsApi) files.push_back({source("hsAPI.dll"), JoinPath(hotSync, "hsAPI.dll")});
    return files;
}

void CopyFiles(const std::vector<TPlacedFile>& files) {
    std::vector<std::string> installed;
    for (const auto& file : files) {
        // FALSE lets the copy replace a file already at the target; the path is then recorded like
        // the others and goes at removal.
        if (!CopyFileA(file.source.c_str(), file.target.c_str(), FALSE))
            throw std::runtime_error("cannot copy " + file.source + " to " + file.target);
        installed.push_back(file.target);
        // Recorded at once, so that a failed set-up can still be removed.
        WriteMultiStringValue(kStateKey, kInstalledFilesValue, installed);
    }
}

}  // namespace

// Works on its own copy of the set-up. What the earlier removal could not delete does not stop the
// installation.
TStandInSetup InstallStandIn(TStandInSetup setup) {
    RemoveStandIn();
    if (setup.HotSyncDirectory.empty()) throw std::runtime_error("the HotSync directory is missing");
    setup.HotSyncDirectory = ExcludeTrailingPathDelimiter(setup.HotSyncDirectory);
    if (setup.RootDirectory.empty()) setup.RootDirectory = setup.HotSyncDirectory;
    setup.RootDirectory = ExcludeTrailingPathDelimiter(setup.RootDirectory);
    if (setup.JournalPath.empty()) setup.JournalPath = JoinPath(setup.HotSyncDirectory, kJournalFileName);
    CompleteUsers(setup.Users);
    const auto files = PlaceFiles(setup);

    // Has to be asked before CreateDirectories below, or the answer would always be 0. A 1 is what
    // later allows RemoveStandIn to delete the whole directory.
    WriteDwordValue(kStateKey, kCreatedDirectoryValue, PathExists(setup.HotSyncDirectory) ? 0 : 1);
    WriteStringValue(kStateKey, kHotSyncPathValue, setup.HotSyncDirectory);
    WriteStringValue(kStateKey, kRootDirectoryValue, setup.RootDirectory);
    WriteStringValue(kStateKey, kJournalValue, setup.JournalPath);
    WriteMultiStringValue(kStateKey, kFailValue, setup.FailingFunctions);
    WriteUsers(StateUsers(setup.Users));
    CreateRegistryKey(kConduitManagerKey);  // a Conduit Manager without conduits still has its key

    CreateDirectories(setup.HotSyncDirectory);
    CopyFiles(files);
    for (const auto& user : setup.Users) CreateDirectories(JoinPath(setup.RootDirectory, user.Directory));
    CreateDirectories(ExtractFilePath(setup.JournalPath));
    // Finds the file through the path recorded above and creates it, but not its directory, so
    // both steps must come first.
    ClearJournal();
    return setup;
}

// With no state recorded the reads answer empty or 0 and no file is touched. The state goes even
// when something stays behind, so a second call no longer knows the leftovers: only this answer
// names them.
std::vector<std::string> RemoveStandIn() {
    StopHotSync();
    std::vector<std::string> leftovers;
    // Success is judged by whether the path is still there, not by what the delete calls answer. A
    // path already gone is no leftover.
    auto remove = [&](const std::string& path, bool tree) {
        if (!PathExists(path)) return;
        if (tree)
            DeleteTree(path);
        else
            DeleteFileA(path.c_str());
        if (PathExists(path)) leftovers.push_back(path);
    };
    const std::string hotSync = ReadStringValue(kStateKey, kHotSyncPathValue);
    const std::string root = ReadStringValue(kStateKey, kRootDirectoryValue);
    for (const auto& file : ReadMultiStringValue(kStateKey, kInstalledFilesValue)) remove(file, false);
    if (!ReadStringValue(kStateKey, kJournalValue).empty()) remove(ReadStringValue(kStateKey, kJournalValue), false);
    // The folder name is checked again because it now comes from the registry, where a missing
    // value reads as empty.
    if (!root.empty())
        for (const auto& user : ReadUsers())
            if (IsSingleFolderName(user.Directory)) remove(JoinPath(root, user.Directory), true);
    if (!hotSync.empty() && ReadDwordValue(kStateKey, kCreatedDirectoryValue) != 0) remove(hotSync, true);
    // Removes the root only if it is empty; one that holds other files stays and is not reported.
    if (!root.empty()) RemoveDirectoryA(root.c_str());
    RegDeleteTreeA(HKEY_CURRENT_USER, kVendorKey);
    return leftovers;
}

bool StopHotSync(DWORD timeoutMs) {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) CALLBACK -> BOOL {
            char name[64] = {};
            GetClassNameA(window, name, sizeof name);
            if (std::string(name) == kHotSyncWindowClass)
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::vector<TKernelHandle> processes;
    for (const HWND window : windows) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId != 0 && processId != GetCurrentProcessId())
            processes.emplace_back(OpenProcess(SYNCHRONIZE, FALSE, processId));
        PostMessageA(window, kHotSyncRestartMessage, 1, 0);
    }
    const DWORD deadline = GetTickCount() + timeoutMs;
    bool allEnded = true;
    for (const auto& process : processes) {
        if (!process) continue;
        const DWORD now = GetTickCount();
        const DWORD wait = now < deadline ? deadline - now : 0;
        allEnded = WaitForSingleObject(process.get(), wait) == WAIT_OBJECT_0 && allEnded;
    }
    return allEnded;
}

}  // namespace tarvo::standin
