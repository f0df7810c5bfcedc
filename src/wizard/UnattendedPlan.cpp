#include "wizard/UnattendedPlan.h"

#include <exception>
#include <utility>

#include "base/TextUtils.h"
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// Where the pages stand: the page, and on the feature page the user.
std::pair<TWizardPage, int> Place(const TfrmInstallationWizard& form) {
    return {form.PageType, form.PageType == TWizardPage::wpFeatures ? form.cbxCurrentUser.ItemIndex : -1};
}

// The vendor's deployer accepts the licence by starting the unattended run.
void AcceptLicence(TfrmInstallationWizard& form) {
    if (!form.pnlLicenseAgreement.Visible || form.rdoAccept.Checked) return;
    form.Installer->Log.WriteLog("Licence accepted for the unattended installation");
    form.rdoAcceptClick();
}

// Page after page as Next leaves them, up to the progress page. Every step
// goes on to a later page or to the feature page's next user, so the pages
// end; a page its check keeps in place needs a person.
TUnattendedPlan PlanThroughPages(TfrmInstallationWizard& form) {
    form.FormShow();
    for (;;) {
        AcceptLicence(form);
        const auto before = Place(form);
        if (form.ValidatePage()) {
            const TWizardPage next = form.NextPage();
            if (next == TWizardPage::wpProgress) return {std::move(form.Plan), {}, {}};
            form.ShowPage(next);
        } else if (Place(form) == before) {
            return {std::nullopt, TTextId::UnattendedCannotGoOn, Utf8ToWide(form.lblTitle.Caption)};
        }
    }
}

}  // namespace

TUnattendedPlan MakeUnattendedPlan(TPalmInstaller& engine, const TInstallationPlan& defaults) {
    TfrmInstallationWizard form;
    form.Installer = &engine;
    form.Plan = defaults;
    form.Plan.InstallerUsers.clear();  // the pages choose them
    try {
        return PlanThroughPages(form);
    } catch (const ERunEnded&) {
        throw;
    } catch (const std::exception& e) {
        return {std::nullopt, TTextId::RunError, ToWide(e.what())};
    }
}

}  // namespace tarvo
