// InstallFiles: one installation file onto a handheld or onto the desktop, with
// its registrations, its shortcut and its uninstall entries.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "base/LinkSafety.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/FileVersions.h"
#include "base/Folders.h"
#include "base/SharedUseCounts.h"
#include "base/Libraries.h"
#include "base/TarvoErrors.h"
#include "palm/InstallQueue.h"
#include "settings/SettingsPaths.h"
#include "changes/Changes.h"
#include "stages/Shortcuts.h"
#include "palm/ConduitManagerCalls.h"

namespace tarvo {
namespace {

constexpr char kPalmDevice[] = "$PALM_DEVICE";
constexpr char kPalmUserDir[] = "$PALMUSERDIR";

using TDllRegisterServer = HRESULT(STDAPICALLTYPE*)();

// Files there would land among the system's uncounted, and the removal would
// leave them: refused before anything is put there. Resolving a path costs a
// fraction of a millisecond under Wine, so each folder is resolved once a run.
void RefuseLinkIntoSystemFolders(TPalmInstaller& installer, const std::string& fileName, const std::string& directory) {
    auto& checked = installer.FoldersFreeOfSystemLinks;
    const auto same = [&](const std::string& folder) { return SameText(folder, directory); };
    if (std::find_if(checked.begin(), checked.end(), same) != checked.end()) return;
    if (LeadsIntoSystemFoldersThroughLink(directory))
        throw EInstallationError("Unable to install " + fileName + " to " + directory +
                                 ":\nThis folder is a link into the Windows folder. Choose another folder.");
    checked.push_back(directory);
}

void RefuseLinkAbove(TPalmInstaller& installer, const std::string& file) {
    RefuseLinkIntoSystemFolders(installer, ExtractFileName(file), ExcludeTrailingPathDelimiter(ExtractFilePath(file)));
}

// The queued file is recorded, so that a removal before the next HotSync takes
// it out of the queue again; one that was queued already is someone else's,
// unless the product's last installation queued it: then this one takes it
// over, as it takes over its desktop files. A queue folder the call makes goes
// too when it is empty by then.
void QueueAndRecord(TPalmInstaller& installer, const std::string& queued, std::function<void()> queue) {
    if (!queued.empty()) RefuseLinkAbove(installer, queued);
    if (queued.empty() || FileExists(queued)) {
        const bool recordedBefore =
            !queued.empty() && installer.PreviousInstallation.Recorded(installer.Settings.productName, queued);
        MakeChange(installer, changes::FileQueuedAgain(queued, recordedBefore, std::move(queue)));
        return;
    }
    const bool newFolder = !DirectoryExists(ExcludeTrailingPathDelimiter(ExtractFilePath(queued)));
    MakeChange(installer, changes::FileQueued(queued, newFolder, std::move(queue)));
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
        QueueAndRecord(installer, QueuedFilePath(installer.Palm, user.UserIndex, std::nullopt, fileName), [&] {
            CheckQueued(functions.PltInstallFile(user.UserName.c_str(), source.c_str()), fileName, user, "handheld");
        });
        return;
    }
    installer.Log.WriteLog("Installing " + fileName + " to card");
    const uint32_t userId = installer.Palm.PalmUserId(user.UserIndex);
    // The choice is the card's place among the offered cards; Palm Desktop wants its slot.
    const uint32_t slot = installer.Palm.CardSlotAt(user.UserIndex, cardChoice);
    QueueAndRecord(installer, QueuedFilePath(installer.Palm, user.UserIndex, slot, fileName), [&] {
        CheckQueued(functions.PlmSlotInstallFile(userId, static_cast<int32_t>(slot), source.c_str()), fileName, user,
                    "expansion card");
    });
}

EInstallationError InstallationFailure(const std::string& fileName, const std::string& target, const ETarvoError& e) {
    return EInstallationError("Unable to install " + fileName + " to " + ExtractFilePath(target) + ":\n" + e.what());
}

void MakeFileChange(TPalmInstaller& installer, const std::string& fileName, const std::string& target,
                    const TChange& change) {
    try {
        MakeChange(installer, change);
    } catch (const EInstallationError&) {
        throw;
    } catch (const ETarvoError& e) {
        throw InstallationFailure(fileName, target, e);
    }
}

// A file that is there gives way only to a newer or an unchanged one; one in
// use is replaced at the next start.
void PutOverExisting(TPalmInstaller& installer, const std::string& fileName, const std::string& source,
                     const std::string& target) {
    if (!MayReplaceExistingFile(source, target)) {
        installer.Log.WriteLog("Keeping the existing " + target);
        return;
    }
    const bool inUse = IsFileInUse(target);
    MakeFileChange(installer, fileName, target, changes::FileReplaced(source, target, inUse));
    if (inUse) installer.RebootRequired = true;
}

// A use the product's last installation counted for the file is this run's too.
bool CountedBefore(TPalmInstaller& installer, const std::string& target) {
    return installer.PreviousInstallation.Recorded(installer.Settings.productName, target) &&
           SharedUseCount(target).has_value();
}

// A file found in place keeps the use the product's last installation took
// over or counted; any other is named by the document as its count is raised.
void RecordFoundFile(TPalmInstaller& installer, const std::string& target) {
    if (installer.PreviousInstallation.Recorded(installer.Settings.productName, target))
        MakeChange(installer, changes::FileRecorded(target));
    else
        MakeChange(installer, changes::FoundFileCounted(target));
}

// Copies the file unless a newer or changed one is there. A file that was there
// before, or lies in the system's folders, may serve others too: it is counted,
// and its removal only lowers the count until the last user goes. The document
// never names a file before the fact that makes its removal safe: a new one is
// recorded (and, in the system's folders, where an uncounted file is never
// deleted, counted) before it is copied; one found there is named as counted
// only as far as its count was raised.
void PutInPlace(TPalmInstaller& installer, const std::string& fileName, const std::string& source,
                const std::string& target, bool mayMove) {
    const bool found = GetFileAttributesW(ExtendedPath(target).c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!found) {
        const bool counted = IsInSystemFolders(target) && !CountedBefore(installer, target);
        MakeChange(installer, changes::FileRecorded(target));
        if (counted) MakeChange(installer, changes::SharedUseRaised(target, false));
        const auto placed = std::make_shared<bool>();
        MakeFileChange(installer, fileName, target,
                       changes::FilePlaced(source, target, placed, mayMove ? &installer.MovedFileAccess : nullptr));
        if (*placed) return;
    }
    // The name is taken by something that is no file, or by a file another
    // program made in between: nothing is written through it.
    if (!found || !FileExists(target))
        throw InstallationFailure(fileName, target, ETarvoError(SystemErrorText(ERROR_ALREADY_EXISTS)));
    // Counted and recorded before it is written over: a run killed at any
    // moment leaves the file to its earlier owner, and the list entry's
    // removal with it.
    RecordFoundFile(installer, target);
    PutOverExisting(installer, fileName, source, target);
}

// Level by level, so that a path of any length is made whole; the directory
// itself is recorded as written.
void CreateDirectoryWithParents(TPalmInstaller& installer, const std::string& directory, const std::string& fileName) {
    installer.Log.WriteLog("Creating directory " + directory);
    const std::vector<std::string> levels = MissingDirectories(directory);
    try {
        for (size_t i = 0; i < levels.size(); ++i)
            MakeChange(installer, changes::DirectoryMade(levels[i], i + 1 < levels.size() ? levels[i] : directory));
    } catch (const ETarvoError& e) {
        throw EInstallationError("Unable to create the directory " + directory + " for " + fileName + ":\n" + e.what());
    }
    if (!DirectoryExists(directory))
        throw EInstallationError("Unable to create the directory " + directory + " for " + fileName + ":\n" +
                                 SystemErrorText(ERROR_PATH_NOT_FOUND));
}

// fileName may hold folders below the destination ("maps\sky1.dat"): they are
// made, recorded and removed as the destination's own levels are.
void PlaceFile(TPalmInstaller& installer, const std::string& fileName, const std::string& source,
               const std::string& directory, bool mayMove = false) {
    RefuseLinkIntoSystemFolders(installer, fileName, directory);
    const std::string target = JoinPath(directory, fileName);
    if (!installer.PlacedFiles.insert(UpperCase(target)).second) return;
    // The destination is recorded as written; only the name's own folders are derived.
    const bool nameHasFolders = fileName.find('\\') != std::string::npos;
    const std::string folder = nameHasFolders ? ExcludeTrailingPathDelimiter(ExtractFilePath(target)) : directory;
    // Each entry goes in before its change: a run killed in between leaves a
    // document that still names what it made.
    installer.RecordFoldersOthersMade(folder);
    if (!DirectoryExists(folder)) {
        CreateDirectoryWithParents(installer, folder, fileName);
    }
    installer.Log.WriteLog("Installing " + fileName + " to " + directory);
    PutInPlace(installer, fileName, source, target, mayMove);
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
    for (const auto& user : installer.Plan.InstallerUsers) {
        const uint32_t userId = installer.Palm.PalmUserId(user.UserIndex);
        installer.Log.WriteLog("User ID for user index " + std::to_string(user.UserIndex) + " is \"" +
                               std::to_string(userId) + "\".");
        directory =
            FullPath(ReplaceText(destination, kPalmUserDir, JoinPath(root, UserDataSubdirectory(functions, userId))));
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
    MakeChange(installer, changes::LibraryRegistered(path, [&] {
                   if (registerServer() != 0) throw EInstallationError("Unable to load dll for registration");
               }));
}

void InstallShortcut(TPalmInstaller& installer, const std::string& fileName, const TShortcutSettings& settings,
                     const std::string& target) {
    installer.Log.WriteLog("Creating shortcut for " + fileName);
    // The link as this run makes it; the settings stay as they were read.
    TShortcutSettings shortcut = settings;
    shortcut.linkFolder = JoinPath(GetProgramsFolder(), installer.Plan.ShortcutFolder);
    // Someone else may have made any of the link folders, the desktop too.
    for (const std::string& link : ShortcutLinkFiles(shortcut)) RefuseLinkAbove(installer, link);
    // Levels above the product's own that another product made go with the last of them.
    installer.RecordFoldersOthersMade(shortcut.linkFolder);
    shortcut.target = target;
    if (!shortcut.startupDirectory.empty())
        shortcut.startupDirectory = ExpandPathMacros(shortcut.startupDirectory, TMacroSet::Desktop, installer);
    if (!shortcut.iconPath.empty())
        shortcut.iconPath = ExpandPathMacros(shortcut.iconPath, TMacroSet::Desktop, installer);
    // Each new level is recorded: the removal takes them deepest first.
    MakeChange(installer, changes::LinkWritten(MissingDirectories(shortcut.linkFolder), ShortcutLinkFiles(shortcut),
                                               [&] { installer.CreateShortcut(shortcut); }));
}

void CountNaming(std::map<std::string, int>& uses, const std::string& name) {
    if (!name.empty()) ++uses[UpperCase(ExtractFileName(name))];
}

// The sources nothing needs once they are placed: in a product folder that is
// discarded after the run, placed once on the desktop, and named by nothing
// else (by the file name alone, whatever the folder: a near miss is copied).
std::vector<bool> FindMovableSources(const TPalmInstaller& installer) {
    const TSettingsModel& settings = installer.Settings;
    std::vector<bool> movable(settings.InstallerFiles.size(), false);
    if (!installer.Run.ProductFolderDiscarded) return movable;
    // A program run from the product's folder after the installation may want
    // its neighbours where they were.
    const auto& files = settings.InstallerFiles;
    if (std::any_of(files.begin(), files.end(), [](const auto& file) { return file->IsRunOnly(); })) return movable;
    std::map<std::string, int> uses;
    CountNaming(uses, installer.Run.ProgramPath);
    CountNaming(uses, "settings.xml");
    for (const auto& file : files) {
        CountNaming(uses, file->fileName);
        if (file->conduit) CountNaming(uses, file->conduit->fileName);
    }
    for (const auto* message : {&settings.preInstallationMessage, &settings.postInstallationMessage})
        CountNaming(uses, message->fileName);
    for (const auto* program : {&settings.jSyncInstaller, &settings.COMInstaller}) CountNaming(uses, program->fileName);
    for (const auto& name : settings.RegistryFiles) CountNaming(uses, name);
    for (const auto& name : settings.ConduitReplacementFiles) CountNaming(uses, name);
    const std::string folder = installer.Run.ProgramDirectory();
    for (size_t i = 0; i < movable.size(); ++i) {
        const TPalmInstallerFile& file = *files[i];
        movable[i] = !file.IsHandheldFile() && !file.executeAfterInstallation &&
                     UpperCase(file.destination).find(kPalmUserDir) == std::string::npos &&
                     !IsFullPath(file.fileName) && PathLiesIn(installer.Run.ProductFile(file.fileName), folder, true) &&
                     uses[UpperCase(ExtractFileName(file.fileName))] == 1;
    }
    return movable;
}

bool MayMoveSource(TPalmInstaller& installer, size_t fileIndex) {
    if (!installer.MovableSources) installer.MovableSources = FindMovableSources(installer);
    return fileIndex < installer.MovableSources->size() && (*installer.MovableSources)[fileIndex];
}

}  // namespace

void TPalmInstaller::InstallFiles(size_t fileIndex, size_t userPosition) {
    const TPalmInstallerFile& file = *Settings.InstallerFiles.at(fileIndex);
    const std::string source = Run.ProductFile(file.fileName);
    Log.WriteLog("Installing " + file.fileName);

    if (UpperCase(file.destination) == kPalmDevice) {
        const TInstallerUser& user = Plan.InstallerUsers.at(userPosition);
        const int16_t card = PlannedCard(user, fileIndex);
        // The queue takes the file by its own name, without the product's folders.
        InstallOnHandheld(*this, ExtractFileName(file.fileName), card, user, source);
        return;
    }

    std::string directory = ExpandPathMacros(file.destination, TMacroSet::Desktop, *this);
    // The loader refuses such destinations; a folder chosen since must not
    // send the file to the working directory either.
    if (!IsFullDestination(directory))
        throw EInstallationError("Unable to install " + file.fileName + " to " + directory +
                                 ": the destination is not a full path.");
    const std::string name = InstalledFileName(Run.ProgramDirectory(), file.fileName);
    if (directory.find(kPalmUserDir) != std::string::npos) {
        directory = PlaceFileForEveryUser(*this, name, source, directory);
        // No user, no installed file: nothing to register or link.
        if (directory.empty()) return;
    } else {
        // Without "." and "..", and where it lies (a 32-bit engine's system
        // folder is SysWOW64): a file is counted, recorded and found by one name.
        directory = SpelledWhereItLies(FullPath(directory));
        PlaceFile(*this, name, source, directory, MayMoveSource(*this, fileIndex));
    }

    const std::string target = JoinPath(directory, name);
    if (file.conduit) {
        ConduitPaths[fileIndex] = target;
        Log.WriteLog("Registering " + file.fileName + " as conduit");
        MakeChange(*this, changes::ConduitEntered(target, file.conduit->creatorID, [&](HMODULE& madeNewIn) {
            RegisterConduit(*file.conduit, target, &madeNewIn);
        }));
    }
    if (file.registerDll) RegisterLibrary(*this, file.fileName, target);
    if (file.registerAsNotifier && Palm.NotifiersAvailable) {
        Log.WriteLog("Registering " + file.fileName + " as notifier");
        const HMODULE conduitManager = Palm.ConduitManager.get();
        const bool known = NotifierEntered(conduitManager, target);
        KeepHotSyncPathInDocument();
        MakeChange(*this, changes::NotifierRegistered(conduitManager, target, known, [&] {
            if (Palm.Functions.NmRegister(target.c_str()) != 0)
                throw EInstallationError("Unable to register " + file.fileName + " as a HotSync notifier.");
        }));
        NotifierRegistered = true;
    }
    if (file.shortCut) InstallShortcut(*this, file.fileName, *file.shortCut, target);
}

}  // namespace tarvo
