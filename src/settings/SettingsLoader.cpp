// settings.xml into the settings model, with every check and default.
#include <windows.h>

#include <algorithm>
#include <exception>

#include "settings/SettingsLoader.h"

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "settings/SettingsPaths.h"
#include "settings/SettingsSchema.h"
#include "settings/LaunchSettings.h"
#include "settings/Translations.h"
#include "settings/WizardAppearanceSettings.h"
#include "xml/vlxmlUtils.h"

namespace tarvo {
namespace {

// Any folder will do: a name that leaves it leaves the real one too.
constexpr char kLinkFolderProbe[] = "C:\\Links\\";

TConduitEngineInstaller ReadConduitEngineInstaller(TXmlNode& root, const char* element, const char* defaultName) {
    TConduitEngineInstaller installer;
    // Presence is asked first because ChildElementOrAdd creates a missing element; the other way
    // round, a product without this installer would seem to have one. An absent element gives an
    // installer as the type initialises it, without defaultName.
    if (!HasDescendant(root, element)) return installer;
    TXmlNode node = root.ChildElementOrAdd(element);
    installer.fileName = ReadChildString(node, "fileName", defaultName);
    installer.runHidden = ReadChildBool(node, "runHidden", true);
    return installer;
}

// Names Windows keeps for its devices: "NUL" as much as "nul.Tide.un0".
bool IsDeviceName(const std::string& name) {
    // Only the part before the first dot counts, in capitals: "nul.Tide.un0" gives "NUL". The next
    // line drops trailing blanks, so "NUL .txt" gives "NUL" as well. A base of blanks alone
    // becomes empty, because npos + 1 is 0 and everything is erased.
    std::string base = UpperCase(name.substr(0, name.find('.')));
    base.erase(base.find_last_not_of(' ') + 1);
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    // Matches COM1 to COM9 and LPT1 to LPT9. "COM0" fails on its digit and "COM10" on its length.
    return base.size() == 4 && (StartsWith(base, "COM") || StartsWith(base, "LPT")) && base[3] >= '1' && base[3] <= '9';
}

// Judges a single part of a path, so separators and the drive's colon are refused along with
// wildcards. An empty name passes all three tests; the caller must refuse it, as ReadTopLevel does
// before CheckProductName.
bool IsFileNamePart(const std::string& name) {
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < ' '; };
    return std::none_of(name.begin(), name.end(), isControl) &&
           name.find_first_of("<>\"\\/:*?|") == std::string::npos && !IsDeviceName(name);
}

// The product name names the uninstall document in the system directory and the
// product's entry in the list of installed programs: it must survive the system
// code page and make a file name there.
void CheckProductName(TXmlNode& root, const std::string& name) {
    const TXmlNode element = root.ChildElementOrAdd("productName");
    // The name is held in the system's code page. Widened again, it equals the element's own wide
    // text only if no character was lost on the way, so a difference means that the name cannot be
    // held in that code page.
    if (ToWide(name) != element.WideText())
        throw SettingsErrorAt(element, "Product Name uses characters outside the system's code page.");
    // The document's path with room for its number: "<system>\<name>.un0000".
    const bool fitsPath = JoinPath(GetSystemFolder(), name).size() + 7 < MAX_PATH;
    // With "C:\Windows\System32" as the system folder, folder and separator take 20 characters. A
    // name of 232 then gives 20 + 232 + 7 = 259, which is below MAX_PATH (260); one more character
    // is refused.
    if (!fitsPath || !IsFileNamePart(name))
        throw SettingsErrorAt(element, "Product Name cannot be used as a file name: " + name);
}

// The message's own file and every translation's: an archive that lacks one
// is incomplete in every language.
void CheckMessageFiles(TXmlNode& node, TSettingsLoadHooks& hooks, const std::string& missing) {
    const std::string own = ReadTranslatedString(node, std::nullopt, "fileName", "");
    if (!FileExists(hooks.ProductFile(own))) throw SettingsErrorAt(node.ChildElementOrAdd("fileName"), missing);
    for (auto& translation : TranslationsOf(node)) {
        const auto fileName = translation.ChildElement("fileName");
        if (fileName && !FileExists(hooks.ProductFile(fileName->Text()))) throw SettingsErrorAt(*fileName, missing);
    }
}

// The message's file, title and caption in the run's language.
void ReadMessageTexts(TXmlNode& node, TMessageSettings& message, const std::string& productName, TLanguage language) {
    const auto translation = TranslationInto(node, language);
    message.fileName = ReadTranslatedString(node, translation, "fileName", "");
    message.caption = ReadTranslatedDisplayText(node, translation, "caption", "");
    message.title = ReadTranslatedDisplayText(node, translation, "title", WideToUtf8(ToWide(productName)));
}

void ReadPreInstallationMessage(TXmlNode& root, TSettingsModel& settings, TSettingsLoadHooks& hooks) {
    if (!HasDescendant(root, "preInstallationMessage")) return;
    TXmlNode node = root.ChildElementOrAdd("preInstallationMessage");
    auto& message = settings.preInstallationMessage;
    message.present = true;
    CheckMessageFiles(node, hooks, "Unable to locate pre-Install Message file.  Installation archive not complete");
    ReadMessageTexts(node, message, settings.productName, hooks.Language());
    message.showLicenseAgreementRadioButtons = ReadChildBool(node, "showLicenseAgreementRadioButtons", false);
    message.defaultAcceptancePresent = HasDescendant(node, "defaultAcceptanceTo");
    message.defaultAcceptanceIsAccept = ReadChildString(node, "defaultAcceptanceTo", "DoNotAccept") == "Accept";
}

void ReadPostInstallationMessage(TXmlNode& root, TSettingsModel& settings, TSettingsLoadHooks& hooks) {
    if (!HasDescendant(root, "postInstallationMessage")) return;
    TXmlNode node = root.ChildElementOrAdd("postInstallationMessage");
    auto& message = settings.postInstallationMessage;
    message.present = true;
    CheckMessageFiles(node, hooks, "Unable to locate post-Install Message file.  Installation archive not complete");
    ReadMessageTexts(node, message, settings.productName, hooks.Language());
}

// Runs after both messages have been read, because it looks for their files by the names they left
// in the model. The overrides are stored whether or not silentMode is on.
void ReadSilentModeOverrides(TXmlNode& root, TSettingsModel& settings, TSettingsLoadHooks& hooks) {
    if (!HasDescendant(root, "silentModeOverrides")) return;
    TXmlNode node = root.ChildElementOrAdd("silentModeOverrides");
    settings.showUserSelection = ReadChildBool(node, "showUserSelection", false);
    settings.showPreInstallationMessage = ReadChildBool(node, "showPreInstallationMessage", false);
    if (settings.showPreInstallationMessage && !FileExists(hooks.ProductFile(settings.preInstallationMessage.fileName)))
        throw SettingsErrorAt(node.ChildElementOrAdd("showPreInstallationMessage"),
                              "Pre Install Message file not found.\nInstallation Archive not complete");
    settings.showPostInstallationMessage = ReadChildBool(node, "showPostInstallationMessage", false);
    if (settings.showPostInstallationMessage &&
        !FileExists(hooks.ProductFile(settings.postInstallationMessage.fileName)))
        throw SettingsErrorAt(node.ChildElementOrAdd("showPostInstallationMessage"),
                              "Post Install Message file not found.\nInstallation Archive not complete");
}

void ReadShortcutDefaults(TXmlNode& root, TSettingsModel& settings) {
    if (!HasDescendant(root, "shortCutDefaults")) return;
    TXmlNode node = root.ChildElementOrAdd("shortCutDefaults");
    settings.defaultShortCutPath = ReadChildString(node, "defaultShortCutPath", settings.productName);
    // The folder is tried below a made-up one: "Tide\Tools" stays under C:\Links\, while
    // "..\Startup" would end in C:\Startup and is refused. The default, the product's name, takes
    // the same test.
    if (HasLeftItsFolder(kLinkFolderProbe, settings.defaultShortCutPath))
        throw SettingsErrorAt(
            node.ChildElementOrAdd("defaultShortCutPath"),
            "The shortcut folder \"" + settings.defaultShortCutPath + "\" leaves the Start menu's Programs folder");
    settings.allowUserShortcutPathPrompt = ReadChildBool(node, "allowUserShortcutPathPrompt", true);
}

void ReadTopLevel(TXmlNode& root, TSettingsModel& settings, TSettingsLoadHooks& hooks) {
    settings.genDebugLog = ReadChildBool(root, "genDebugLog", false);
    if (settings.genDebugLog) hooks.StartDebugLog();
    settings.forceRebootAfterInstall = ReadChildBool(root, "forceRebootAfterInstall", false);
    settings.jSyncInstaller = ReadConduitEngineInstaller(root, "jSyncInstaller", "JSyncInstaller.exe");
    settings.COMInstaller = ReadConduitEngineInstaller(root, "COMInstaller", "PalmCOMInstaller.exe");
    settings.productName = ReadChildString(root, "productName", "");
    if (settings.productName.empty())
        throw SettingsErrorAt(root.ChildElementOrAdd("productName"), "Product Name must be defined.");
    CheckProductName(root, settings.productName);
    settings.showFileGroupDetails = ReadChildBool(root, "showFileGroupDetails", false);
    settings.showSummaryPage = ReadChildBool(root, "showSummaryPage", false);
    ReadPreInstallationMessage(root, settings, hooks);
    ReadPostInstallationMessage(root, settings, hooks);
    settings.showFinalThankYouMessage = ReadChildBool(root, "showFinalThankYouMessage", false);
    settings.silentMode = ReadChildBool(root, "silentMode", false);
    settings.defaultPCInstallationPath = ReadChildString(root, "defaultPCInstallationPath", "");
    settings.installationPathAtLoad =
        ExpandPathMacros(settings.defaultPCInstallationPath, TMacroSet::Load, hooks.LoadMacroEnvironment());
    settings.allowUserPathSelection = ReadChildBool(root, "allowUserPathSelection", false);
    ReadSilentModeOverrides(root, settings, hooks);
    ReadShortcutDefaults(root, settings);
    settings.productVersion = ReadChildString(root, "productVersion", "");
    settings.publisher = ReadChildString(root, "publisher", "");
    settings.publisherURL = ReadChildString(root, "publisherURL", "");
    ReadWizardAppearance(root, settings, hooks);
}

void ReadFileGroups(TXmlNode& root, TSettingsModel& settings, TLanguage language) {
    for (auto& child : root.ChildNodes()) {
        if (child.IsElement() && child.Name() == "fileGroup")
            settings.FileGroups.push_back(std::make_unique<TFileGroup>(child, language));
    }
}

// A file's name may hold a folder below the product's folder, never one above
// or beside it.
void CheckFileNameInsideProduct(const TPalmInstallerFile& file, TSettingsLoadHooks& hooks) {
    const std::string& name = file.fileName;
    // An empty name is let through, which leaves it to the existence check in
    // ReadInstallationFiles.
    if (name.empty() || FileNameStaysInside(hooks.ProductDirectory(), name)) return;
    throw ESettingsError(file.fileNameWhere + ": The file \"" + name +
                         "\" lies outside the product's folder; a fileName names a file beside Tarvo.exe or in a "
                         "folder below it");
}

void ReadInstallationFiles(TXmlNode& root, TSettingsModel& settings, TSettingsLoadHooks& hooks) {
    root.ChildElementOrAdd("installationFile");
    for (auto& child : root.ChildNodes()) {
        if (!child.IsElement() || child.Name() != "installationFile") continue;
        settings.InstallerFiles.push_back(std::make_unique<TPalmInstallerFile>(child, hooks.Language()));
        TPalmInstallerFile& file = *settings.InstallerFiles.back();
        CheckFileNameInsideProduct(file, hooks);
        // One look at the file tells its size and that it is there.
        const std::string& name = file.fileName;
        if (!file.AppendSizeText(hooks.ProductFile(name)))
            throw ESettingsError(file.fileNameWhere + ": Unable to locate installation file \"" + name + "\"");
    }
}

// Every file that goes onto the disk needs a folder that is a full path once its
// macros are expanded; otherwise it would land wherever the engine was started.
void CheckDestinations(const TSettingsModel& settings, TSettingsLoadHooks& hooks) {
    // The wizard's directory page asks for a folder on a drive.
    const bool askedInWizard = settings.allowUserPathSelection && !settings.silentMode;
    for (const auto& file : settings.InstallerFiles) {
        // These two kinds need no folder on the desktop's disk, so a missing or relative
        // destination is no fault for them.
        if (file->IsHandheldFile() || file->IsRunOnly()) continue;
        // Needs the expanded installation path from ReadTopLevel. The first problem ends the load,
        // whereas the settings check goes on to the next file.
        const std::string problem =
            DestinationProblem(*file, settings.installationPathAtLoad, askedInWizard, hooks.LoadMacroEnvironment());
        if (!problem.empty()) throw ESettingsError(file->destinationWhere + ": " + problem);
    }
}

// A link's name makes a file in its Start menu, desktop or Quick Launch folder.
void CheckShortcutNames(const TSettingsModel& settings) {
    for (const auto& file : settings.InstallerFiles) {
        if (!file->shortCut) continue;
        const std::string& name = file->shortCut->description;
        if (HasLeftItsFolder(kLinkFolderProbe, name + ".lnk"))
            throw ESettingsError(file->shortCut->where + ": The shortcut's name \"" + name +
                                 "\" leaves the folder the link is made in");
    }
}

void ReadRegistryChanges(TXmlNode& root, TSettingsModel& settings) {
    if (!HasDescendant(root, "registryChanges")) return;
    TXmlNode changes = root.ChildElementOrAdd("registryChanges");
    for (auto& child : changes.ChildNodes()) {
        if (child.Name() == "registryFile") {
            // The two lists run in parallel: entry i of one belongs to entry i of the other. A
            // missing conduitReplacementFilename therefore still adds an empty string; leaving it
            // out would pair later files with the wrong replacement.
            settings.RegistryFiles.push_back(ChildText(child, "fileName"));
            settings.ConduitReplacementFiles.push_back(ReadChildString(child, "conduitReplacementFilename", ""));
        } else {
            settings.RegistryChanges.emplace_back(child);
        }
    }
    if (settings.RegistryFiles.size() != settings.ConduitReplacementFiles.size())
        throw ESettingsError("Error loading Registry Settings from XML Node: Counts do not match");
}

}  // namespace

void LoadSettingsDocument(const std::string& path, TSettingsModel& settings, TSettingsLoadHooks& hooks) {
    // The document lives only inside this call: released on every road.
    TXmlDocument document = TXmlDocument::LoadFromFile(path);
    try {
        TXmlNode root = document.Root();
        // Before the readers add the empty elements they look for.
        for (const auto& finding : CheckAgainstSchema(root)) settings.findings.push_back(FindingText(finding));
        ReadTopLevel(root, settings, hooks);
        ReadFileGroups(root, settings, hooks.Language());
        ReadInstallationFiles(root, settings, hooks);
        CheckDestinations(settings, hooks);
        CheckShortcutNames(settings);
        ReadRegistryChanges(root, settings);
        ReadLaunchAfterInstallation(root, settings);
    } catch (const ERunEnded&) {
        throw;  // the reason is told as it is, not as a settings error
    } catch (const std::exception& e) {
        throw ESettingsError(std::string("Error in Installation Settings: ") + e.what());
    }
}

}  // namespace tarvo
