// What the product's entry in the list of installed programs says of this installation.
#include "base/TextUtils.h"
#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"

namespace tarvo {
namespace {

// The installed file the first shortcut of an installed desktop file opens; a
// file installed once per HotSync user has no one such path. Empty when none.
std::string FirstShortcutTarget(const TPalmInstaller& engine) {
    const auto& files = engine.Settings.InstallerFiles;
    for (size_t i = 0; i < files.size(); ++i) {
        const TPalmInstallerFile& file = *files[i];
        if (!file.shortCut || file.IsHandheldFile() || !engine.IsFileWanted(i)) continue;
        const std::string directory = ExpandPathMacros(file.destination, TMacroSet::Desktop, engine);
        if (ContainsText(directory, "$PALMUSERDIR")) continue;
        return JoinPath(directory, file.fileName);
    }
    return {};
}

}  // namespace

TListEntryValues TPalmInstaller::ListEntryValues(const std::string& documentPath, const TXmlDocument& record) const {
    TListEntryValues values;
    values.productName = Settings.productName;
    values.documentPath = documentPath;
    values.displayIcon = FirstShortcutTarget(*this);
    if (values.displayIcon.empty()) values.displayIcon = EngineCopyPath();
    values.installLocation = Plan.InstallDirectory;
    // The entry is first written while the record is still growing, then at its end.
    values.estimatedSizeKiB = RecordedFilesKiB(record);
    values.installDate = InstallDateText();
    values.displayVersion = Settings.productVersion;
    values.publisher = Settings.publisher;
    values.urlInfoAbout = Settings.publisherURL;
    return values;
}

}  // namespace tarvo
