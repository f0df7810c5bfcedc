// The checks before Next leaves a page, and what they store in the engine.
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
        case TWizardPage::wpSummary:
            return true;
        case TWizardPage::wpPreInstallMessage:
            engine.Log.WriteLog("Validating preInstall Message");
            return !pnlLicenseAgreement.Visible || rdoAccept.Checked;
        case TWizardPage::wpDirectory: {
            engine.Log.WriteLog("Validating Directory Selection");
            engine.InstallDirectory = SystemText(lblInstallationDirectory.Caption);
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
    std::string problem;
    if (const auto form = FolderFormProblem(folder)) {
        problem = Tr(*form);
    } else if (const std::string drive = ExtractFileDrive(folder); !DirectoryExists(drive + "\\")) {
        problem = Tr(TTextId::DriveNotReachable, {ScreenText(drive)});
    } else if (const std::string file = FileInTheWayOf(folder); !file.empty()) {
        problem = Tr(TTextId::FolderBlockedByFile, {ScreenText(file)});
    } else if (const auto free = FreeBytesForFolder(folder); !HasRoomFor(DirectoryPageBytes(), free)) {
        problem = Tr(TTextId::DriveTooSmall, {ScreenText(drive), FormatByteCount(static_cast<int64_t>(*free)),
                                              FormatByteCount(DirectoryPageBytes())});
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
    return engine.UI.Show(TTextId::NoUsersSelected) == IDYES;
}

bool TfrmInstallationWizard::ValidateShortcutFolder() {
    auto& engine = Engine();
    // A character the system's code page lacks arrives as '?', which is refused too.
    const std::string folder = SystemText(edtShortcutDirectory.Caption);
    if (folder.find_first_of(kRefusedShortcutChars) != std::string::npos) {
        engine.UI.Show(TTextId::ShortcutPathInvalid);
        return false;
    }
    engine.ShortcutFolder = folder;
    return true;
}

}  // namespace tarvo
