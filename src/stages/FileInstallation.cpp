// InstallFiles: one installation file onto a handheld or onto the desktop, with
// its registrations, its shortcut and its uninstall entries.
#include <windows.h>

#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "engine/UninstallRecord.h"
#include "base/vlInstallUtilities.h"
#include "palm/InstallQueue.h"

namespace tarvo {
namespace {

constexpr char kPalmDevice[] = "$PALM_DEVICE";
constexpr char kPalmUserDir[] = "$PALMUSERDIR";

using TDllRegisterServer = HRESULT(STDAPICALLTYPE*)();

// The queued file is recorded, so that a removal before the next HotSync takes
// it out of the queue again; one that was queued already is someone else's. A
// queue folder the call made goes too when it is empty by then.
void QueueAndRecord(TPalmInstaller& installer, const std::string& queued, auto queue) {
    const bool recordable = !queued.empty() && !FileExists(queued);
    const std::string folder = ExcludeTrailingPathDelimiter(ExtractFilePath(queued));
    const bool newFolder = recordable && !DirectoryExists(folder);
    queue();
    if (!recordable || !FileExists(queued)) return;
    if (newFolder) installer.FUninstallXml.AppendDeletion(kDeletionDirectory, folder);
    installer.FUninstallXml.AppendDeletion(kDeletionFile, queued);
}

void InstallOnHandheld(TPalmInstaller& installer, const std::string& fileName, int16_t cardChoice,
                       const TInstallerUser& user, const std::string& source) {
    const auto& functions = installer.Palm.Functions;
    if (cardChoice == kHandheldChoice) {
        installer.Log.WriteLog("Installing " + fileName + " to palm");
        QueueAndRecord(installer, QueuedFilePath(installer.Palm, user.UserIndex, std::nullopt, fileName),
                       [&] { functions.PltInstallFile(user.UserName.c_str(), source.c_str()); });
        return;
    }
    installer.Log.WriteLog("Installing " + fileName + " to card");
    const uint32_t userId = installer.Palm.PalmUserId(user.UserIndex);
    // The choice is the card's place among the offered cards; Palm Desktop wants its slot.
    const uint32_t slot = installer.Palm.CardSlotAt(user.UserIndex, cardChoice);
    QueueAndRecord(installer, QueuedFilePath(installer.Palm, user.UserIndex, slot, fileName),
                   [&] { functions.PlmSlotInstallFile(userId, static_cast<int32_t>(slot), source.c_str()); });
}

// Copies the file unless a newer or changed one is there. A file that was there
// before, or lies in the system's folders, may serve others too: it is counted,
// and its removal only lowers the count until the last user goes. A file of the
// product's last installation keeps the use that installation counted for it.
void PutInPlace(TPalmInstaller& installer, const std::string& source, const std::string& target) {
    const bool existed = FileExists(target);
    if (existed && !MayReplaceExistingFile(source, target)) {
        installer.Log.WriteLog("Keeping the existing " + target);
    } else if (CopyInstallFile(source, target) == kDeferredToRestart) {
        // A target in use is replaced at the next start; a failed copy is not reported.
        installer.RebootRequired = true;
    }
    if (existed && installer.PreviousInstallation.Recorded(installer.Settings.productName, target)) return;
    if (existed || (IsInSystemFolders(target) && FileExists(target))) AddSharedDllReference(target, existed);
}

void PlaceFile(TPalmInstaller& installer, const std::string& fileName, const std::string& source,
               const std::string& directory) {
    if (!DirectoryExists(directory)) {
        installer.Log.WriteLog("Creating directory " + directory);
        // Level by level, so that a path of any length is made whole; each level
        // is recorded for the removal (the directory itself as written). The
        // outcome is not checked.
        std::vector<std::string> created = MissingDirectories(directory);
        for (const auto& level : created) CreateDirectoryW(ExtendedPath(level).c_str(), nullptr);
        if (!created.empty()) created.pop_back();
        for (const auto& level : created) installer.FUninstallXml.AppendDeletion(kDeletionDirectory, level);
        installer.FUninstallXml.AppendDeletion(kDeletionDirectory, directory);
    }
    installer.Log.WriteLog("Installing " + fileName + " to " + directory);
    const std::string target = JoinPath(directory, fileName);
    PutInPlace(installer, source, target);
    installer.FUninstallXml.AppendDeletion(kDeletionFile, target);
}

// Places the file in every installer user's data directory; answers the last
// user's directory, or an empty text when there is no installer user.
std::string PlaceFileForEveryUser(TPalmInstaller& installer, const std::string& fileName, const std::string& source,
                                  const std::string& destination) {
    if (!installer.Palm.UserDataAvailable)
        throw EInstallationError(
            "Unable to call UserData functions.\nThis installer requires Palm Desktop 3.1 or higher");
    const auto& functions = installer.Palm.Functions;
    const std::string root = UserDataRootDirectory(functions);
    std::string directory;
    for (const auto& user : installer.Users.InstallerUsers) {
        const uint32_t userId = installer.Palm.PalmUserId(user.UserIndex);
        installer.Log.WriteLog("User ID for user index " + std::to_string(user.UserIndex) + " is \"" +
                           std::to_string(userId) + "\".");
        directory = ReplaceText(destination, kPalmUserDir, JoinPath(root, UserDataSubdirectory(functions, userId)));
        installer.Log.WriteLog("User path is " + directory);
        PlaceFile(installer, fileName, source, directory);
    }
    return directory;
}

void RegisterLibrary(TPalmInstaller& installer, const std::string& fileName, const std::string& path) {
    installer.Log.WriteLog("Registering " + fileName + " with Windows");
    // What the library needs comes from its own directory and the system's,
    // never from the engine's directory or the current one.
    const TLibraryHandle library(
        LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!library) throw EInstallationError("Unable to load dll for registration");
    const auto registerServer = GetEntryPoint<TDllRegisterServer>(library.get(), "DllRegisterServer");
    if (!registerServer) throw EInstallationError("Unable to register dll server for " + fileName);
    if (registerServer() != 0) throw EInstallationError("Unable to load dll for registration");
    installer.FUninstallXml.AppendUnRegisterDll(path);
}

void InstallShortcut(TPalmInstaller& installer, const std::string& fileName, TShortcutSettings& shortcut,
                     const std::string& target) {
    installer.Log.WriteLog("Creating shortcut for " + fileName);
    const std::string folder = JoinPath(GetProgramsFolder(), installer.ShortcutFolder);
    // Each new level: the removal takes them deepest first.
    for (const auto& level : MissingDirectories(folder))
        installer.FUninstallXml.AppendDeletion(kDeletionDirectory, level);

    shortcut.target = target;
    if (!shortcut.startupDirectory.empty())
        shortcut.startupDirectory = ExpandPathMacros(shortcut.startupDirectory, TMacroSet::Desktop, installer);
    if (!shortcut.iconPath.empty())
        shortcut.iconPath = ExpandPathMacros(shortcut.iconPath, TMacroSet::Desktop, installer);
    shortcut.linkFolder = folder;
    installer.CreateShortcut(shortcut);

    const std::string linkName = shortcut.description + ".lnk";
    installer.FUninstallXml.AppendDeletion(kDeletionFile, JoinPath(folder, linkName));
    if (shortcut.copyToDesktop)
        installer.FUninstallXml.AppendDeletion(kDeletionFile, JoinPath(GetDesktopFolder(), linkName));
    if (shortcut.copyToQuickLaunch)
        installer.FUninstallXml.AppendDeletion(kDeletionFile, JoinPath(GetQuickLaunchFolder(), linkName));
}

}  // namespace

void TPalmInstaller::InstallFiles(size_t fileIndex, size_t userPosition) {
    TPalmInstallerFile& file = *Settings.InstallerFiles.at(fileIndex);
    const std::string source = JoinPath(Run.ProgramDirectory(), file.fileName);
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
        Palm.Functions.NmRegister(target.c_str());
        FUninstallXml.AppendUnNotify(target);
        NotifierRegistered = true;
    }
    if (file.shortCut) InstallShortcut(*this, file.fileName, *file.shortCut, target);
}

}  // namespace tarvo
