// The disk space an installation of the wizard's choices takes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvo {

class TPalmInstallerFile;
class TInstallerUser;
struct TSettingsModel;

// The bytes of each of the product's files, in the order of InstallerFiles
// (0 for a file that is missing), and what the choices make of them: as the
// installation goes, a handheld file once for each user who gets it, a desktop
// file once by its name, a file that is only run afterwards never.
int64_t SpaceNeeded(const std::vector<std::unique_ptr<TPalmInstallerFile>>& files, const std::vector<int64_t>& bytes,
                    const std::vector<TInstallerUser>& users);

// The file targets of a user who keeps what the vendor chose.
std::vector<int16_t> DefaultFileTargets(const TSettingsModel& settings);

}  // namespace tarvo
