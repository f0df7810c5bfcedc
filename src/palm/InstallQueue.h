// Palm Desktop's folders for the users: their data directories, and the queues
// in them that HotSync empties onto the handheld or its cards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "palm/PalmBinding.h"

namespace tarvo {

// UmGetRootDirectory, and UmGetUserDirectory of one user, as Palm Desktop answers them.
std::string UserDataRootDirectory(const palm::TPalmDesktopFunctions& functions);
std::string UserDataSubdirectory(const palm::TPalmDesktopFunctions& functions, uint32_t userId);

// Where a file queued for the user waits for the next HotSync: "Install" in the
// user's data directory for the handheld, "Card<slot>" for a card slot. Empty
// without the user-data functions.
std::string QueuedFilePath(TPalmBinding& palm, int32_t userIndex, std::optional<uint32_t> slot,
                           const std::string& fileName);

}  // namespace tarvo
