#include "settings/SettingsCheckPlaces.h"

#include <cctype>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "xml/XmlDocument.h"

namespace tarvo {
namespace {

std::string LastFolder(const std::string& path) { return ExtractFileName(ExcludeTrailingPathDelimiter(path)); }

std::string FirstFolder(const std::string& fileName) {
    const auto cut = fileName.find('\\');
    return cut == std::string::npos ? std::string() : fileName.substr(0, cut);
}

std::string TextOf(const std::optional<TXmlNode>& node) {
    try {
        return node ? node->Text() : std::string();
    } catch (const ETarvoError&) {
        return {};
    }
}

std::string Where(const std::optional<TXmlNode>& node, const TXmlNode& parent) {
    return node ? node->Where() : parent.Where();
}

}  // namespace

std::optional<TSettingsFinding> CheckFilePlace(const TPalmInstallerFile& file) {
    if (!file.destinationGiven) return std::nullopt;
    const std::string folder = LastFolder(file.destination);
    const std::string name = ExtractFileName(file.fileName);
    const std::string installed = JoinPath(ExcludeTrailingPathDelimiter(file.destination), file.fileName);
    if (!folder.empty() && SameText(folder, name))
        return TSettingsFinding{TFindingKind::Error, file.destinationWhere,
                                "The destination \"" + file.destination +
                                    "\" ends in the file's own name: the file would be installed as " + installed +
                                    "; a destination names the folder the file goes to"};
    const std::string first = FirstFolder(file.fileName);
    if (!first.empty() && SameText(folder, first))
        return TSettingsFinding{TFindingKind::Warning, file.destinationWhere,
                                "The file keeps its folder \"" + first + "\" below the destination \"" +
                                    file.destination + "\" and is installed as " + installed};
    return std::nullopt;
}

std::optional<TSettingsFinding> CheckShortcutFolder(const TXmlNode& root) {
    const auto defaults = root.ChildElement("shortCutDefaults");
    const auto path = defaults ? defaults->ChildElement("defaultShortCutPath") : std::nullopt;
    const std::string text = TextOf(path);
    const auto dollar = text.find('$');
    if (dollar == std::string::npos || dollar + 1 >= text.size() ||
        !std::isalpha(static_cast<unsigned char>(text[dollar + 1])))
        return std::nullopt;
    const std::string word = text.substr(dollar, text.find_first_of("\\/ ", dollar) - dollar);
    return TSettingsFinding{
        TFindingKind::Error, path->Where(),
        "\"" + word +
            "\" is no macro in defaultShortCutPath: the Start menu folder would be named so; give the folder "
            "below the Start menu's Programs folder, such as Vorlane\\Tides"};
}

std::optional<TSettingsFinding> CheckStartupDirectory(const TXmlNode& shortCut) {
    const auto element = shortCut.ChildElement("startupDirectory");
    const std::string text = TextOf(element);
    if (text.find('"') == std::string::npos) return std::nullopt;
    return TSettingsFinding{
        TFindingKind::Error, Where(element, shortCut),
        "The startupDirectory " + text +
            " holds quotes, which the link would keep in its working directory; give the folder without "
            "quotes"};
}

std::optional<TSettingsFinding> CheckHivePathRoot(const TXmlNode& value, const TRegChanges& change) {
    std::string path = change.hivePath;
    if (StartsWith(path, "\\")) path.erase(0, 1);
    const std::string first = path.substr(0, path.find('\\'));
    if (!IsRootKeyName(UpperCase(first))) return std::nullopt;
    const auto element = value.ChildElement("hivePath");
    return TSettingsFinding{
        TFindingKind::Error, Where(element, value),
        "The hivePath \"" + change.hivePath + "\" starts with the root's name \"" + first +
            "\": it is taken below rootKey and would make a key of that name; give the root in rootKey and "
            "the path below it in hivePath"};
}

std::optional<TSettingsFinding> CheckConduitReplacement(const TXmlNode& registryFile,
                                                        const std::set<std::string>& conduitFiles) {
    const auto element = registryFile.ChildElement("conduitReplacementFilename");
    const std::string name = TextOf(element);
    if (name.empty() || conduitFiles.count(UpperCase(ExtractFileName(name)))) return std::nullopt;
    return TSettingsFinding{
        TFindingKind::Error, Where(element, registryFile),
        "No conduit of the product has the file \"" + name +
            "\": the registry file would not be imported; conduitReplacementFilename names the fileName of "
            "an installationFile with a conduit"};
}

}  // namespace tarvo
