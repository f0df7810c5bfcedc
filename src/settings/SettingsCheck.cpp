#include "settings/SettingsCheck.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "settings/SettingsCheckPlaces.h"
#include "settings/SettingsCheckWizard.h"
#include "settings/SettingsPaths.h"
#include "settings/WizardAppearanceSettings.h"
#include "xml/vlxmlUtils.h"

namespace tarvo {
namespace {

// The macros each kind of path may use ($PALMUSERDIR only in file destinations).
const std::initializer_list<const char*> kInstallationPathMacros = {"$PROGFILESDIR", "$SYSDIR", "$WINDIR",
                                                                    "$HOTSYNCDIR"};
const std::initializer_list<const char*> kDesktopMacros = {"$USERINSTALLDIR", "$HOTSYNCDIR", "$SYSDIR", "$WINDIR",
                                                           "$PALMUSERDIR"};

class TChecker {
public:
    TChecker(TXmlNode root, TSettingsLoadHooks& hooks) : root_(std::move(root)), hooks_(hooks) {}

    std::vector<TSettingsFinding> Run() {
        findings_ = CheckAgainstSchema(root_);
        // Read once: looking a top-level value up walks the root's children,
        // thousands of them in a product of many files.
        silentMode_ = BoolOf(root_, "silentMode");
        askedInWizard_ = BoolOf(root_, "allowUserPathSelection") && !silentMode_;
        CheckProductName();
        CheckMessages();
        CheckWizardPictures();
        CheckInstallationPath();
        Append(CheckShortcutFolder(root_));
        ReadGroups();
        ReadFiles();
        CheckGroups();
        CheckRegistry();
        for (auto& finding : CheckTranslations(root_, hooks_)) findings_.push_back(std::move(finding));
        for (auto& finding : CheckLaunchAfterInstallation(root_)) findings_.push_back(std::move(finding));
        return findings_;
    }

private:
    void Add(TFindingKind kind, const std::string& where, const std::string& message) {
        findings_.push_back({kind, where, message});
    }
    void Fail(const std::string& where, const std::string& message) { Add(TFindingKind::Error, where, message); }
    void Warn(const std::string& where, const std::string& message) { Add(TFindingKind::Warning, where, message); }
    void Append(std::optional<TSettingsFinding> finding) {
        if (finding) findings_.push_back(std::move(*finding));
    }

    // A record's own error, unless the schema's walk has already told one inside
    // it. Its message names its place after the records' prefixes: that place leads.
    void RecordFailed(const TXmlNode& node, const std::string& message) {
        // The leading comma ties the match to the start of a path within a finding's place. No end
        // is demanded, so a finding on an element deeper inside the record matches as well.
        // Warnings do not count, so a record with only warnings still gets its error.
        const std::string path = ", " + node.Path();
        const bool told = std::any_of(findings_.begin(), findings_.end(), [&](const TSettingsFinding& f) {
            return f.kind == TFindingKind::Error && f.where.find(path) != std::string::npos;
        });
        if (told) return;
        const auto place = message.find("Line ");
        const auto end = place == std::string::npos ? place : message.find(": ", place);
        if (end == std::string::npos) return Fail(node.Where(), message);
        Fail(message.substr(place, end - place), message.substr(end + 2));
    }

    std::optional<TXmlNode> Top(const std::string& name) const { return root_.ChildElement(name); }
    // A missing element and one whose text cannot be read both give an empty string, so one bad
    // element does not end the whole walk. Callers cannot tell the two cases apart.
    std::string TextOf(const std::optional<TXmlNode>& node) const {
        try {
            return node ? node->Text() : std::string();
        } catch (const ETarvoError&) {
            return {};
        }
    }
    // Missing or unreadable flags count as false here, for the same reason as in TextOf.
    bool BoolOf(const TXmlNode& parent, const std::string& name) const {
        try {
            const auto child = parent.ChildElement(name);
            return child && TextToBool(child->Text());
        } catch (const ETarvoError&) {
            return false;
        }
    }

    void CheckProductName() {
        const auto name = Top("productName");
        // A name of blanks alone counts as missing. The finding points at the element if there is
        // one, otherwise at the root.
        if (Trim(TextOf(name)).empty()) Fail(name ? name->Where() : root_.Where(), "Product Name must be defined.");
    }

