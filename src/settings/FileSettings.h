// Feature groups, installation files and their shortcut settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Languages.h"
#include "settings/ConduitSettings.h"

namespace tarvo {

class TXmlNode;

class TFileGroup {
public:
    // The description in the language, where the group has a translation into it.
    TFileGroup(TXmlNode node, TLanguage language);
    TFileGroup() = default;

    int16_t id = 0;
    std::string description;  // UTF-8: only shown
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
    // Where the shortCut element stands, for messages about it.
    std::string where;
};

// The modifier byte of a shortcut's hot key as the link's hot key word carries
// it (HOTKEYF_SHIFT 1, HOTKEYF_CONTROL 2, HOTKEYF_ALT 4, summed for the combined
// words); any other text gives 0.
uint8_t ShortcutModifierByte(const std::string& text);
// The link's show command of a window-state text: SW_SHOWMINNOACTIVE (7) for
// minimized, SW_SHOWMAXIMIZED (3) for maximized, else SW_SHOWNORMAL (1).
int32_t WindowStateValue(const std::string& text);

struct TPostInstallSettings {
    std::string parameters;
    bool doNotInstall = false;
    bool onlyExecuteIfSelected = false;
    bool doNotWaitForCompletion = false;
};

class TPalmInstallerFile {
public:
    // The fileDescription in the language, where the file has a translation into it.
    TPalmInstallerFile(TXmlNode node, TLanguage language);
    TPalmInstallerFile() = default;
    // The file's size after its description, e.g. "game.prc (1.5 KB)"; nothing
    // when there is no file at sourcePath (none, or a directory): then false.
    bool AppendSizeText(const std::string& sourcePath);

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
    std::string fileDescription;  // UTF-8: only shown
    std::string destination;
    bool installByDefault = true;
    std::unique_ptr<TShortcutSettings> shortCut;
    // Whether the document gave a destination: without one the file goes to
    // the installation folder ($USERINSTALLDIR).
    bool destinationGiven = false;
    // Where the element and its fileName and destination stand, for messages.
    std::string where;
    std::string fileNameWhere;
    std::string destinationWhere;

    // The whole destination is the handheld marker, in any letter case.
    bool IsHandheldFile() const;
    // A post-installation program run from the product folder, never installed.
    bool IsRunOnly() const { return executeAfterInstallation && postInstall.doNotInstall; }
};

}  // namespace tarvo
