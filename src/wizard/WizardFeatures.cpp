// The feature page: which grouped files each installer user gets, and where.
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

void TfrmInstallationWizard::InitFeaturesPage() {
    throw ETarvoError("The feature page is not available in this build of Tarvo");
}

bool TfrmInstallationWizard::ValidateFeatures() { return true; }

bool TfrmInstallationWizard::StepBackToPreviousUser() { return false; }

}  // namespace tarvo
