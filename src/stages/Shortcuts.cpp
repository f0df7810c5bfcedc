// CreateShortcut: one link in the product's Start menu folder, and its copies on
// the desktop and in the Quick Launch bar when the settings ask for them.
#include <windows.h>
#include <shlobj.h>

#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "stages/ShellLinks.h"
#include "base/vlInstallUtilities.h"

namespace tarvo {
namespace {

std::string LinkFileIn(const std::string& folder, const std::string& description) {
    return IncludeTrailingPathDelimiter(folder) + description + ".lnk";
}

}  // namespace

void TPalmInstaller::CreateShortcut(const TShortcutSettings& shortcut) {
    // The outcome is not checked: a folder that could not be made shows as a link
    // not saved. Made level by level (the shell's call costs many times more) and
    // the shell told of the new folder, as its own call tells it.
    const std::vector<std::string> levels = MissingDirectories(shortcut.linkFolder);
    if (!levels.empty() && CreateDirectoryLevels(levels) == ERROR_SUCCESS)
        SHChangeNotify(SHCNE_MKDIR, SHCNF_PATHA, levels.front().c_str(), nullptr);

    // An existing link of that name is loaded and updated in place.
    TShellLink link(LinkFileIn(shortcut.linkFolder, shortcut.description));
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
    link.Save();
    if (shortcut.copyToDesktop) link.SaveAs(LinkFileIn(GetDesktopFolder(), shortcut.description));
    if (shortcut.copyToQuickLaunch) link.SaveAs(LinkFileIn(GetQuickLaunchFolder(), shortcut.description));
}

}  // namespace tarvo
