#include "run/VersionChange.h"

#include "base/TextUtils.h"
#include "engine/ProductVersion.h"
#include "engine/TarvoTypes.h"
#include "uninstall/EarlierVersionRemoval.h"

namespace tarvo {

std::optional<TRunOutcome> RefusedVersionChange(TPalmInstaller& installer, bool allowDowngrade) {
    const std::string& name = installer.Settings.productName;
    const std::string& version = installer.Settings.productVersion;
    const std::string installed = InstalledVersion(name);
    if (installed.empty() || version.empty()) return std::nullopt;
    const TVersionChange change = VersionChangeOf(installed, version);
    if (change == TVersionChange::None) {
        if (!CompareVersions(installed, version))
            installer.Log.WriteLog("Versions " + installed + " and " + version +
                                   " are not dotted numbers: not compared");
        return std::nullopt;
    }
    if (change == TVersionChange::Downgrade && !allowDowngrade)
        return Told(TRunEnd::LaterVersionInstalled, TTextId::LaterVersionInstalled,
                    {ToWide(name), ToWide(installed), ToWide(version)});
    installer.Log.WriteLog("Installing version " + version + " over version " + installed);
    installer.AfterSuccess = [&installer] { RemoveWhatTheEarlierVersionLeft(installer); };
    return std::nullopt;
}

}  // namespace tarvo
