// The wizard window with its form's handlers scripted: the window tests and the
// wizard helper program see what the window does, whatever the page logic does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wizardwindow/WizardWindow.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {

class TScriptedWizardWindow : public TWizardWindow {
public:
    using TAction = std::function<void(TfrmInstallationWizard&)>;
    using TWizardWindow::TWizardWindow;

    // Runs action in place of the handler. Handlers without a script are only
    // recorded, except Cancel's, which runs as it is.
    void Script(TFormHandler handler, TAction action);

    std::vector<std::string> calls;  // the handlers called, by name, in order

protected:
    void CallHandler(TfrmInstallationWizard& form, TFormHandler handler) override;

private:
    std::vector<std::pair<TFormHandler, TAction>> scripts_;
};

// The handler's name, as the form declares it.
std::string HandlerName(TFormHandler handler);

}  // namespace tarvo::test
