// The checks before Next leaves a page, and what they store in the engine.
#include <windows.h>

#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "engine/TarvoTypes.h"
#include "wizard/FolderCheck.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// A folder below the Start menu's: no drive, none of the characters a name refuses.
constexpr char kRefusedShortcutChars[] = "/:*?<>|\"";

}  // namespace

bool TfrmInstallationWizard::ValidatePage() {
    auto& engine = Engine();
    engine.Log.WriteLog("Validating Current Page");
    switch (PageType) {
        case TWizardPage::wpIntro:
        case TWizardPage::wpPostInstallMessage:
            return true;
        case TWizardPage::wpPreInstallMessage:
            engine.Log.WriteLog("Validating preInstall Message");
            return !pnlLicenseAgreement.Visible || rdoAccept.Checked;
        case TWizardPage::wpDirectory: {
            engine.Log.WriteLog("Validating Directory Selection");
            engine.InstallDirectory = lblInstallationDirectory.Caption;
            return ValidateDirectory(engine.InstallDirectory);
        }
        case TWizardPage::wpFeatures:
            engine.Log.WriteLog("Validating FileGroups");
            return ValidateFeatures();
        case TWizardPage::wpUsers:
            engine.Log.WriteLog("Validating User Selection");
            return ValidateUsers();
        case TWizardPage::wpShortcutFolder:
            engine.Log.WriteLog("Validating ShortcutDirectory Selection");
            return ValidateShortcutFolder();
        default:
            return false;
    }
}

// A folder Windows cannot make is refused here, on its page, with the reason.
bool TfrmInstallationWizard::ValidateDirectory(const std::string& folder) {
    std::string problem = FolderFormProblem(folder);
    if (problem.empty()) {
        const std::string drive = ExtractFileDrive(folder);
        if (!DirectoryExists(drive + "\\")) problem = "The drive " + drive + " cannot be reached.";
    }
    lblDirectoryProblem.Caption = problem;
    lblDirectoryProblem.Visible = !problem.empty();
    return problem.empty();
}

bool TfrmInstallationWizard::ValidateUsers() {
    auto& engine = Engine();
    auto& users = engine.Users;
    users.InstallerUsers.clear();
    for (size_t i = 0; i < clbUserName.Items.size() && i < users.HotSyncUsers.size(); ++i) {
        if (i >= clbUserName.Checked.size() || !clbUserName.Checked[i]) continue;
        users.InstallerUsers.emplace_back(users.HotSyncUsers[i].UserIndex, users.HotSyncUsers[i].UserName);
        users.InstallerUsers.back().InitFileChoices(engine.Settings.InstallerFiles);
    }
    if (!users.InstallerUsers.empty()) return true;
    if (PalmUserDirectoryInUse()) return false;
    return engine.UI.ShowMessage(
               "You have not selected any users for installation.\n\rIf you proceed, the Palm software will not "
               "be installed on any devices.\n\rDo you wish to continue?",
               "No Users Selected", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool TfrmInstallationWizard::ValidateShortcutFolder() {
    auto& engine = Engine();
    const std::string& folder = edtShortcutDirectory.Caption;
    if (folder.find_first_of(kRefusedShortcutChars) != std::string::npos) {
        engine.UI.ShowMessage("Your Shorcut Path cannot contain invalid characters (/ : * ? < > | \").",
                              "Shortcut Path not valid", MB_OK | MB_ICONERROR);
        return false;
    }
    engine.ShortcutFolder = folder;
    return true;
}

}  // namespace tarvo
