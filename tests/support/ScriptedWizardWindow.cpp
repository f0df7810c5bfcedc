/*
 * Puts a recorder and a table of scripts between the window and its form's handlers. A call is
 * noted by name first, then the script registered for that handler runs in its place; with no
 * script, only Cancel goes on to the base window.
 */
#include "support/ScriptedWizardWindow.h"

#include <utility>

namespace tarvo::test {

using F = TfrmInstallationWizard;

std::string HandlerName(TFormHandler handler) {
    const std::pair<TFormHandler, const char*> names[] = {
        {&F::FormShow, "FormShow"},
        {&F::btnNextClick, "btnNextClick"},
        {&F::btnBackClick, "btnBackClick"},
        {&F::btnCancelClick, "btnCancelClick"},
        {&F::rdoAcceptClick, "rdoAcceptClick"},
        {&F::rdoDeclineClick, "rdoDeclineClick"},
        {&F::btnChangeDirectoryClick, "btnChangeDirectoryClick"},
        {&F::edtInstallationDirectoryChange, "edtInstallationDirectoryChange"},
        {&F::btnLookupClick, "btnLookupClick"},
        {&F::lbxDirectoryNamesClick, "lbxDirectoryNamesClick"},
        {&F::clbUserNameClickCheck, "clbUserNameClickCheck"},
    };
    for (const auto& [known, name] : names)
        if (known == handler) return name;
    // A handler missing from the table is still recorded, under this name.
    return "unknown handler";
}

void TScriptedWizardWindow::Script(TFormHandler handler, TAction action) {
    scripts_.emplace_back(handler, std::move(action));
}

void TScriptedWizardWindow::CallHandler(TfrmInstallationWizard& form, TFormHandler handler) {
    calls.push_back(HandlerName(handler));
    // The first match wins, so a second script for the same handler is not reached. A scripted
    // Cancel also skips the base window's handling.
    for (const auto& [scripted, action] : scripts_) {
        if (scripted == handler) {
            action(form);
            return;
        }
    }
    if (handler == &F::btnCancelClick) TWizardWindow::CallHandler(form, handler);
}

}  // namespace tarvo::test
