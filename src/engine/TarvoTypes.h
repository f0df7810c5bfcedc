// The engine object: one per run, owning the settings model, the Palm Desktop
// binding, the user lists and the uninstall record. Its operations are defined
// in the folders of their subsystems.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/TarvoErrors.h"
#include "engine/UserInterface.h"
#include "palm/HotSyncUsers.h"
#include "palm/PalmBinding.h"
#include "settings/FileSettings.h"
#include "settings/RegistryChangeSettings.h"

namespace tarvo {

struct TConduitEngineInstaller {
    std::string fileName;  // empty: nothing to run
    bool runHidden = false;
};

struct TMessageSettings {
    bool present = false;
    std::string fileName;
    std::string caption;
    std::string title;
    bool showLicenseAgreementRadioButtons = false;
    bool defaultAcceptancePresent = false;
    bool defaultAcceptanceIsAccept = false;
};

// The document's top-level settings, named by their XML keys, and its records.
struct TSettingsModel {
    bool genDebugLog = false;
    bool forceRebootAfterInstall = false;
    TConduitEngineInstaller jSyncInstaller;
    TConduitEngineInstaller COMInstaller;
    std::string productName;
    bool showFileGroupDetails = false;
    TMessageSettings preInstallationMessage;
    TMessageSettings postInstallationMessage;
    bool showFinalThankYouMessage = true;
    bool silentMode = false;
    std::string defaultPCInstallationPath;
    bool allowUserPathSelection = false;
    // silentModeOverrides
    bool showUserSelection = false;
    bool showPreInstallationMessage = false;
    bool showPostInstallationMessage = false;
    bool allowUserShortcutPathPrompt = false;

    std::vector<std::unique_ptr<TFileGroup>> FileGroups;
    std::vector<std::unique_ptr<TPalmInstallerFile>> InstallerFiles;
    std::vector<TRegChanges> RegistryChanges;
    std::vector<std::string> RegistryFiles;
    std::vector<std::string> ConduitReplacementFiles;
};

class TPalmInstaller {
public:
    // Checks the system directory first: read-only or unreadable shows "read only"
    // and raises. arguments are the command-line arguments after the program name.
    TPalmInstaller(TUserInterface& ui, std::vector<std::string> arguments);
    ~TPalmInstaller();
    TPalmInstaller(const TPalmInstaller&) = delete;
    TPalmInstaller& operator=(const TPalmInstaller&) = delete;

    // --- environment of the run (tests point these elsewhere) ---
    TUserInterface& UI;
    std::vector<std::string> Arguments;
    std::string ProgramPath;                   // the running engine program
    std::string LogPath = "c:\\vlinstall.log";

    // --- state ---
    TSettingsModel Settings;
    std::string InstallDirectory;
    std::string ShortcutFolder;
    TPalmBinding Palm;
    std::vector<THotSyncUser> HotSyncUsers;
    std::vector<TInstallerUser> InstallerUsers;
    std::string FUninstallXml;
    bool RebootRequired = false;
    // Set when a file was registered as a HotSync notifier: its removal needs
    // the HotSync directory even when no conduit was installed.
    bool NotifierRegistered = false;

    std::string ProgramDirectory() const;  // with a trailing delimiter

    // --- debug log ---
    void StartLog();
    void WriteLog(const std::string& text);

    // --- settings ---
    void LoadSettings(const std::string& path);
    bool UsesPalmDevice() const;
    bool UsesHotSyncDirectory() const;
    bool UsesPalmUserDirectory() const;
    bool UsesHotSyncPaths() const;
    bool HasConduits() const;
    bool HasNotifiers() const;

    // --- Palm Desktop ---
    void InitializeLibraries();
    void LoadLibraryFunctions();
    void LoadHotSyncUsers();
    std::string GetHotSyncUserName(int32_t userIndex);
    uint16_t CountCardSlots(int32_t userIndex);
    void ListCardSlots(int32_t userIndex, std::vector<std::string>& list);
    std::string SlotDisplayName(int32_t userIndex, uint32_t slot);
    bool UserHasCard(int32_t userIndex, const std::string& name);
    bool AllUsersHaveCards();
    bool AllUsersHaveCardNamed(const std::string& name);
    bool IsInstallerUser(int32_t userIndex) const;
    // The offered card slots, last of Palm Desktop's list first; a card position
    // (CardChoices, the wizard's popup) indexes this list.
    std::vector<uint32_t> OfferedCardSlots(int32_t userIndex);
    uint32_t CardSlotAt(int32_t userIndex, int16_t cardPosition);
    uint32_t PalmUserId(int32_t userIndex);
    int CountFilesInGroup(int16_t groupId) const;
    bool IsFileWanted(size_t fileIndex) const;

    // --- installation stages ---
    void ExecuteInstallation();
    void InstallFiles(size_t fileIndex, size_t userPosition);
    void RegisterConduit(TConduitSettings& conduit);
    void CreateShortcut(const TShortcutSettings& shortcut);
    void ApplyRegistryChanges();
    void ExecutePostInstall();
    void RestartHotSync();
    bool HasDesktopFiles() const;
    void GenerateUninstaller();

    // --- removal ---
    void Uninstall();
    void UnregisterNotifier(HMODULE conduitManager, const std::string& notifierPath);
};

}  // namespace tarvo
