// The wizard with no one at the screen: no window, and every page left with
// Next as its defaults stand, the licence taken as accepted.
#pragma once

#include <string>

#include "wizard/WizardHost.h"

namespace tarvo {

class TUnattendedWizardHost : public TWizardHost {
public:
    // Walks the form from its first page to its end. A page that Next does not
    // leave, or an error of a page, is told through the engine's seam and ends
    // the walk as cancelled.
    void ShowModal(TfrmInstallationWizard& form) override;
    void ProcessMessages() override {}
    std::string BrowseForFolder(const std::string&, const std::string&) override { return {}; }
    bool PersonAtScreen() const override { return false; }
};

}  // namespace tarvo
