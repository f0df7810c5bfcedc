// The wizard's window for in-process tests: the person's actions come from a
// script that works on the form's model and handlers.
#pragma once

#include <functional>
#include <string>

#include "wizard/WizardHost.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {

class TScriptedWizardHost : public TWizardHost {
public:
    // Runs once the form is shown; a form it leaves open is closed by Cancel.
    std::function<void(TfrmInstallationWizard&)> person;
    std::string folderAnswer;  // what the folder browser answers; empty: cancelled
    std::string browseTitle, browseStart;
    int shown = 0;
    int pumps = 0;
    // Runs at every pump: what the person does while a long step runs.
    std::function<void(TfrmInstallationWizard&, int pump)> duringPump;
    TfrmInstallationWizard* pumped = nullptr;  // the form whose steps pump

    void ShowModal(TfrmInstallationWizard& form) override {
        ++shown;
        form.Visible = true;
        form.Closed = false;
        form.FormShow();
        if (person) person(form);
        if (!form.Closed) form.btnCancelClick();
    }
    void ProcessMessages() override {
        ++pumps;
        if (duringPump && pumped) duringPump(*pumped, pumps);
    }
    std::string BrowseForFolder(const std::string& title, const std::string& startFolder) override {
        browseTitle = title;
        browseStart = startFolder;
        return folderAnswer;
    }
};

}  // namespace tarvo::test
