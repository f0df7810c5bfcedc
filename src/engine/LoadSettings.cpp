// LoadSettings: the document beside the engine into the engine object.
#include "base/FilePaths.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "palm/LibraryBinding.h"
#include "settings/SettingsLoader.h"

namespace tarvo {
namespace {

// The load set asks for the HotSync directory only when the text names it; it is
// looked up once, however often the text names it.
class TLoaderHooks : public TSettingsLoadHooks, private TInstallerMacroEnvironment {
public:
    explicit TLoaderHooks(TPalmInstaller& installer) : TInstallerMacroEnvironment(installer), installer_(installer) {}
    void StartDebugLog() override { installer_.Log.Start(installer_.Run.ProgramPath); }
    TMacroEnvironment& LoadMacroEnvironment() override { return *this; }
    std::string ProductFile(const std::string& fileName) override { return installer_.Run.ProductFile(fileName); }
    std::string ProductDirectory() override { return installer_.Run.ProgramDirectory(); }
    TLanguage Language() override { return installer_.UI.Language(); }

private:
    std::string HotSyncDirectory() override {
        if (lookedUp_) return installer_.Palm.HotSyncDirectory;
        if (!PalmDesktopInstalled()) throw ERunEnded(TTextId::PalmDesktopMissing);
        installer_.Palm.HotSyncDirectory = LookUpHotSyncDirectory(installer_.Palm);
        if (!DirectoryExists(installer_.Palm.HotSyncDirectory))
            throw ESettingsError(
                "Unable to locate HotSync installation directory.  Check your Palm software installation.");
        lookedUp_ = true;
        return installer_.Palm.HotSyncDirectory;
    }

    TPalmInstaller& installer_;
    bool lookedUp_ = false;
};

}  // namespace

void TPalmInstaller::LoadSettings(const std::string& path) {
    TLoaderHooks hooks(*this);
    LoadSettingsDocument(path, Settings, hooks);
    // Older documents may carry elements of their own: told, not refused.
    for (const auto& finding : Settings.findings) Log.WriteLog("Settings " + finding);
    const auto& appearance = Settings.wizardAppearance;
    UI.SetVendorCaptions({Utf8ToWide(appearance.messageBoxCaption), Utf8ToWide(appearance.windowTitle)});
    Plan.InstallDirectory = Settings.installationPathAtLoad;
    Plan.ShortcutFolder = Settings.defaultShortCutPath;
}

}  // namespace tarvo