    // The wizard shows the file in a rich-text view: RTF or plain text.
    void CheckMessageFile(const TXmlNode& message, const char* what) {
        const auto fileName = message.ChildElement("fileName");
        const std::string name = TextOf(fileName);
        const std::string where = fileName ? fileName->Where() : message.Where();
        // An empty name is not looked up at all; it ends in the same error as a file that cannot
        // be read.
        const auto bytes = name.empty() ? std::nullopt : ReadFileBytes(hooks_.ProductFile(name));
        if (!bytes) return Fail(where, std::string("Unable to locate the ") + what + " file \"" + name + "\"");
        const bool rtf = StartsWith(*bytes, "{\\rtf");
        // Text is a file without a zero byte, or one that opens with FF FE, the mark of
        // little-endian UTF-16, where zero bytes are normal. An empty file therefore passes as
        // text.
        const bool text = bytes->find('\0') == std::string::npos || StartsWith(*bytes, "\xff\xfe");
        if (!rtf && !text)
            Warn(where, std::string("The ") + what + " file \"" + name +
                            "\" is neither RTF nor text; the wizard shows it as text");
    }

    void CheckMessages() {
        if (const auto pre = Top("preInstallationMessage")) CheckMessageFile(*pre, "pre-installation message");
        if (const auto post = Top("postInstallationMessage")) CheckMessageFile(*post, "post-installation message");
        const auto overrides = Top("silentModeOverrides");
        if (!overrides) return;
        if (BoolOf(*overrides, "showPreInstallationMessage") && !Top("preInstallationMessage"))
            Fail(overrides->Where(),
                 "showPreInstallationMessage asks for a preInstallationMessage the product has not");
        if (BoolOf(*overrides, "showPostInstallationMessage") && !Top("postInstallationMessage"))
            Fail(overrides->Where(),
                 "showPostInstallationMessage asks for a postInstallationMessage the product has not");
        if (!silentMode_) Warn(overrides->Where(), "silentModeOverrides has no effect without silentMode");
    }

    void CheckWizardPictures() {
        const auto appearance = Top("wizardAppearance");
        if (!appearance) return;
        for (const char* element : {"welcomePicture", "headerPicture"}) {
            const auto picture = appearance->ChildElement(element);
            const std::string name = TextOf(picture);
            if (!picture || name.empty()) continue;
            const std::string problem = PictureFileProblem(element, name, hooks_);
            if (!problem.empty()) Fail(picture->Where(), problem);
        }
    }

    void CheckInstallationPath() {
        const auto path = Top("defaultPCInstallationPath");
        const std::string text = TextOf(path);
        // No error by itself: installationPath_ stays empty, and DestinationProblem receives it
        // that way for each file that needs a folder.
        if (text.empty()) return;
        // Putting a full path in for $HOTSYNCDIR first keeps the expansion from asking the
        // environment for the HotSync folder, so the check also works on a machine without one.
        // The text "$HOTSYNCDIR" alone becomes "C:\HotSync\" and passes as a full path.
        TMacroEnvironment& machine = hooks_.LoadMacroEnvironment();
        // $HOTSYNCDIR is looked up only when the product is installed.
        installationPath_ =
            ExpandPathMacros(ReplaceText(text, "$HOTSYNCDIR", "C:\\HotSync\\"), TMacroSet::Load, machine);
        if (!IsFullPath(installationPath_))
            Fail(path->Where(), "The installation folder \"" + text +
                                    "\" is not a full path once its macros are expanded; it may use $PROGFILESDIR, "
                                    "$SYSDIR, $WINDIR and $HOTSYNCDIR");
        WarnUnknownMacro(*path, text, kInstallationPathMacros);
    }

    // A "$" that starts none of the macros of its place stays in the path as written.
    void WarnUnknownMacro(const TXmlNode& node, const std::string& text, std::initializer_list<const char*> macros) {
        // The search goes on one character after each "$", so several macros in one path are
        // judged one by one and each unknown one gets its own warning.
        for (auto dollar = text.find('$'); dollar != std::string::npos; dollar = text.find('$', dollar + 1)) {
            // Only as many characters as the macro has are compared, so other text may follow it
            // directly: "$SYSDIRdrivers" starts with a known macro.
            const bool known = std::any_of(macros.begin(), macros.end(), [&](const char* macro) {
                return SameText(text.substr(dollar, std::char_traits<char>::length(macro)), macro);
            });
            if (known) continue;
            // The reported word ends before the next slash, backslash or blank: "$TEMPDIR\Data" is
            // reported as "$TEMPDIR". Without such a character the length is larger than the rest
            // of the text, and substr stops at its end.
            const std::string word = text.substr(dollar, text.find_first_of("\\/ ", dollar) - dollar);
            Warn(node.Where(), "\"" + word + "\" is no macro here and stays in the path as it is written");
        }
    }

