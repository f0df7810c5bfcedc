// The engine object: one per run, owning the run's environment, the debug log,
// the settings model, the Palm Desktop binding, the user lists and the uninstall
// record. Its operations are defined in the folders of their subsystems.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/FileMoving.h"
#include "base/TarvoErrors.h"
#include "base/TextError.h"
#include "base/UserInterface.h"
#include "engine/InstallationJournal.h"
#include "engine/InstallationPlan.h"
#include "engine/OtherProductsLevels.h"
#include "engine/RecordMerge.h"
#include "engine/UninstallListEntry.h"
#include "engine/UninstallRecord.h"
#include "palm/HotSyncUsers.h"
#include "palm/PalmBinding.h"
#include "settings/SettingsModel.h"

namespace tarvo {

class TRemovalSink;  // uninstall/RemovalSink.h

// The running engine program, and what its command line asks of the engine.
struct TRunEnvironment {
    std::string RemovalDocument;           // the uninstall document the removal reads
    std::string ProgramPath;               // tests point it elsewhere
    std::string ProgramDirectory() const;  // with a trailing delimiter
    // A file the settings name: a relative name lies in the program's directory,
    // whatever the working directory is.
    std::string ProductFile(const std::string& fileName) const;
    // The program's directory is this run's own unpacking folder, discarded
    // when the run ends: the product's files there may be moved out.
    bool ProductFolderDiscarded = false;
    // Files of that folder unpacked elsewhere in it (a folder of thousands is
    // made faster in small pieces): the full path a file is named by, in upper
    // case, and the one where it lies, with the same file name. ProductFile
    // answers where it lies.
    std::map<std::string, std::string> SpreadFiles{};
    // Moves every spread file to where it is named, for programs that look
    // for their neighbours in the product's folder. Raises ETarvoError.
    void PlaceSpreadFilesBack();
};

// The path of the running program.
std::string RunningProgramPath();

// What a removal came to.
enum class TRemovalEnd : uint8_t {
    Removed,
    RestartNeeded,          // a file goes only at the next start
    HotSyncRestartAdvised,  // a conduit left the Conduit Manager
    DocumentMissing,        // nothing was removed
    Declined,               // the person answered No: nothing has changed
};

// The system folder is read-only or cannot be read: this user may install
// nothing. Its message says so; the program tells the folder's state first.
class ESystemFolderReadOnly : public ETextError {
public:
    ESystemFolderReadOnly() : ETextError(TTextId::NoInstallPermission) {}
};

class TPalmInstaller {
public:
    // Checks the system directory first: read-only or unreadable raises
    // ESystemFolderReadOnly.
    explicit TPalmInstaller(TUserInterface& ui);
    ~TPalmInstaller();
    TPalmInstaller(const TPalmInstaller&) = delete;
    TPalmInstaller& operator=(const TPalmInstaller&) = delete;

    TUserInterface& UI;  // message boxes and the restart
    TRunEnvironment Run;
    TDebugLog Log;
    TSettingsModel Settings;
    // The installation's choices: the settings' folders once they are loaded,
    // then the plan the sequence was handed.
    TInstallationPlan Plan;
    TPalmBinding Palm;
    TUserLists Users;
    TUninstallRecord FUninstallXml;
    // The changes of this run, to be undone when it fails.
    TInstallationJournal Journal;
    // What the product's last installation recorded, which this one takes over.
    TPreviousInstallation PreviousInstallation;
    // The folders and keys other products' installations made.
    TOtherProductsLevels OtherProductsLevels;
    // The document the product's list entry named when this run began, when
    // it is there; empty for a first installation.
    std::string EarlierDocument;
    // What the merge of that document into this run's found: this run's own
    // entries and the earlier ones it appended.
    TRecordMerge EarlierMerge;
    // Run once the installation has succeeded and is committed. The program
    // sets it for an installation over another version of the product.
    std::function<void()> AfterSuccess;
    // What went wrong without stopping the installation, for the program to
    // tell once the sequence has ended.
    std::vector<TTextId> Problems;
    bool RebootRequired = false;
    // Set when a file was registered as a HotSync notifier: its removal needs
    // the HotSync directory even when no conduit was installed.
    bool NotifierRegistered = false;
    // Destination folders this run has found to stay out of the system's folders
    // (no link leads there); each is looked into once, not once per file.
    std::vector<std::string> FoldersFreeOfSystemLinks;
    // The files this run has placed, in upper case: a destination that resolves
    // to one of them again (every user's "..") neither places nor counts it twice.
    std::set<std::string> PlacedFiles;
    // The creator IDs this run has entered in the Conduit Manager.
    std::set<std::string> EnteredCreators;
    // By installation file: where this run placed a conduit it entered.
    std::map<size_t, std::string> ConduitPaths;
    // By installation file: whether its source may be moved into place rather
    // than copied. The file stage fills it on first use.
    std::optional<std::vector<bool>> MovableSources;
    TMovedFileAccess MovedFileAccess;

    // --- settings ---
    void LoadSettings(const std::string& path);
    bool UsesPalmDevice() const;
    bool UsesHotSyncDirectory() const;
    bool UsesPalmUserDirectory() const;
    bool UsesHotSyncPaths() const;
    bool HasConduits() const;
    bool HasNotifiers() const;

    // --- Palm Desktop ---
    // Binds Palm Desktop and lists the HotSync users; a failure ends the run
    // (ERunEnded) with the reason the program tells.
    void InitializeLibraries();
    bool IsFileWanted(size_t fileIndex) const;

    // --- installation stages ---
    void InstallFiles(size_t fileIndex, size_t userPosition);
    // Enters the conduit as the library at path (by default its settings' file
    // name); newCreatorIn is set to the Conduit Manager when the creator is new there.
    void RegisterConduit(const TConduitSettings& conduit, const std::string& path, HMODULE* newCreatorIn = nullptr);
    void RegisterConduit(const TConduitSettings& conduit) { RegisterConduit(conduit, conduit.fileName); }
    void CreateShortcut(const TShortcutSettings& shortcut);
    void ApplyRegistryChanges();
    void ExecutePostInstall();
    // Shows nothing: the progress sink tells the person to wait.
    void RestartHotSync();
    bool HasDesktopFiles() const;
    // Before the first change: the uninstall document, the engine copy and the
    // list entry, so that a run that is killed can still be removed.
    void BeginUninstallDocument();
    // Before the first conduit or notifier is entered: the document names the
    // HotSync folder its removal goes through.
    void KeepHotSyncPathInDocument();
    // Before anything is put below them: the levels of a folder or key that
    // other products' installations made, recorded as this one's too.
    void RecordFoldersOthersMade(const std::string& folder);
    void RecordKeysOthersMade(HKEY root, const std::string& key);
    void GenerateUninstaller();
    // The values of the product's entry in the list of installed programs, for
    // the document at documentPath; the size counts the files that record (as
    // the XML reader read it) names.
    TListEntryValues ListEntryValues(const std::string& documentPath, const TXmlDocument& record) const;

    // --- removal ---
    // With a sink: asked before anything changes, and told the progress. Shows
    // no box: the program tells what the removal came to.
    TRemovalEnd Uninstall(TRemovalSink* sink = nullptr);
    void UnregisterNotifier(HMODULE conduitManager, const std::string& notifierPath);
};

}  // namespace tarvo
