// The checks before Next leaves a page, and what they store in the plan.
#include <windows.h>

#include "base/TextUtils.h"
#include "base/DiskSpace.h"
#include "base/FilePaths.h"
#include "base/FileSizeText.h"
#include "engine/TarvoTypes.h"
#include "wizard/FolderCheck.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

// True lets the page be left. Pages with nothing to check pass at once, and a page type without a
// case here, such as wpProgress or wpFinal, gives false.
bool TfrmInstallationWizard::ValidatePage() {
    auto& engine = Engine();
    engine.Log.WriteLog("Validating Current Page");
    switch (PageType) {
        case TWizardPage::wpIntro:
        case TWizardPage::wpPostInstallMessage:
        case TWizardPage::wpSummary:
            return true;
        case TWizardPage::wpPreInstallMessage:
            engine.Log.WriteLog("Validating preInstall Message");
            // Without the licence panel on show no answer is needed; with it, rdoAccept must be
            // checked.
            return !pnlLicenseAgreement.Visible || rdoAccept.Checked;
        case TWizardPage::wpDirectory: {
            engine.Log.WriteLog("Validating Directory Selection");
            // The plan takes the folder before the check and keeps it even when the check refuses
            // it.
            Plan.InstallDirectory = SystemText(lblInstallationDirectory.Caption);
            return ValidateDirectory(Plan.InstallDirectory);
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
    // An empty problem means the folder is accepted. Room on the drive is looked at only when the
    // folder itself is in order, so one reason shows at a time.
    std::string problem;
    if (const auto found = InstallFolderProblem(folder)) {
        problem = found->Argument.empty() ? Tr(found->Id) : Tr(found->Id, {ScreenText(found->Argument)});
    } else if (const auto free = FreeBytesForFolder(folder); !HasRoomFor(DirectoryPageBytes(), free)) {
        // Reading *free here relies on HasRoomFor answering true when the free space is unknown.
        problem = Tr(TTextId::DriveTooSmall,
                     {ScreenText(ExtractFileDrive(folder)), FormatByteCount(static_cast<int64_t>(*free)),
                      FormatByteCount(DirectoryPageBytes())});
    }
    // Set on success too, so the reason from an earlier try disappears.
    lblDirectoryProblem.Caption = problem;
    lblDirectoryProblem.Visible = !problem.empty();
    return problem.empty();
}

bool TfrmInstallationWizard::ValidateUsers() {
    auto& engine = Engine();
    const auto& hotSyncUsers = engine.Users.HotSyncUsers;
    // The list is built anew each time, with fresh file choices, so choices stored for an earlier
    // selection are dropped.
    Plan.InstallerUsers.clear();
    for (size_t i = 0; i < clbUserName.Items.size() && i < hotSyncUsers.size(); ++i) {
        // Row i stands for HotSyncUsers[i], so both lists must keep the same order: ticks on rows
        // 0 and 2 store the users at 0 and 2. A row without an entry in Checked counts as
        // unticked.
        if (i >= clbUserName.Checked.size() || !clbUserName.Checked[i]) continue;
        Plan.InstallerUsers.emplace_back(hotSyncUsers[i].UserIndex, hotSyncUsers[i].UserName);
        Plan.InstallerUsers.back().InitFileChoices(engine.Settings.InstallerFiles);
    }
    if (!Plan.InstallerUsers.empty()) return true;
    // While the Palm user directory is in use, an empty selection is refused outright; otherwise a
    // Yes to the question goes on with no users in the plan.
    if (PalmUserDirectoryInUse()) return false;
    return engine.UI.Show(TTextId::NoUsersSelected) == IDYES;
}

bool TfrmInstallationWizard::ValidateShortcutFolder() {
    auto& engine = Engine();
    // A character the system's code page lacks arrives as '?', which is refused too.
    const std::string folder = SystemText(edtShortcutDirectory.Caption);
    if (ShortcutFolderRefused(folder)) {
        engine.UI.Show(TTextId::ShortcutPathInvalid);
        return false;
    }
    // Stored only once accepted, so a refused folder leaves the plan's earlier one in place.
    Plan.ShortcutFolder = folder;
    return true;
}

}  // namespace tarvo
