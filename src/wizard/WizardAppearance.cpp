// The vendor's title and pictures on the wizard, where the settings give them.
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// The pointer to member lets both picture methods share the tests for a missing engine and an
// empty name. Either gives an empty result, so that ProductFile is never asked for a nameless
// file.
std::string ProductPicture(const TPalmInstaller* engine, const std::string TWizardAppearance::*picture) {
    if (!engine) return {};
    const std::string& name = engine->Settings.wizardAppearance.*picture;
    return name.empty() ? std::string() : engine->Run.ProductFile(name);
}

}  // namespace

std::string TfrmInstallationWizard::WindowTitle() const {
    // Without an engine the vendor title counts as empty, which leads to the same standard caption
    // as a vendor who set none.
    const std::string vendor = Installer ? Installer->Settings.wizardAppearance.windowTitle : std::string();
    return vendor.empty() ? Tr(TTextId::CaptionWizard) : vendor;
}

std::string TfrmInstallationWizard::WelcomePictureFile() const {
    return ProductPicture(Installer, &TWizardAppearance::welcomePicture);
}

std::string TfrmInstallationWizard::HeaderPictureFile() const {
    return ProductPicture(Installer, &TWizardAppearance::headerPicture);
}

}  // namespace tarvo
