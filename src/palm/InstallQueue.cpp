/*
 * Asks Palm Desktop for its data root and a user's directory, and builds from them the path at
 * which a queued file waits. Both directory functions call through the bound pointers without a
 * check, so they may be used only while UserDataAvailable holds.
 */
#include "palm/InstallQueue.h"

#include "base/TextUtils.h"

namespace tarvo {

std::string UserDataRootDirectory(const palm::TPalmDesktopFunctions& functions) {
    // The buffer is zeroed and one byte longer than the size passed on, so the text stays
    // terminated when all of that size is filled, and is empty when nothing is written.
    char buffer[palm::kPathBufferSize + 1] = {};
    int16_t size = palm::kPathBufferSize;
    functions.UmGetRootDirectory(buffer, &size);
    return buffer;
}

std::string UserDataSubdirectory(const palm::TPalmDesktopFunctions& functions, uint32_t userId) {
    char buffer[palm::kPathBufferSize + 1] = {};
    int16_t size = palm::kPathBufferSize;
    functions.UmGetUserDirectory(userId, buffer, &size);
    return buffer;
}

std::string QueuedFilePath(TPalmBinding& palm, int32_t userIndex, std::optional<uint32_t> slot,
                           const std::string& fileName) {
    if (!palm.UserDataAvailable) return {};
    const std::string root = UserDataRootDirectory(palm.Functions);
    const std::string user = UserDataSubdirectory(palm.Functions, palm.PalmUserId(userIndex));
    if (root.empty() || user.empty()) return {};
    // Slot 3 gives "Card3" below the user's directory. Slot 0 is a card too, giving "Card0"; only
    // an absent slot means the handheld.
    const std::string queue = slot ? "Card" + std::to_string(*slot) : std::string("Install");
    return JoinPath(JoinPath(JoinPath(root, user), queue), fileName);
}

}  // namespace tarvo
