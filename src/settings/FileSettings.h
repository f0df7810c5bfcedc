// Feature groups, installation files and their shortcut settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "settings/ConduitSettings.h"

namespace tarvo {

class TXmlNode;

class TFileGroup {
public:
    explicit TFileGroup(TXmlNode node);
    TFileGroup() = default;

    int16_t id = 0;
    std::string description;
    bool installByDefault = true;
    bool hideContents = false;
};

class TShortcutSettings {
public:
    TShortcutSettings(const std::string& installationFileName, TXmlNode node);
    TShortcutSettings() = default;

    std::string target;  // filled in when the file is installed
    std::string description;
    std::string linkFolder;  // filled in when the file is installed
    std::string parameters;
    std::string startupDirectory;
    bool copyToDesktop = false;
    bool copyToQuickLaunch = false;
    uint8_t shortCutKey = 0;
    uint8_t shortCutKeyModifiers = 0;
    int32_t windowState = 1;
    std::string iconPath;
    int32_t iconIndex = 0;
};

// The modifier byte of a shortcut's hot key; any other text gives 0.
uint8_t ShortcutModifierByte(const std::string& text);
// The show command of a window-state text: 2 minimized, 3 maximized, else 1.
int32_t WindowStateValue(const std::string& text);

struct TPostInstallSettings {
    std::string parameters;
    bool doNotInstall = false;
    bool onlyExecuteIfSelected = false;
    bool doNotWaitForCompletion = false;
};

class TPalmInstallerFile {
public:
    explicit TPalmInstallerFile(TXmlNode node);
    TPalmInstallerFile() = default;
    // The file's size after its description, e.g. "game.prc (1.5 KB)"; nothing
    // when the file at sourcePath cannot be read.
    void AppendSizeText(const std::string& sourcePath);

    std::string fileName;
    bool executeAfterInstallation = false;
    TPostInstallSettings postInstall;  // meaningful when executeAfterInstallation
    std::unique_ptr<TConduitSettings> conduit;
    bool ungrouped = true;
    bool cardInstallable = false;
    bool forceCardInstallation = false;
    bool registerAsNotifier = false;
    bool registerDll = false;
    int16_t fileGroup = 0;
    std::string fileDescription;
    std::string destination;
    bool installByDefault = true;
    std::unique_ptr<TShortcutSettings> shortCut;

    // The whole destination is the handheld marker, in any letter case.
    bool IsHandheldFile() const;
};

}  // namespace tarvo
