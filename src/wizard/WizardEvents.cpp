// The wizard's event handlers and the pages not yet built.
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

[[noreturn]] void NotBuilt() { throw ETarvoError("This wizard page is not available in this build of Tarvo"); }

}  // namespace

void TfrmInstallationWizard::ProcessMessages() {
    if (Host) Host->ProcessMessages();
}

TWizardPage TfrmInstallationWizard::PreviousPage() { NotBuilt(); }
bool TfrmInstallationWizard::ValidatePage() { NotBuilt(); }
void TfrmInstallationWizard::InitIntroPage() { NotBuilt(); }
void TfrmInstallationWizard::InitPreInstallMessagePage() { NotBuilt(); }
void TfrmInstallationWizard::InitDirectoryPage() { NotBuilt(); }
void TfrmInstallationWizard::InitUsersPage() { NotBuilt(); }
void TfrmInstallationWizard::InitShortcutFolderPage() { NotBuilt(); }
void TfrmInstallationWizard::InitFeaturesPage() { NotBuilt(); }
void TfrmInstallationWizard::FormShow() { NotBuilt(); }
void TfrmInstallationWizard::btnNextClick() { NotBuilt(); }
void TfrmInstallationWizard::btnBackClick() { NotBuilt(); }
void TfrmInstallationWizard::btnCancelClick() {
    Cancelled = true;
    Close();
}
void TfrmInstallationWizard::rdoAcceptClick() { NotBuilt(); }
void TfrmInstallationWizard::rdoDeclineClick() { NotBuilt(); }
void TfrmInstallationWizard::btnChangeDirectoryClick() { NotBuilt(); }
void TfrmInstallationWizard::edtInstallationDirectoryChange() { NotBuilt(); }
void TfrmInstallationWizard::btnLookupClick() { NotBuilt(); }
void TfrmInstallationWizard::lbxDirectoryNamesClick() { NotBuilt(); }
void TfrmInstallationWizard::clbUserNameClickCheck() { NotBuilt(); }

}  // namespace tarvo
