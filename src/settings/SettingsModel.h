// The settings document's model: top-level settings by their XML keys, and the
// records read from it. Read-only once loaded, except for what file
// installation fills in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "settings/FileSettings.h"
#include "settings/RegistryChangeSettings.h"

namespace tarvo {

struct TConduitEngineInstaller {
    std::string fileName;  // empty: nothing to run
    bool runHidden = false;
};

// A message in the run's language (a translation's texts where it gives them).
struct TMessageSettings {
    bool present = false;
    std::string fileName;
    std::string caption;  // UTF-8, as title: only shown
    std::string title;
    bool showLicenseAgreementRadioButtons = false;
    bool defaultAcceptancePresent = false;
    bool defaultAcceptanceIsAccept = false;
};

// The program the final page offers to start: a desktop file of the product,
// named by its installationFile's fileName, with its command-line parameters.
struct TLaunchSettings {
    bool present = false;
    std::string fileName;
    std::string parameters;  // macros as a post-installation program's
};

// wizardAppearance: empty texts and names leave the engine's own.
struct TWizardAppearance {
    std::string windowTitle;     // UTF-8, as the other texts only shown
    std::string welcomePicture;  // file names in the product's folder
    std::string headerPicture;
    std::string messageBoxCaption;
};

// The document's top-level settings, named by their XML keys, and its records.
struct TSettingsModel {
    bool genDebugLog = false;
    bool forceRebootAfterInstall = false;
    TConduitEngineInstaller jSyncInstaller;
    TConduitEngineInstaller COMInstaller;
    std::string productName;
    bool showFileGroupDetails = false;
    bool showSummaryPage = false;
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
    // shortCutDefaults
    std::string defaultShortCutPath;
    bool allowUserShortcutPathPrompt = false;
    // defaultPCInstallationPath with its macros expanded as the document was read
    std::string installationPathAtLoad;
    // For the list of installed programs; empty: not written there.
    std::string productVersion;
    std::string publisher;
    std::string publisherURL;
    TLaunchSettings launchAfterInstallation;
    TWizardAppearance wizardAppearance;

    std::vector<std::unique_ptr<TFileGroup>> FileGroups;
    std::vector<std::unique_ptr<TPalmInstallerFile>> InstallerFiles;
    std::vector<TRegChanges> RegistryChanges;
    std::vector<std::string> RegistryFiles;
    std::vector<std::string> ConduitReplacementFiles;
    // What the document has that the engine does not read or reads otherwise
    // than it looks (unknown names, values outside their set), for the log.
    std::vector<std::string> findings;

    int CountFilesInGroup(int16_t groupId) const {
        int count = 0;
        for (const auto& file : InstallerFiles) {
            if (file->fileGroup == groupId) ++count;
        }
        return count;
    }
};

}  // namespace tarvo