    void ReadGroups() {
        for (auto& child : root_.ChildNodes()) {
            if (!child.IsElement() || child.Name() != "fileGroup") continue;
            try {
                const TFileGroup group(child, TLanguage::English);
                if (groups_.count(group.id))
                    Warn(child.Where(), "Another fileGroup has the id " + std::to_string(group.id));
                groups_[group.id] = child.Where();
            } catch (const ETarvoError& e) {
                RecordFailed(child, e.what());
            }
        }
    }

    void ReadFiles() {
        bool any = false;
        for (auto& child : root_.ChildNodes()) {
            if (!child.IsElement() || child.Name() != "installationFile") continue;
            any = true;
            try {
                const TPalmInstallerFile file(child, TLanguage::English);
                CheckFile(file, child);
            } catch (const ETarvoError& e) {
                RecordFailed(child, e.what());
            }
        }
        if (!any) Fail(root_.Where(), "The product has no installationFile");
    }

    void CheckFile(const TPalmInstallerFile& file, const TXmlNode& node) {
        if (file.fileName.empty()) {
            Fail(file.fileNameWhere, "The installation file has no fileName");
        } else if (HasLeftItsFolder(hooks_.ProductDirectory(), file.fileName)) {
            Fail(file.fileNameWhere, "The file \"" + file.fileName + "\" lies outside the product's folder");
        } else if (!FileExists(hooks_.ProductFile(file.fileName))) {
            Fail(file.fileNameWhere, "Unable to locate installation file \"" + file.fileName + "\"");
        }
        if (file.fileGroup != 0) {
            usedGroups_.insert(file.fileGroup);
            if (!groups_.count(file.fileGroup))
                Fail(node.Where(), "No fileGroup has the id " + std::to_string(file.fileGroup) +
                                       ": the file is offered in no feature");
            ++groupedFiles_;
        }
        if (file.conduit) {
            CheckConduit(*file.conduit, node);
            conduitFiles_.insert(UpperCase(ExtractFileName(file.fileName)));
        }
        if (file.IsHandheldFile()) return CheckHandheldFile(file, node);
        for (const char* onlyHandheld : {"cardInstallable", "forceCardInstallation"})
            if (BoolOf(node, onlyHandheld))
                Warn(node.Where(), std::string(onlyHandheld) + " has no effect on a file that goes to the desktop");
        if (!file.IsRunOnly()) CheckDestination(file, node);
        if (file.shortCut) CheckShortcut(*file.shortCut, node);
    }

    void CheckHandheldFile(const TPalmInstallerFile& file, const TXmlNode& node) {
        if (file.shortCut) Warn(file.shortCut->where, "A shortcut has no effect on a file that goes to the handheld");
        if (file.conduit) Fail(node.Where(), "A conduit must go to the desktop, not to the handheld");
        if (file.registerDll) Warn(node.Where(), "registerDll has no effect on a file that goes to the handheld");
        if (file.fileName.find('\\') != std::string::npos)
            Warn(file.fileNameWhere, "The handheld receives the file by its own name, without its folder");
    }

    void CheckDestination(const TPalmInstallerFile& file, const TXmlNode& node) {
        const std::string problem =
            DestinationProblem(file, installationPath_, askedInWizard_, hooks_.LoadMacroEnvironment());
        if (!problem.empty()) return Fail(file.destinationWhere, problem);
        Append(CheckFilePlace(file));
        if (const auto destination = node.ChildElement("destination"))
            WarnUnknownMacro(*destination, file.destination, kDesktopMacros);
    }

    void CheckConduit(const TConduitSettings& conduit, const TXmlNode& node) {
        const auto element = node.ChildElement("conduit");
        const auto creator = element ? element->ChildElement("creatorID") : std::nullopt;
        // The finding points at the closest element that exists: the creatorID, else the conduit,
        // else the file itself.
        const std::string where = creator ? creator->Where() : (element ? element->Where() : node.Where());
        if (conduit.creatorID.empty())
            Fail(where, "A conduit needs a creatorID: the four characters of its handheld application");
        else if (conduit.creatorID.size() != 4)
            Fail(where, "The creatorID \"" + conduit.creatorID + "\" is not four characters long");
    }

