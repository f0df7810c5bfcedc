#include "wizard/UnattendedWizard.h"

#include <exception>
#include <utility>

#include "base/TextUtils.h"
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// Far more presses than any product's pages and users need.
constexpr int kMostPresses = 10000;

// Where the walk stands: the page, and on the feature page the user.
std::pair<TWizardPage, int> Place(const TfrmInstallationWizard& form) {
    return {form.PageType, form.PageType == TWizardPage::wpFeatures ? form.cbxCurrentUser.ItemIndex : -1};
}

// The vendor's deployer accepts the licence by starting the unattended run.
void AcceptLicence(TfrmInstallationWizard& form) {
    if (!form.pnlLicenseAgreement.Visible || form.rdoAccept.Checked) return;
    form.Installer->Log.WriteLog("Licence accepted for the unattended installation");
    form.rdoAcceptClick();
}

// The button a person would press to go on: Next, or the "OK" that ends the
// silent road's message page. False when there is none.
bool PressOn(TfrmInstallationWizard& form) {
    if (form.btnNext.Visible && form.btnNext.Enabled) {
        form.btnNextClick();
        return true;
    }
    if (form.PageType == TWizardPage::wpPostInstallMessage && form.btnCancel.Visible && form.btnCancel.Enabled) {
        form.btnCancelClick();
        return true;
    }
    return false;
}

void Stop(TfrmInstallationWizard& form, TTextId id, const std::wstring& argument) {
    form.Installer->UI.Show(id, {argument});
    form.Cancelled = true;
    form.Close();
}

void Walk(TfrmInstallationWizard& form) {
    form.FormShow();
    for (int presses = 0; !form.Closed; ++presses) {
        AcceptLicence(form);
        const auto before = Place(form);
        if (presses == kMostPresses || !PressOn(form) || (!form.Closed && Place(form) == before)) {
            Stop(form, TTextId::UnattendedCannotGoOn, Utf8ToWide(form.lblTitle.Caption));
        }
    }
}

}  // namespace

void TUnattendedWizardHost::ShowModal(TfrmInstallationWizard& form) {
    form.Closed = false;
    try {
        Walk(form);
    } catch (const ERunEnded&) {
        form.Close();
        throw;
    } catch (const std::exception& e) {
        Stop(form, TTextId::RunError, ToWide(e.what()));
    }
}

}  // namespace tarvo
