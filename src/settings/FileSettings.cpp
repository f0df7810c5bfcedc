#include "settings/FileSettings.h"

#include <windows.h>
#include <commctrl.h>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "xml/vlxmlUtils.h"
#include "base/FilePaths.h"
#include "base/FileSizeText.h"
#include "settings/Translations.h"

namespace tarvo {
namespace {

// "data/stations.dat", as a vendor on Linux writes it: the folders the file
// system makes and the removal reads are delimited by a backslash.
std::string WithBackslashes(const std::string& path) { return ReplaceText(path, "/", "\\"); }

}  // namespace

TFileGroup::TFileGroup(TXmlNode node, TLanguage language) {
    try {
        id = static_cast<int16_t>(ChildInt(node, "id"));
        // Every language falls back on the group's own description.
        if (ReadTranslatedDisplayText(node, std::nullopt, "description", "").empty())
            throw SettingsErrorAt(node.ChildElementOrAdd("description"), "A file group needs a description");
        description = ReadTranslatedDisplayText(node, TranslationInto(node, language), "description", "");
        installByDefault = ReadChildBool(node, "installByDefault", true);
        hideContents = ReadChildBool(node, "hideContents", false);
    } catch (...) {
        RethrowWithPrefix("Error loading File Groups from XML Node: ");
    }
}

uint8_t ShortcutModifierByte(const std::string& text) {
    struct TModifier {
        const char* text;
        uint8_t value;
    };
    static constexpr TModifier kModifiers[] = {
        {"SHIFT", HOTKEYF_SHIFT},
        {"CTRL", HOTKEYF_CONTROL},
        {"CTRLSHIFT", HOTKEYF_CONTROL | HOTKEYF_SHIFT},
        {"ALT", HOTKEYF_ALT},
        {"ALTSHIFT", HOTKEYF_ALT | HOTKEYF_SHIFT},
        {"CTRLALT", HOTKEYF_CONTROL | HOTKEYF_ALT},
        {"CTRLALTSHIFT", HOTKEYF_CONTROL | HOTKEYF_ALT | HOTKEYF_SHIFT},
    };
    // The whole word must match, including letter case and order: "CTRLALT" gives 2 + 4 = 6, while
    // "ctrl" and "ALTCTRL" give 0.
    for (const auto& modifier : kModifiers) {
        if (text == modifier.text) return modifier.value;
    }
    return 0;
}

int32_t WindowStateValue(const std::string& text) {
    // Letter case is ignored here, unlike in ShortcutModifierByte. Empty or unknown text ends in
    // the normal state.
    const std::string lower = LowerCase(text);
    if (lower == "minimized") return SW_SHOWMINNOACTIVE;
    if (lower == "maximized") return SW_SHOWMAXIMIZED;
    return SW_SHOWNORMAL;
}

// There is no try block here: when TPalmInstallerFile builds the shortcut, its handler catches
// what is thrown.
TShortcutSettings::TShortcutSettings(const std::string& installationFileName, TXmlNode node) : where(node.Where()) {
    description = ReadChildString(node, "description", installationFileName);
    parameters = ReadChildString(node, "parameters", "");
    startupDirectory = ReadChildString(node, "startupDirectory", "");
    if (HasDescendant(node, "shortCutKey")) {
        const std::string key = ChildText(node, "shortCutKey");
        // Only the first character counts. VkKeyScanA puts the virtual key in the low byte and the
        // shift state in the high byte, which is dropped: on a US keyboard "a" and "A" both give
        // 0x41. Shift for the hot key therefore has to come from shortCutKeyModifiers.
        shortCutKey = key.empty() ? 0 : LOBYTE(VkKeyScanA(key[0]));
    }
    if (HasDescendant(node, "shortCutKeyModifiers"))
        shortCutKeyModifiers = ShortcutModifierByte(ChildText(node, "shortCutKeyModifiers"));
    windowState = WindowStateValue(ReadChildString(node, "windowState", ""));
    if (HasDescendant(node, "copyToDesktop")) copyToDesktop = ReadChildBool(node, "copyToDesktop", false);
    if (HasDescendant(node, "copyToQuickLaunch")) copyToQuickLaunch = ReadChildBool(node, "copyToQuickLaunch", false);
    iconPath = ReadChildString(node, "iconPath", "");
    iconIndex = ReadChildInt(node, "iconIndex", 0);
}

TPalmInstallerFile::TPalmInstallerFile(TXmlNode node, TLanguage language) {
    try {
        where = node.Where();
        fileName = WithBackslashes(ChildText(node, "fileName"));
        fileNameWhere = node.ChildElementOrAdd("fileName").Where();
        // Without a destination the file goes to the installation folder: a
        // relative one would land wherever the engine was started from.
        destinationGiven = HasDescendant(node, "destination");
        destination = WithBackslashes(ReadChildString(node, "destination", "$USERINSTALLDIR"));
        destinationWhere = destinationGiven ? node.ChildElementOrAdd("destination").Where() : where + "/destination";
        if (HasDescendant(node, "conduit"))
            conduit = std::make_unique<TConduitSettings>(node.ChildElementOrAdd("conduit"));
        if (destination == "$PALMUSERDIR" && conduit)
            throw EInstallationError(destinationWhere + ": Conduit Files cannot be installed to $PALMUSERDIR");
        cardInstallable = ReadChildBool(node, "cardInstallable", false);
        forceCardInstallation = ReadChildBool(node, "forceCardInstallation", false);
        registerAsNotifier = ReadChildBool(node, "registerAsNotifier", false);
        fileGroup = static_cast<int16_t>(ReadChildInt(node, "fileGroup", 0));
        ungrouped = fileGroup == 0;
        registerDll = ReadChildBool(node, "registerDll", false);
        fileDescription = ReadTranslatedDisplayText(node, TranslationInto(node, language), "fileDescription",
                                                    WideToUtf8(ToWide(fileName)));
        installByDefault = ReadChildBool(node, "installByDefault", true);
        if (HasDescendant(node, "shortCut"))
            shortCut = std::make_unique<TShortcutSettings>(fileName, node.ChildElementOrAdd("shortCut"));
        if (HasDescendant(node, "executeAfterInstallation")) {
            executeAfterInstallation = true;
            TXmlNode program = node.ChildElementOrAdd("executeAfterInstallation");
            postInstall.parameters = ReadChildString(program, "parameters", "");
            postInstall.doNotInstall = ReadChildBool(program, "doNotInstall", false);
            postInstall.onlyExecuteIfSelected = ReadChildBool(program, "onlyExecuteIfSelected", false);
            postInstall.doNotWaitForCompletion = ReadChildBool(program, "doNotWaitForCompletion", false);
        }
    } catch (...) {
        RethrowWithPrefix("Error loading installation file from XML Node: ");
    }
}

bool TPalmInstallerFile::AppendSizeText(const std::string& sourcePath) {
    const std::string size = FileSizeText(sourcePath);
    if (size.empty()) return false;
    fileDescription += " (" + size + ")";
    return true;
}

bool TPalmInstallerFile::IsHandheldFile() const { return UpperCase(destination) == "$PALM_DEVICE"; }

}  // namespace tarvo
