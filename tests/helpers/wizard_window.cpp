// wizard_window <page> [--result <file>] [--message <file>] [--next throws|busy] [--start <folder>]
// Shows the wizard window on one page, set up by hand on the control model, for
// the driver tests and screenshots. Its handlers are scripted: each does the
// least that shows the window's side of the work. At the end it writes what the
// model holds to the result file.
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <map>
#include <string>

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/UserInterface.h"
#include "support/ScriptedWizardWindow.h"

using namespace tarvo;
using F = TfrmInstallationWizard;

namespace {

// Stands in the captions and in the proposed folders, so the text in the result file changes with
// it.
const std::string kProduct = "Demo Product";

// The part common to the pages with a title and a question: the intro container gives way to the
// wizard panel. Back is switched on here, so a page that wants it off must say so after this call.
void ShowHeaderPage(F& form, TControl& page, const std::string& title, const std::string& question) {
    form.pnlIntroContainer.Visible = false;
    form.pnlWizard.Visible = true;
    form.BringToFront(form.pnlWizard);
    page.Visible = true;
    form.lblTitle.Caption = title;
    form.lblQuestion.Caption = question;
    form.btnBack.Enabled = true;
}

// Answers false for a page it does not know, and main then ends with 1 before a window is shown.
// The intro captions are filled in before the page is looked at, since the welcome page needs
// nothing more.
bool Prepare(F& form, const std::string& page, const std::map<std::string, std::string>& options) {
    // Appended, so the text the form starts with stays in front of the product's name; the final
    // page replaces both captions instead.
    form.lblIntroTitle.Caption += kProduct;
    form.lblIntroDetails.Caption += kProduct;
    form.BringToFront(form.pnlIntroContainer);
    if (page == "welcome") return true;
    if (page == "final") {
        form.pnlWizard.Visible = true;
        form.btnNext.Caption = "Finish";
        form.btnCancel.Enabled = false;
        form.lblIntroTitle.Caption = "Installation Complete.";
        form.lblIntroDetails.Caption = kProduct + " is now installed.";
        form.BringToFront(form.pnlIntroContainer);
        return true;
    }
    if (page == "message" || page == "postmessage") {
        // One panel serves two pages. For the licence the agreement panel shows, Next is off and
        // Back is on; the closing read-me has all three the other way round.
        const bool licence = page == "message";
        ShowHeaderPage(form, form.pnlMessage, kProduct,
                       licence ? "Please read the following license agreement carefully." : "Read me");
        form.pnlLicenseAgreement.Visible = licence;
        // For the licence, Next stays off until the rdoAcceptClick script finds the accept button
        // checked.
        form.btnNext.Enabled = !licence;
        form.btnBack.Enabled = licence;
        if (options.count("message")) form.rtfMessage.FileName = options.at("message");
        return true;
    }
    if (page == "users") {
        ShowHeaderPage(form, form.pnlUsers, "Select Users for Installation",
                       "Check each HotSync User that should have this program installed.");
        form.clbUserName.Items = {"Alice", "Bob Smith", "Carol"};
        // Matches Items by position: Alice and Carol are ticked, Bob Smith is not.
        form.clbUserName.Checked = {true, false, true};
        return true;
    }
    if (page == "progress") {
        ShowHeaderPage(form, form.pnlProgress, "Installation Progress", "Now installing " + kProduct + ".");
        // Must follow ShowHeaderPage, which has just switched Back on.
        form.btnBack.Enabled = false;
        form.btnNext.Enabled = false;
        form.lblStatus.Caption = "Installing TidesApp.prc for Alice... ";
        form.pbrInstallation.Max = 8;
        form.pbrInstallation.Position = 3;
        return true;
    }
    if (page == "shortcut") {
        ShowHeaderPage(
            form, form.pnlShortcutDirectorySelection, "Select a Shortcut Location",
            "Please select the folder on the Start Menu where you would like to create shortcuts for" + kProduct + ".");
        form.lblShortcuts.Caption = "Create &Shortcuts in Start Menu\\Programs\\:";
        form.edtShortcutDirectory.Caption = "Vorlane\\" + kProduct;
        form.lbxDirectoryNames.Items = {"Accessories", "Administrative Tools", "Games", "Startup", "Vorlane"};
        return true;
    }
    if (page == "directory") {
        ShowHeaderPage(form, form.pnlDirectorySelection, "Select a Folder",
                       "Please select the folder where you would like to install " + kProduct + ".");
        form.lblInstallTo.Caption = "Install " + kProduct + " to:";
        form.lblInstallationDirectory.Caption = "C:\\Program Files\\Vorlane\\" + kProduct;
        form.pnlDirectoryDetails.Visible = true;
        // Copied from the label so that both agree at the start; later edits reach the label
        // through the edtInstallationDirectoryChange script.
        form.edtInstallationDirectory.Caption = form.lblInstallationDirectory.Caption;
        return true;
    }
    if (page == "features") {
        ShowHeaderPage(form, form.pnlFileGroups, "Installation Options for " + kProduct,
                       "Select the components that you wish to install");
        return true;
    }
    return false;
}

// The handlers keep a reference to results and run later, inside ShowModal, so the map must
// outlive the window. The options are read here and now, and what a handler needs of them is
// copied into it.
void ScriptHandlers(test::TScriptedWizardWindow& window, const std::map<std::string, std::string>& options,
                    std::map<std::string, std::string>& results) {
    // Without the option this is empty and matches neither script below, so Next gets none from
    // here.
    const std::string next = options.count("next") ? options.at("next") : "";
    if (next == "throws")
        window.Script(&F::btnNextClick, [](F&) { throw EInstallationError("Unable to load slotInfo"); });
    if (next == "busy") {
        // As the progress page: steps with the pending messages handled between them.
        window.Script(&F::btnNextClick, [&results](F& form) {
            // Forty steps of 50 ms give a driver about two seconds to act on the window while the
            // handler is still running.
            for (int step = 1; step <= 40; ++step) {
                form.lblStatus.Caption = "Step " + std::to_string(step);
                form.pbrInstallation.Position = step;
                // The loop runs inside the click handler; without this call the window would
                // handle no message until the last step.
                form.ProcessMessages();
                Sleep(50);
            }
            // Set only after the last step, so a result file without this key shows that the loop
            // did not reach its end.
            results["busyCompleted"] = "1";
        });
    }
    // Both buttons read the same field, so Next follows what is checked, whichever click arrives.
    window.Script(&F::rdoAcceptClick, [](F& form) { form.btnNext.Enabled = form.rdoAccept.Checked; });
    window.Script(&F::rdoDeclineClick, [](F& form) { form.btnNext.Enabled = form.rdoAccept.Checked; });
    window.Script(&F::edtInstallationDirectoryChange,
                  [](F& form) { form.lblInstallationDirectory.Caption = form.edtInstallationDirectory.Caption; });
    window.Script(&F::lbxDirectoryNamesClick, [](F& form) {
        const auto& list = form.lbxDirectoryNames;
        // The index is negative while no name is selected. With index 4 the edit receives
        // Vorlane\Demo Product.
        if (list.ItemIndex >= 0) form.edtShortcutDirectory.Caption = list.Items[list.ItemIndex] + "\\" + kProduct;
    });
    const std::string start = options.count("start") ? options.at("start") : "";
    // The start folder is captured by value because the local string is gone by the time the
    // button is clicked.
    window.Script(&F::btnLookupClick, [&results, start](F& form) {
        results["browse"] = form.Host->BrowseForFolder("Select the Directory for your installation project", start);
    });
}

// The ticks true, false, true become 1,0,1 and an empty list gives an empty text.
std::string Ticks(const std::vector<bool>& ticks) {
    std::string text;
    for (bool tick : ticks) text += std::string(text.empty() ? "" : ",") + (tick ? "1" : "0");
    return text;
}

// Takes the results by value: the model's state is added to what the handlers noted without
// changing the caller's map.
void WriteResults(const std::string& path, const F& form, const test::TScriptedWizardWindow& window,
                  std::map<std::string, std::string> results) {
    std::string calls;
    for (const auto& call : window.calls) calls += (calls.empty() ? "" : ",") + call;
    results["calls"] = calls;
    results["Cancelled"] = form.Cancelled ? "1" : "0";
    results["edtInstallationDirectory"] = form.edtInstallationDirectory.Caption;
    results["edtShortcutDirectory"] = form.edtShortcutDirectory.Caption;
    results["lbxDirectoryNames"] = std::to_string(form.lbxDirectoryNames.ItemIndex);
    results["clbUserName"] = Ticks(form.clbUserName.Checked);
    results["rdoAccept"] = form.rdoAccept.Checked ? "1" : "0";
    std::string text;
    // The map is walked in key order, so the lines come out sorted, with capitals first: Cancelled
    // stands before browse.
    for (const auto& [name, value] : results) text += name + "=" + value + "\r\n";
    WriteFileBytes(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: wizard_window <page> [--<option> <value>]...\n");
        return 1;
    }
    std::map<std::string, std::string> options;
    // Takes the arguments in pairs: --next busy is stored as next with the value busy. A last name
    // without a value is dropped, and of a repeated option the later value counts.
    for (int i = 2; i + 1 < argc; i += 2) options[std::string(argv[i]).substr(2)] = argv[i + 1];

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    TWindowsUserInterface ui;
    F form;
    if (!Prepare(form, argv[1], options)) {
        std::fprintf(stderr, "unknown page %s\n", argv[1]);
        return 1;
    }
    // Declared before the window so that it is destroyed after it, as the window's scripts refer
    // to it.
    std::map<std::string, std::string> results;
    test::TScriptedWizardWindow window(ui);
    ScriptHandlers(window, options, results);
    window.ShowModal(form);
    // ShowModal has returned, so the form now holds what was entered and ticked.
    if (options.count("result")) WriteResults(options.at("result"), form, window, results);
    CoUninitialize();
    return 0;
}
