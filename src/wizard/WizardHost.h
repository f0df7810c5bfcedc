// What the wizard's page logic asks of a window, so that the logic runs and is
// tested without one. The Win32 window implements it; tests use a fake.
#pragma once

#include <string>

namespace tarvo {

class TfrmInstallationWizard;

class TWizardHost {
public:
    virtual ~TWizardHost() = default;
    // Shows the form and runs its handlers until it closes.
    virtual void ShowModal(TfrmInstallationWizard& form) = 0;
    // Pushes the model to the window, repaints and handles the pending messages.
    virtual void ProcessMessages() = 0;
    // The folder browser; empty when the person cancels it. Texts are UTF-8, as the model holds them.
    virtual std::string BrowseForFolder(const std::string& title, const std::string& startFolder) = 0;
};

}  // namespace tarvo
