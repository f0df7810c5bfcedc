#include "run/VersionChange.h"

#include "base/TextUtils.h"
#include "engine/ProductVersion.h"
#include "engine/TarvoTypes.h"
#include "run/OutcomeRecorder.h"
#include "uninstall/EarlierVersionRemoval.h"

namespace tarvo {

bool AcceptVersionChange(TOutcomeRecorder& ui, TPalmInstaller& installer, bool allowDowngrade) {
    const std::string& name = installer.Settings.productName;
    const std::string& version = installer.Settings.productVersion;
    const std::string installed = InstalledVersion(name);
    if (installed.empty() || version.empty()) return true;
    const TVersionChange change = VersionChangeOf(installed, version);
    if (change == TVersionChange::None) {
        if (!CompareVersions(installed, version))
            installer.Log.WriteLog("Versions " + installed + " and " + version +
                                   " are not dotted numbers: not compared");
        return true;
    }
    if (change == TVersionChange::Downgrade && !allowDowngrade) {
        ui.Show(TTextId::LaterVersionInstalled, {ToWide(name), ToWide(installed), ToWide(version)});
        ui.Outcome.laterVersionInstalled = true;
        return false;
    }
    installer.Log.WriteLog("Installing version " + version + " over version " + installed);
    installer.AfterSuccess = [&installer] { RemoveWhatTheEarlierVersionLeft(installer); };
    return true;
}

}  // namespace tarvo
