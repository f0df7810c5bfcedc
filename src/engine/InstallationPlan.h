// The run's choices as one value, made in full before anything changes: by the
// wizard's pages, or by the silent or the unattended defaults. The sequence
// carries it out and nothing changes it on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "palm/HotSyncUsers.h"

namespace tarvo {

class TPalmInstallerFile;
class TSettingsModel;

struct TInstallationPlan {
    std::string InstallDirectory;
    std::string ShortcutFolder;  // below the Start menu's programs folder
    // The users this run installs for, each with what every file becomes for
    // them (FileTargets) and the card it goes to (CardChoices).
    std::vector<TInstallerUser> InstallerUsers;

    bool IsInstallerUser(int32_t userIndex) const;
    // Files without a group always; others when some installer user chose them.
    bool IsFileWanted(size_t fileIndex, const std::vector<std::unique_ptr<TPalmInstallerFile>>& files) const;
};

// The settings' own folders, and every HotSync user with each file's default
// choices: what a run without pages installs.
TInstallationPlan DefaultPlan(const TSettingsModel& settings, const std::vector<THotSyncUser>& hotSyncUsers);

// What the sequence does with one installation file.
enum class TFileFate : uint8_t {
    NotInstalled,       // run only, or in a group nobody chose
    Desktop,            // placed once, on the desktop
    SameNameAsEarlier,  // a desktop file of a name placed already by an earlier entry
    Handheld,           // queued for each of the users named
};

struct TPlannedFile {
    size_t FileIndex = 0;
    TFileFate Fate = TFileFate::NotInstalled;
    std::vector<size_t> Users;  // Handheld: positions in the plan's InstallerUsers
};

// Every installation file in the settings' order with what the plan makes of it.
std::vector<TPlannedFile> PlannedFiles(const TSettingsModel& settings, const TInstallationPlan& plan);

// The card a handheld file goes to for a user: kHandheldChoice for the
// handheld's own queue, also when the user's choices do not reach the file.
int16_t PlannedCard(const TInstallerUser& user, size_t fileIndex);

}  // namespace tarvo
