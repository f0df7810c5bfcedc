// The HotSync users known to Palm Desktop and the users this run installs for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvo {

class TPalmInstallerFile;

class THotSyncUser {
public:
    THotSyncUser(int32_t userIndex, std::string userName) : UserIndex(userIndex), UserName(std::move(userName)) {}
    virtual ~THotSyncUser() = default;

    int32_t UserIndex;
    std::string UserName;
};

// Stands for "no HotSync user at all"; never handed to Palm Desktop.
constexpr int32_t kDefaultUserIndex = -1;
inline const char* const kDefaultUserName = "vlnoPalmDefault";
// A product with handheld files cannot go to a Palm Desktop without users.
inline const char* const kNoHotSyncUser =
    "No HotSync user was found.  Synchronize your handheld once, then run this installation again.";

constexpr int16_t kNotTargeted = -1;
constexpr int16_t kTargeted = 1;
constexpr int16_t kHandheldChoice = -1;

class TInstallerUser : public THotSyncUser {
public:
    using THotSyncUser::THotSyncUser;

    void InitFileChoices(const std::vector<std::unique_ptr<TPalmInstallerFile>>& files);
    bool IsFileTargeted(size_t fileIndex) const;

    std::vector<int16_t> FileTargets;  // -1 not installed, 1 installed
    std::vector<int16_t> CardChoices;  // -1 the handheld's install queue, else a card
};

// The users Palm Desktop knows; those this run installs for are the plan's.
struct TUserLists {
    std::vector<THotSyncUser> HotSyncUsers;
};

}  // namespace tarvo
