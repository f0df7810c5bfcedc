/*
 * Adds up the bytes that a set of users and their file targets will take, and builds the targets a
 * user starts with. Files, byte counts and targets are matched by position alone, so all three
 * must keep the order of InstallerFiles.
 */
#include "wizard/InstallationSpace.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/TextUtils.h"
#include "palm/HotSyncUsers.h"
#include "settings/SettingsModel.h"

namespace tarvo {
namespace {

bool Gets(const TInstallerUser& user, size_t index, const TPalmInstallerFile& file) {
    return file.fileGroup == 0 || user.IsFileTargeted(index);
}

}  // namespace

int64_t SpaceNeeded(const std::vector<std::unique_ptr<TPalmInstallerFile>>& files, const std::vector<int64_t>& bytes,
                    const std::vector<TInstallerUser>& users) {
    int64_t total = 0;
    std::set<std::string> desktopNames;
    for (size_t i = 0; i < files.size() && i < bytes.size(); ++i) {
        const TPalmInstallerFile& file = *files[i];
        if (file.IsRunOnly()) continue;
        const auto receivers =
            std::count_if(users.begin(), users.end(), [&](const TInstallerUser& user) { return Gets(user, i, file); });
        if (file.IsHandheldFile()) {
            // A file of 1000 bytes with three receivers adds 3000, and with none it adds 0.
            total += bytes[i] * receivers;
        } else if ((file.fileGroup == 0 || receivers > 0) && desktopNames.insert(LowerCase(file.fileName)).second) {
            total += bytes[i];
        }
    }
    return total;
}

std::vector<int16_t> DefaultFileTargets(const TSettingsModel& settings) {
    std::vector<int16_t> targets;
    for (const auto& file : settings.InstallerFiles) {
        const auto group = std::find_if(settings.FileGroups.begin(), settings.FileGroups.end(),
                                        [&](const auto& g) { return g->id == file->fileGroup; });
        // A file whose group is not in the list depends on its own default alone.
        const bool groupChosen = group == settings.FileGroups.end() || (*group)->installByDefault;
        const bool chosen = file->fileGroup == 0 || (groupChosen && file->installByDefault);
        targets.push_back(chosen ? kTargeted : kNotTargeted);
    }
    return targets;
}

}  // namespace tarvo
