// Walks a program's wizard with its defaults, as a person pressing Next would:
// accepts a licence, answers boxes ("No" where offered, never a restart), and
// saves a picture of every page as it is shown.
//   walkwizard [--choices <node text>] <picture folder> <program> [arguments...]
// --choices: on the first feature page, a picture with that node's choices open.
#include <windows.h>

#include <cstdio>
#include <string>

#include "base/GuiHandles.h"
#include "support/DialogDriver.h"
#include "support/WindowPicture.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"

namespace {

using tarvo::test::SaveWindowPicture;
using tarvo::test::TWizardDriver;

// What tells one page from the next.
std::string PageSignature(const TWizardDriver& wizard) {
    if (wizard.Visible(tarvo::idPnlIntroContainer)) return "intro:" + wizard.WideText(tarvo::idLblIntroTitle);
    std::string signature = "page:" + wizard.WideText(tarvo::idLblTitle) + "|" + wizard.WideText(tarvo::idLblQuestion);
    if (wizard.Visible(tarvo::idPnlFileGroups)) signature += "|" + wizard.WideText(tarvo::idCbxCurrentUser);
    return signature;
}

std::string FileNameFor(int number, const std::string& signature, const std::string& suffix = "") {
    std::string name = std::to_string(100 + number).substr(1) + "-";
    for (char c : signature.substr(signature.find(':') + 1, 40)) {
        if (c == '|') break;
        name += (isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(tolower(c)) : '-');
    }
    return name + suffix + ".bmp";
}

// The first feature page: each user gets a page of their own, and a picture
// shows the choices of the first file that may go onto a card.
void ShowTheFeatureChoices(const TWizardDriver& wizard, const std::string& nodeText, const std::string& folder,
                           const std::string& name) {
    if (wizard.Visible(tarvo::idCbxUseForAll) && wizard.Checked(tarvo::idCbxUseForAll)) {
        wizard.Click(tarvo::idCbxUseForAll);
        TWizardDriver::WaitUntil([&] { return !wizard.Checked(tarvo::idCbxUseForAll); }, 3000);
    }
    if (auto node = wizard.TreeNodeStartingWith(tarvo::idTvwFileGroups, nodeText)) {
        wizard.OpenPopupOf(tarvo::idTvwFileGroups, node->Handle);
        if (auto popup = wizard.WaitForPopup()) {
            // The picture shows the whole screen's part under the wizard, popup included.
            Sleep(300);
            if (SaveWindowPicture(wizard.Window(), folder + "\\" + name))
                std::printf("Page picture %s (the choices for %s)\n", name.c_str(), node->Text.c_str());
            wizard.ClosePopup(*popup);
        } else {
            std::printf("No popup opened for %s\n", node->Text.c_str());
        }
    } else {
        std::printf("No feature \"%s\" on the page\n", nodeText.c_str());
    }
}

bool Running(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

// One step as a person would take it; false when the wizard offers nothing to press.
bool TakeTheDefault(const TWizardDriver& wizard) {
    if (wizard.Visible(tarvo::idPnlLicenseAgreement) && !wizard.Checked(tarvo::idRdoAccept)) {
        wizard.Click(tarvo::idRdoAccept);
        return true;
    }
    if (wizard.Visible(tarvo::idBtnNext) && wizard.Enabled(tarvo::idBtnNext)) {
        wizard.Click(tarvo::idBtnNext);
        return true;
    }
    // The silent road's closing message: Next hidden, Cancel says OK.
    if (wizard.Visible(tarvo::idBtnCancel) && wizard.Enabled(tarvo::idBtnCancel) && !wizard.Visible(tarvo::idBtnNext)) {
        wizard.Click(tarvo::idBtnCancel);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // As aware of the screen's pixels per inch as Tarvo.exe: otherwise window places are
    // scaled for 96 and the pictures at 200 % show a quarter of the page.
    SetProcessDPIAware();
    int first = 1;
    std::string choicesOf;
    if (argc > 2 && std::string(argv[1]) == "--choices") {
        choicesOf = argv[2];
        first = 3;
    }
    if (argc < first + 2) {
        std::printf("usage: walkwizard [--choices <node text>] <picture folder> <program> [arguments...]\n");
        return 2;
    }
    const std::string folder = argv[first];
    std::string commandLine;
    for (int i = first + 1; i < argc; ++i) commandLine += (i > first + 1 ? " \"" : "\"") + std::string(argv[i]) + "\"";
    tarvo::test::TProgramUnderTest program(commandLine);
    if (!program.started()) {
        std::printf("could not start %s\n", commandLine.c_str());
        return 1;
    }
    const tarvo::TKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, program.processId()));
    TWizardDriver wizard(program.processId());
    std::string lastPage;
    bool choicesShown = choicesOf.empty();
    DWORD lastAction = 0;
    int pictures = 0;
    const DWORD start = GetTickCount();
    while (Running(process.get()) && GetTickCount() - start < 300000) {
        if (auto box = program.WaitForBox(300)) {
            std::printf("Message box \"%s\" (%s icon): %s\n", box->caption.c_str(), box->icon.c_str(),
                        box->text.c_str());
            // No where offered, in whatever language the box speaks: it is the last of Yes and No.
            std::string answer = box->buttons.empty() ? "OK" : box->buttons.front();
            if (box->icon == "question" && box->buttons.size() == 2) answer = box->buttons.back();
            std::printf("    answered %s\n", answer.c_str());
            program.Press(answer);
            continue;
        }
        if (!wizard.WaitForWizard(300)) continue;
        if (PageSignature(wizard) == lastPage) {
            // The same page a while after the last step (a licence just accepted): the next step.
            if (GetTickCount() - lastAction > 1500 && TakeTheDefault(wizard)) lastAction = GetTickCount();
            Sleep(200);
            continue;
        }
        Sleep(300);  // let the page finish painting; a quick page may have gone by then
        const std::string page = PageSignature(wizard);
        const std::string name = FileNameFor(++pictures, page);
        if (SaveWindowPicture(wizard.Window(), folder + "\\" + name)) std::printf("Page picture %s\n", name.c_str());
        std::printf("Wizard page: %s\n", page.c_str());
        if (wizard.Visible(tarvo::idPnlFileGroups) && !choicesShown) {
            ShowTheFeatureChoices(wizard, choicesOf, folder, FileNameFor(++pictures, page, "-choices"));
            choicesShown = true;
        }
        lastPage = page;
        TakeTheDefault(wizard);
        lastAction = GetTickCount();
    }
    std::printf("exit code %ld\n", program.WaitForExit(60000));
    return 0;
}