    // What the link file can hold: a file name in its folder, a key with a code.
    void CheckShortcut(const TShortcutSettings& shortcut, const TXmlNode& node) {
        const std::string& name = shortcut.description;
        if (name.empty() || name.find_first_of("<>:\"/\\|?*") != std::string::npos ||
            std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }))
            Fail(shortcut.where, "The shortcut's description \"" + name +
                                     "\" names the link file and cannot hold < > : \" / \\ | ? * or be empty");
        else if (name.size() + 4 >= MAX_PATH)
            Fail(shortcut.where, "The shortcut's description is too long for a link file's name");
        const auto element = node.ChildElement("shortCut");
        const std::string key = element ? TextOf(element->ChildElement("shortCutKey")) : std::string();
        const bool modifiers = element && element->ChildElement("shortCutKeyModifiers");
        if (key.size() > 1) Warn(shortcut.where, "Only the first character of shortCutKey \"" + key + "\" is the key");
        if (!key.empty() && VkKeyScanA(key[0]) == -1)
            Fail(shortcut.where, "The shortCutKey \"" + key.substr(0, 1) + "\" is on no key of this keyboard");
        if (modifiers && key.empty()) Warn(shortcut.where, "shortCutKeyModifiers has no effect without a shortCutKey");
        if (element) Append(CheckStartupDirectory(*element));
        for (const std::string& path : {shortcut.startupDirectory, shortcut.iconPath}) {
            if (path.empty() || !element) continue;
            WarnUnknownMacro(*element, path, kDesktopMacros);
        }
    }

    void CheckGroups() {
        for (const auto& [id, where] : groups_)
            if (!usedGroups_.count(id)) Warn(where, "No installationFile names the fileGroup " + std::to_string(id));
        if (groupedFiles_ > 0 && silentMode_)
            Warn(root_.Where(), "silentMode installs only the files outside every fileGroup: " +
                                    std::to_string(groupedFiles_) + " grouped file(s) are not installed");
    }

    void CheckRegistry() {
        const auto changes = Top("registryChanges");
        if (!changes) return;
        for (auto& child : changes->ChildNodes()) {
            if (!child.IsElement()) continue;
            if (child.Name() == "registryFile") {
                const std::string name = TextOf(child.ChildElement("fileName"));
                if (name.empty() || !FileExists(hooks_.ProductFile(name)))
                    Fail(child.Where(), "Unable to locate the registry file \"" + name + "\"");
                Append(CheckConduitReplacement(child, conduitFiles_));
                continue;
            }
            try {
                const TRegChanges change(child);
                Append(CheckHivePathRoot(child, change));
                if (change.Name.empty())
                    Warn(child.Where(), "The registry value has no Name: it writes the key's default value");
                for (const std::string& text : {change.hivePath, change.stringValue})
                    if (text.find('$') != std::string::npos)
                        Warn(child.Where(),
                             "Macros are not expanded in registry values: \"" + text + "\" is written as it stands");
            } catch (const ETarvoError& e) {
                RecordFailed(child, e.what());
            }
        }
    }

    TXmlNode root_;
    TSettingsLoadHooks& hooks_;
    std::vector<TSettingsFinding> findings_;
    std::string installationPath_;
    bool silentMode_ = false;
    bool askedInWizard_ = false;  // the wizard asks for the installation folder
    std::map<int16_t, std::string> groups_;
    std::set<int16_t> usedGroups_;
    std::set<std::string> conduitFiles_;  // upper case, without folders
    int groupedFiles_ = 0;
};

}  // namespace

std::vector<TSettingsFinding> CheckSettingsDocument(const std::string& path, TSettingsLoadHooks& hooks) {
    std::vector<TSettingsFinding> findings;
    try {
        const TXmlDocument document = TXmlDocument::LoadFromFile(path);
        findings = TChecker(document.Root(), hooks).Run();
    } catch (const ETarvoError& e) {
        // Not well-formed: the reader says where it breaks.
        return {{TFindingKind::Error, path, e.what()}};
    }
    // What the installation itself refuses is an error whatever the check saw.
    if (!HasErrors(findings)) {
        // Skipped after an error, since the loader would mostly stop at a fault already told. It
        // parses the file anew and uses the same hooks, so with genDebugLog set the check starts
        // the debug log too. The model is dropped afterwards; only an error is kept.
        try {
            TSettingsModel model;
            LoadSettingsDocument(path, model, hooks);
        } catch (const ETarvoError& e) {
            findings.push_back({TFindingKind::Error, path, e.what()});
        }
    }
    return findings;
}

// Warnings alone, or an empty list, give false.
bool HasErrors(const std::vector<TSettingsFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const TSettingsFinding& f) { return f.kind == TFindingKind::Error; });
}

}  // namespace tarvo
