// Which page Next and Back lead to.
#include "engine/TarvoTypes.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

TWizardPage TfrmInstallationWizard::NextPage() {
    auto& engine = Engine();
    const auto& settings = engine.Settings;
    TWizardPage from = PageType;
    // Each "else as from" of the page order continues with the next row.
    for (;;) {
        switch (from) {
            case TWizardPage::wpIntro:
                if (!settings.preInstallationMessage.fileName.empty()) return TWizardPage::wpPreInstallMessage;
                from = TWizardPage::wpPreInstallMessage;
                break;
            case TWizardPage::wpPreInstallMessage:
                if (settings.silentMode) {
                    if (settings.showUserSelection) return TWizardPage::wpUsers;
                    BuildAllUsers();
                    Hide();
                    return TWizardPage::wpProgress;
                }
                if (!Plan.InstallDirectory.empty() && settings.allowUserPathSelection) return TWizardPage::wpDirectory;
                from = TWizardPage::wpDirectory;
                break;
            case TWizardPage::wpDirectory:
                if (settings.allowUserShortcutPathPrompt) return TWizardPage::wpShortcutFolder;
                from = TWizardPage::wpShortcutFolder;
                break;
            case TWizardPage::wpShortcutFolder:
                if (HandheldFilesPresent() || PalmUserDirectoryInUse()) {
                    if (PalmUserCount() > 1) return TWizardPage::wpUsers;
                    engine.Log.WriteLog("one user");
                    // The run refuses such a product before the wizard shows; this keeps the page logic whole.
                    if (engine.Users.HotSyncUsers.empty()) throw EInstallationError(kNoHotSyncUser);
                    MakeSingleInstallerUser(engine.Users.HotSyncUsers.front().UserIndex,
                                            engine.Users.HotSyncUsers.front().UserName);
                } else {
                    engine.Log.WriteLog("no palm files, creating default user");
                    MakeSingleInstallerUser(kDefaultUserIndex, kDefaultUserName);
                }
                from = TWizardPage::wpUsers;
                break;
            case TWizardPage::wpUsers:
                if (settings.silentMode) {
                    Hide();
                    return TWizardPage::wpProgress;
                }
                // Without installer users the feature page has nobody to choose for.
                if (settings.FileGroups.empty() || Plan.InstallerUsers.empty()) return PageBeforeInstalling();
                return TWizardPage::wpFeatures;
            case TWizardPage::wpFeatures:
                return PageBeforeInstalling();
            case TWizardPage::wpSummary:
                return TWizardPage::wpProgress;
            case TWizardPage::wpProgress:
                if (!settings.postInstallationMessage.fileName.empty()) return TWizardPage::wpPostInstallMessage;
                from = TWizardPage::wpPostInstallMessage;
                break;
            case TWizardPage::wpPostInstallMessage:
                return settings.silentMode ? TWizardPage::wpClose : TWizardPage::wpFinal;
            default:
                return TWizardPage::wpFinal;
        }
    }
}

TWizardPage TfrmInstallationWizard::PreviousPage() {
    const auto& settings = Engine().Settings;
    TWizardPage from = PageType;
    // Each "else as from" continues with the row of the page named.
    for (;;) {
        switch (from) {
            case TWizardPage::wpPreInstallMessage:
                return TWizardPage::wpIntro;
            case TWizardPage::wpDirectory:
                return settings.preInstallationMessage.fileName.empty() ? TWizardPage::wpIntro
                                                                        : TWizardPage::wpPreInstallMessage;
            case TWizardPage::wpFeatures:
                if (HandheldFilesPresent() && PalmUserCount() > 1) return TWizardPage::wpUsers;
                from = TWizardPage::wpUsers;
                break;
            case TWizardPage::wpSummary:
                // Back where Next came from: the feature page, else the user page when it showed.
                if (!settings.FileGroups.empty() && !Plan.InstallerUsers.empty()) return TWizardPage::wpFeatures;
                if ((HandheldFilesPresent() || PalmUserDirectoryInUse()) && PalmUserCount() > 1)
                    return TWizardPage::wpUsers;
                from = TWizardPage::wpUsers;
                break;
            case TWizardPage::wpUsers:
                if (settings.allowUserShortcutPathPrompt) return TWizardPage::wpShortcutFolder;
                from = TWizardPage::wpShortcutFolder;
                break;
            case TWizardPage::wpShortcutFolder:
                if (!Plan.InstallDirectory.empty() && settings.allowUserPathSelection) return TWizardPage::wpDirectory;
                from = TWizardPage::wpDirectory;
                break;
            default:
                // Back is disabled on every other page.
                return PageType;
        }
    }
}

TWizardPage TfrmInstallationWizard::PageBeforeInstalling() const {
    return Installer->Settings.showSummaryPage ? TWizardPage::wpSummary : TWizardPage::wpProgress;
}

}  // namespace tarvo
