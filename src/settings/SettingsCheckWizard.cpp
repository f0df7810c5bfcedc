#include "settings/SettingsCheckWizard.h"

#include <set>

#include "base/FilePaths.h"
#include "base/TarvoErrors.h"
#include "settings/LaunchSettings.h"
#include "settings/Translations.h"

namespace tarvo {
namespace {

void CheckTranslatedFile(const TXmlNode& translation, const char* what, TSettingsLoadHooks& hooks,
                         std::vector<TSettingsFinding>& findings) {
    const auto fileName = translation.ChildElement("fileName");
    if (!fileName) return;
    std::string name;
    try {
        name = fileName->Text();
    } catch (const ETarvoError&) {
        return;  // the schema's walk tells of elements inside
    }
    if (name.empty() || !FileExists(hooks.ProductFile(name)))
        findings.push_back({TFindingKind::Error, fileName->Where(),
                            std::string("Unable to locate the translated ") + what + " file \"" + name + "\""});
}

// what: the message the record's files are, or null for a record without files.
void CheckRecord(const TXmlNode& record, const char* what, TSettingsLoadHooks& hooks,
                 std::vector<TSettingsFinding>& findings) {
    std::set<TLanguage> seen;
    for (const auto& translation : TranslationsOf(record)) {
        const std::string tag = TranslationTag(translation);
        const auto language = LanguageOfTag(tag);
        if (tag.empty())
            findings.push_back({TFindingKind::Error, translation.Where(),
                                "A translation needs its language: a tag such as de, fr or ja"});
        else if (language && !seen.insert(*language).second)
            findings.push_back({TFindingKind::Warning, translation.Where(),
                                "Another translation into \"" + tag + "\" comes before this one, which is not read"});
        if (what) CheckTranslatedFile(translation, what, hooks, findings);
    }
}

}  // namespace

std::vector<TSettingsFinding> CheckTranslations(const TXmlNode& root, TSettingsLoadHooks& hooks) {
    std::vector<TSettingsFinding> findings;
    for (const auto& child : root.ChildNodes()) {
        if (!child.IsElement()) continue;
        const std::string name = child.Name();
        if (name == "preInstallationMessage") CheckRecord(child, "pre-installation message", hooks, findings);
        if (name == "postInstallationMessage") CheckRecord(child, "post-installation message", hooks, findings);
        if (name == "fileGroup" || name == "installationFile") CheckRecord(child, nullptr, hooks, findings);
    }
    return findings;
}

std::vector<TSettingsFinding> CheckLaunchAfterInstallation(const TXmlNode& root) {
    const auto launch = root.ChildElement("launchAfterInstallation");
    if (!launch) return {};
    std::vector<std::unique_ptr<TPalmInstallerFile>> files;
    for (auto& child : root.ChildNodes()) {
        if (!child.IsElement() || child.Name() != "installationFile") continue;
        try {
            files.push_back(std::make_unique<TPalmInstallerFile>(child, TLanguage::English));
        } catch (const ETarvoError&) {
            // told by the check of the files
        }
    }
    const auto fileName = launch->ChildElement("fileName");
    std::string name;
    try {
        name = fileName ? fileName->Text() : std::string();
    } catch (const ETarvoError&) {
        return {};  // the schema's walk tells of elements inside
    }
    const std::string problem = LaunchProblem(LaunchedFile(files, name), name);
    if (problem.empty()) return {};
    return {{TFindingKind::Error, fileName ? fileName->Where() : launch->Where(), problem}};
}

}  // namespace tarvo
