// InstallFiles: one installation file onto a handheld or onto the desktop, with
// its registrations, its shortcut and its uninstall entries.
#include <windows.h>
#include <shlobj.h>

#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "engine/UninstallRecord.h"
#include "base/vlInstallUtilities.h"

namespace tarvo {
namespace {

constexpr char kPalmDevice[] = "$PALM_DEVICE";
constexpr char kPalmUserDir[] = "$PALMUSERDIR";

using TDllRegisterServer = HRESULT(STDAPICALLTYPE*)();

std::string ReadRootDirectory(const palm::TPalmDesktopFunctions& functions) {
    char buffer[palm::kPathBufferSize + 1] = {};
    int16_t size = palm::kPathBufferSize;
    functions.UmGetRootDirectory(buffer, &size);
    return buffer;
}

std::string ReadUserDirectory(const palm::TPalmDesktopFunctions& functions, uint32_t userId) {
    char buffer[palm::kPathBufferSize + 1] = {};
    int16_t size = palm::kPathBufferSize;
    functions.UmGetUserDirectory(userId, buffer, &size);
    return buffer;
}

void CheckQueued(int32_t result, const std::string& fileName, const TInstallerUser& user, const char* where) {
    if (result != 0)
        throw EInstallationError("Unable to install " + fileName + " to the " + where + " of " + user.UserName +
                                 ": Palm Desktop answered error " + std::to_string(result) + ".");
}

void InstallOnHandheld(TPalmInstaller& installer, const std::string& fileName, int16_t cardChoice,
                       const TInstallerUser& user, const std::string& source) {
    const auto& functions = installer.Palm.Functions;
    if (cardChoice == kHandheldChoice) {
        installer.Log.WriteLog("Installing " + fileName + " to palm");
        CheckQueued(functions.PltInstallFile(user.UserName.c_str(), source.c_str()), fileName, user, "handheld");
        return;
    }
    installer.Log.WriteLog("Installing " + fileName + " to card");
    const uint32_t userId = installer.Palm.PalmUserId(user.UserIndex);
    // The choice is the card's place among the offered cards; Palm Desktop wants its slot.
    const uint32_t slot = installer.Palm.CardSlotAt(user.UserIndex, cardChoice);
    CheckQueued(functions.PlmSlotInstallFile(userId, static_cast<int32_t>(slot), source.c_str()), fileName, user,
                "expansion card");
}

// The levels of the directory that do not exist yet, the topmost first: each
// one this installation makes is its own to take away again.
std::vector<std::string> MissingLevels(const std::string& directory) {
    std::vector<std::string> missing;
    for (std::string level = ExcludeTrailingPathDelimiter(directory);
         !level.empty() && !DirectoryExists(level) && missing.size() < 256;
         level = ExcludeTrailingPathDelimiter(ExtractFilePath(level)))
        missing.insert(missing.begin(), level);
    return missing;
}

// Recorded before they are made, so that what is made in them later is undone first.
void RecordMissingLevels(TPalmInstaller& installer, const std::vector<std::string>& levels) {
    for (const auto& level : levels)
        installer.Journal.Record("create " + level, [level] { RemoveEmptyDirectory(level); });
}

// Copies the file unless a newer or changed one is there. A file that was there
// before, or lies in the system's folders, may serve others too: it is counted,
// and its removal only lowers the count until the last user goes. A file of the
// product's last installation keeps the use that installation counted for it.
void PutInPlace(TPalmInstaller& installer, const std::string& fileName, const std::string& source,
                const std::string& target) {
    const bool existed = FileExists(target);
    if (existed && !MayReplaceExistingFile(source, target)) {
        installer.Log.WriteLog("Keeping the existing " + target);
    } else {
        const bool inUse = existed && IsFileInUse(target);
        if (!inUse) installer.Journal.RecordFileChange(target);
        const std::string pendingBefore = inUse ? PendingRenames() : std::string();
        try {
            // A target in use is replaced at the next start.
            if (CopyInstallFileChecked(source, target) == kDeferredToRestart) {
                installer.RebootRequired = true;
                const std::string pending = PendingRenames();
                if (pending.size() > pendingBefore.size() && pending.compare(0, pendingBefore.size(), pendingBefore) == 0)
                    installer.Journal.Record("replace at the next start " + target,
                                             [added = pending.substr(pendingBefore.size())] {
                                                 TakeBackPendingRenames(added);
                                             });
            }
        } catch (const ETarvoError& e) {
            throw EInstallationError("Unable to install " + fileName + " to " + ExtractFilePath(target) + ":\n" +
                                     e.what());
        }
    }
    if (existed && installer.PreviousInstallation.Recorded(installer.Settings.productName, target)) return;
    if (existed || (IsInSystemFolders(target) && FileExists(target))) {
        installer.Journal.RecordSharedUseCount(target);
        AddSharedDllReference(target, existed);
    }
}

void CreateDirectoryWithParents(TPalmInstaller& installer, const std::string& directory) {
    installer.Log.WriteLog("Creating directory " + directory);
    RecordMissingLevels(installer, MissingLevels(directory));
    const int result = SHCreateDirectoryExA(nullptr, ExcludeTrailingPathDelimiter(directory).c_str(), nullptr);
    if (!DirectoryExists(directory))
        throw EInstallationError("Unable to create the directory " + directory + ":\n" +
                                 SystemErrorText(static_cast<unsigned long>(result)));
}

void PlaceFile(TPalmInstaller& installer, const std::string& fileName, const std::string& source,
               const std::string& directory) {
    // Each entry goes in before its change: a run killed in between leaves a
    // document that still names what it made.
    if (!DirectoryExists(directory)) {
        installer.FUninstallXml.AppendDeletion(kDeletionDirectory, directory);
        CreateDirectoryWithParents(installer, directory);
    }
    installer.Log.WriteLog("Installing " + fileName + " to " + directory);
    const std::string target = JoinPath(directory, fileName);
    installer.FUninstallXml.AppendDeletion(kDeletionFile, target);
    PutInPlace(installer, fileName, source, target);
}

// Places the file in every installer user's data directory; answers the last
// user's directory, or an empty text when there is no installer user.
std::string PlaceFileForEveryUser(TPalmInstaller& installer, const std::string& fileName, const std::string& source,
                                  const std::string& destination) {
    if (!installer.Palm.UserDataAvailable)
        throw EInstallationError(
            "Unable to call UserData functions.\nThis installer requires Palm Desktop 3.1 or higher");
    const auto& functions = installer.Palm.Functions;
    const std::string root = ReadRootDirectory(functions);
    std::string directory;
    for (const auto& user : installer.Users.InstallerUsers) {
        const uint32_t userId = installer.Palm.PalmUserId(user.UserIndex);
        installer.Log.WriteLog("User ID for user index " + std::to_string(user.UserIndex) + " is \"" +
                           std::to_string(userId) + "\".");
        directory = ReplaceText(destination, kPalmUserDir, JoinPath(root, ReadUserDirectory(functions, userId)));
        installer.Log.WriteLog("User path is " + directory);
        PlaceFile(installer, fileName, source, directory);
    }
    return directory;
}

void RegisterLibrary(TPalmInstaller& installer, const std::string& fileName, const std::string& path) {
    installer.Log.WriteLog("Registering " + fileName + " with Windows");
    const TLibraryHandle library = LoadSelfRegisteringLibrary(path);
    if (!library) throw EInstallationError("Unable to load dll for registration");
    const auto registerServer = GetEntryPoint<TDllRegisterServer>(library.get(), "DllRegisterServer");
    if (!registerServer) throw EInstallationError("Unable to register dll server for " + fileName);
    installer.Journal.Record("register " + path, [path] { UnregisterSelfRegisteredDll(path); });
    if (registerServer() != 0) throw EInstallationError("Unable to load dll for registration");
    installer.FUninstallXml.AppendUnRegisterDll(path);
}

void InstallShortcut(TPalmInstaller& installer, const std::string& fileName, TShortcutSettings& shortcut,
                     const std::string& target) {
    installer.Log.WriteLog("Creating shortcut for " + fileName);
    const std::string folder = JoinPath(GetProgramsFolder(), installer.ShortcutFolder);
    if (!DirectoryExists(folder))
        installer.FUninstallXml.AppendDeletion(kDeletionDirectory, TopmostMissingDirectory(folder));

    shortcut.target = target;
    if (!shortcut.startupDirectory.empty())
        shortcut.startupDirectory = ExpandPathMacros(shortcut.startupDirectory, TMacroSet::Desktop, installer);
    if (!shortcut.iconPath.empty())
        shortcut.iconPath = ExpandPathMacros(shortcut.iconPath, TMacroSet::Desktop, installer);
    shortcut.linkFolder = folder;
    const std::string linkName = shortcut.description + ".lnk";
    RecordMissingLevels(installer, MissingLevels(folder));
    installer.Journal.RecordFileChange(JoinPath(folder, linkName));
    if (shortcut.copyToDesktop) installer.Journal.RecordFileChange(JoinPath(GetDesktopFolder(), linkName));
    if (shortcut.copyToQuickLaunch) installer.Journal.RecordFileChange(JoinPath(GetQuickLaunchFolder(), linkName));
    installer.CreateShortcut(shortcut);

    installer.FUninstallXml.AppendDeletion(kDeletionFile, JoinPath(folder, linkName));
    if (shortcut.copyToDesktop)
        installer.FUninstallXml.AppendDeletion(kDeletionFile, JoinPath(GetDesktopFolder(), linkName));
    if (shortcut.copyToQuickLaunch)
        installer.FUninstallXml.AppendDeletion(kDeletionFile, JoinPath(GetQuickLaunchFolder(), linkName));
}

}  // namespace

void TPalmInstaller::InstallFiles(size_t fileIndex, size_t userPosition) {
    TPalmInstallerFile& file = *Settings.InstallerFiles.at(fileIndex);
    const std::string source = Run.ProductFile(file.fileName);
    Log.WriteLog("Installing " + file.fileName);

    if (UpperCase(file.destination) == kPalmDevice) {
        const TInstallerUser& user = Users.InstallerUsers.at(userPosition);
        // Choices that do not reach the file leave it on the handheld itself.
        const int16_t card = fileIndex < user.CardChoices.size() ? user.CardChoices[fileIndex] : kHandheldChoice;
        InstallOnHandheld(*this, file.fileName, card, user, source);
        return;
    }

    std::string directory = ExpandPathMacros(file.destination, TMacroSet::Desktop, *this);
    if (directory.find(kPalmUserDir) != std::string::npos) {
        directory = PlaceFileForEveryUser(*this, file.fileName, source, directory);
        // No user, no installed file: nothing to register or link.
        if (directory.empty()) return;
    } else {
        PlaceFile(*this, file.fileName, source, directory);
    }

    const std::string target = JoinPath(directory, file.fileName);
    if (file.conduit) {
        file.conduit->fileName = target;
        Log.WriteLog("Registering " + file.fileName + " as conduit");
        RegisterConduit(*file.conduit);
        FUninstallXml.AppendRemoveConduit(target, file.conduit->creatorID);
    }
    if (file.registerDll) RegisterLibrary(*this, file.fileName, target);
    if (file.registerAsNotifier && Palm.NotifiersAvailable) {
        Log.WriteLog("Registering " + file.fileName + " as notifier");
        const HMODULE conduitManager = Palm.ConduitManager.get();
        const auto find = GetEntryPoint<palm::TNmFind>(conduitManager, "NmFind");
        if (!find || find(target.c_str()) != 0) {
            Journal.Record("register notifier " + target, [conduitManager, target] {
                if (const auto unregister = GetEntryPoint<palm::TNmUnregister>(conduitManager, "NmUnregister"))
                    unregister(target.c_str());
            });
        }
        if (Palm.Functions.NmRegister(target.c_str()) != 0)
            throw EInstallationError("Unable to register " + file.fileName + " as a HotSync notifier.");
        FUninstallXml.AppendUnNotify(target);
        NotifierRegistered = true;
    }
    if (file.shortCut) InstallShortcut(*this, file.fileName, *file.shortCut, target);
}

}  // namespace tarvo
