// CreateShortcut: one link in the product's Start menu folder, and its copies on
// the desktop and in the Quick Launch bar when the settings ask for them.
#include <windows.h>
#include <shlobj.h>

#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "stages/ShellLinks.h"
#include "stages/Shortcuts.h"
#include "base/FilePaths.h"
#include "base/Folders.h"

namespace tarvo {
namespace {

std::string LinkFileIn(const std::string& folder, const std::string& description) {
    return IncludeTrailingPathDelimiter(folder) + description + ".lnk";
}

// Once per link written, as the shell's own calls tell it: of the highest new
// folder when there is one (whoever looks into it finds the link), else of the link.
void TellShell(const std::string& linkFile, bool existed, const std::vector<std::string>& newLevels) {
    if (!newLevels.empty())
        SHChangeNotify(SHCNE_MKDIR, SHCNF_PATHA, newLevels.front().c_str(), nullptr);
    else
        SHChangeNotify(existed ? SHCNE_UPDATEITEM : SHCNE_CREATE, SHCNF_PATHA, linkFile.c_str(), nullptr);
}

void SaveCopy(TShellLink& link, const std::string& linkFile) {
    const bool existed = FileExists(linkFile);
    if (link.SaveAs(linkFile)) TellShell(linkFile, existed, {});
}

}  // namespace

std::vector<std::string> ShortcutLinkFiles(const TShortcutSettings& shortcut) {
    std::vector<std::string> links{LinkFileIn(shortcut.linkFolder, shortcut.description)};
    if (shortcut.copyToDesktop) links.push_back(LinkFileIn(GetDesktopFolder(), shortcut.description));
    if (shortcut.copyToQuickLaunch) links.push_back(LinkFileIn(GetQuickLaunchFolder(), shortcut.description));
    return links;
}

void TPalmInstaller::CreateShortcut(const TShortcutSettings& shortcut) {
    // The outcome is not checked: a folder that could not be made shows as a link
    // not saved. Made level by level: the shell's call costs many times more.
    const std::vector<std::string> levels = MissingDirectories(shortcut.linkFolder);
    if (!levels.empty()) CreateDirectoryLevels(levels);

    // An existing link of that name is loaded and updated in place.
    const std::vector<std::string> linkFiles = ShortcutLinkFiles(shortcut);
    const std::string& linkFile = linkFiles.front();
    TShellLink link(linkFile);
    link.SetDescription(shortcut.description);
    link.SetPath(shortcut.target);
    if (!Trim(shortcut.parameters).empty()) link.SetArguments(shortcut.parameters);
    // Always, so that a link without a hot key gets none.
    link.SetHotKey(shortcut.shortCutKey, shortcut.shortCutKeyModifiers);
    link.SetShowCmd(shortcut.windowState);
    if (!shortcut.startupDirectory.empty()) link.SetWorkingDirectory(shortcut.startupDirectory);
    // Path before index: each keeps the other part of the icon location.
    if (!shortcut.iconPath.empty()) link.SetIconPath(shortcut.iconPath);
    if (shortcut.iconIndex != 0) link.SetIconIndex(shortcut.iconIndex);

    // A link file that cannot be written is passed over; the uninstall record lists it all the same.
    if (link.Save()) TellShell(linkFile, link.Loaded(), levels);
    for (size_t copy = 1; copy < linkFiles.size(); ++copy) SaveCopy(link, linkFiles[copy]);
}

}  // namespace tarvo
