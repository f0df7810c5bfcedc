#include "engine/InstallationPlan.h"

#include <set>

#include "base/TextUtils.h"
#include "settings/SettingsModel.h"

namespace tarvo {
namespace {

struct TLessIgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const { return UpperCase(a) < UpperCase(b); }
};

}  // namespace

bool TInstallationPlan::IsInstallerUser(int32_t userIndex) const {
    for (const auto& user : InstallerUsers) {
        if (user.UserIndex == userIndex) return true;
    }
    return false;
}

bool TInstallationPlan::IsFileWanted(size_t fileIndex,
                                     const std::vector<std::unique_ptr<TPalmInstallerFile>>& files) const {
    if (fileIndex >= files.size()) return false;
    if (files[fileIndex]->fileGroup == 0) return true;
    for (const auto& user : InstallerUsers) {
        // Choices that do not reach the file count as not chosen.
        if (fileIndex < user.FileTargets.size() && user.FileTargets[fileIndex] >= 1) return true;
    }
    return false;
}

TInstallationPlan DefaultPlan(const TSettingsModel& settings, const std::vector<THotSyncUser>& hotSyncUsers) {
    TInstallationPlan plan;
    plan.InstallDirectory = settings.installationPathAtLoad;
    plan.ShortcutFolder = settings.defaultShortCutPath;
    for (const auto& user : hotSyncUsers) {
        plan.InstallerUsers.emplace_back(user.UserIndex, user.UserName);
        plan.InstallerUsers.back().InitFileChoices(settings.InstallerFiles);
    }
    return plan;
}

// A handheld file goes to every user who has it; a desktop file once, and a
// second entry of the same desktop file name is not installed again.
std::vector<TPlannedFile> PlannedFiles(const TSettingsModel& settings, const TInstallationPlan& plan) {
    const auto& files = settings.InstallerFiles;
    std::set<std::string, TLessIgnoringCase> desktopNames;
    std::vector<TPlannedFile> planned;
    for (size_t i = 0; i < files.size(); ++i) {
        const TPalmInstallerFile& file = *files[i];
        TPlannedFile entry{i, TFileFate::NotInstalled, {}};
        const bool runOnly = file.executeAfterInstallation && file.postInstall.doNotInstall;
        const bool unwanted = file.fileGroup != 0 && !plan.IsFileWanted(i, files);
        if (runOnly || unwanted) {
            entry.Fate = TFileFate::NotInstalled;
        } else if (file.IsHandheldFile()) {
            entry.Fate = TFileFate::Handheld;
            for (size_t k = 0; k < plan.InstallerUsers.size(); ++k) {
                if (file.fileGroup == 0 || plan.InstallerUsers[k].IsFileTargeted(i)) entry.Users.push_back(k);
            }
        } else {
            entry.Fate = desktopNames.insert(file.fileName).second ? TFileFate::Desktop : TFileFate::SameNameAsEarlier;
        }
        planned.push_back(std::move(entry));
    }
    return planned;
}

int16_t PlannedCard(const TInstallerUser& user, size_t fileIndex) {
    return fileIndex < user.CardChoices.size() ? user.CardChoices[fileIndex] : kHandheldChoice;
}

}  // namespace tarvo
