// The HotSync users, the users of this run and their expansion cards.
#include "palm/HotSyncUsers.h"

#include <algorithm>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "palm/PalmBinding.h"
#include "settings/FileSettings.h"

namespace tarvo {
namespace {

// The two-call protocol of Palm Desktop's name functions: the first call tells
// the length needed, the second fills the buffer.
template <typename Call>
std::string ReadPalmName(Call call) {
    char buffer[palm::kNameBufferSize + 1] = {};
    int32_t size = 1;
    call(buffer, &size);
    call(buffer, &size);
    buffer[palm::kNameBufferSize] = '\0';
    return buffer;
}

}  // namespace

void TInstallerUser::InitFileChoices(const std::vector<std::unique_ptr<TPalmInstallerFile>>& files) {
    FileTargets.assign(files.size(), kNotTargeted);
    CardChoices.assign(files.size(), kHandheldChoice);
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i]->fileGroup == 0) FileTargets[i] = kTargeted;
    }
}

bool TInstallerUser::IsFileTargeted(size_t fileIndex) const {
    return fileIndex < FileTargets.size() && FileTargets[fileIndex] != kNotTargeted;
}

std::vector<THotSyncUser> TPalmBinding::LoadHotSyncUsers() {
    std::vector<THotSyncUser> users;
    const int32_t count = Functions.PltGetUserCount();
    for (int32_t i = 0; i < count; ++i) users.emplace_back(i, GetHotSyncUserName(i));
    return users;
}

std::string TPalmBinding::GetHotSyncUserName(int32_t userIndex) {
    return ReadPalmName([&](char* buffer, int32_t* size) { Functions.PltGetUser(userIndex, buffer, size); });
}

uint32_t TPalmBinding::PalmUserId(int32_t userIndex) {
    uint32_t userId = 0;
    Functions.UmGetUserID(userIndex, &userId);
    return userId;
}

// The user's slots that are offered for installation, last slot of Palm
// Desktop's list first, as ListCardSlots names them.
std::vector<uint32_t> TPalmBinding::OfferedCardSlots(int32_t userIndex) {
    std::vector<uint32_t> offered;
    if (!CardsAvailable) return offered;
    const uint32_t userId = PalmUserId(userIndex);
    uint16_t count = 0;
    Functions.UmSlotGetSlotCount(userId, &count);
    if (count == 0) return offered;
    std::vector<uint32_t> slots(count);
    if (Functions.UmSlotGetInfo(userId, slots.data(), &count) != 0)
        throw EConduitRegistryError("Unable to load slotInfo");
    slots.resize(std::min<size_t>(count, slots.size()));
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        uint32_t mediaType = 0;
        Functions.UmSlotGetMediaType(userId, *slot, &mediaType);
        if (mediaType != palm::kMediaTypeNotOffered) offered.push_back(*slot);
    }
    return offered;
}

// The wizard's popup lists the offered slots in Palm Desktop's order (it puts
// each name of ListCardSlots on top of the previous one), and a card position
// counts from its top: so the card a user picks is the card that gets the file.
uint32_t TPalmBinding::CardSlotAt(int32_t userIndex, int16_t cardPosition) {
    const auto offered = OfferedCardSlots(userIndex);
    if (cardPosition < 0 || static_cast<size_t>(cardPosition) >= offered.size())
        throw EInstallationError("The chosen expansion card is no longer in the handheld");
    return offered[offered.size() - 1 - static_cast<size_t>(cardPosition)];
}

uint16_t TPalmBinding::CountCardSlots(int32_t userIndex) {
    return static_cast<uint16_t>(OfferedCardSlots(userIndex).size());
}

void TPalmBinding::ListCardSlots(int32_t userIndex, std::vector<std::string>& list) {
    list.clear();
    for (uint32_t slot : OfferedCardSlots(userIndex)) list.push_back(SlotDisplayName(userIndex, slot));
}

std::string TPalmBinding::SlotDisplayName(int32_t userIndex, uint32_t slot) {
    if (!CardsAvailable) return {};
    const uint32_t userId = PalmUserId(userIndex);
    return ReadPalmName(
        [&](char* buffer, int32_t* size) { Functions.UmSlotGetDisplayName(userId, slot, buffer, size); });
}

bool TPalmBinding::UserHasCard(int32_t userIndex, const std::string& name) {
    if (!CardsAvailable) return false;
    const std::string wanted = LowerCase(Trim(name));
    for (uint32_t slot : OfferedCardSlots(userIndex)) {
        if (LowerCase(Trim(SlotDisplayName(userIndex, slot))) == wanted) return true;
    }
    return false;
}

bool TPalmBinding::AllUsersHaveCards(const std::vector<TInstallerUser>& users) {
    if (!CardsAvailable) return false;
    for (const auto& user : users) {
        if (CountCardSlots(user.UserIndex) == 0) return false;
    }
    return true;
}

bool TPalmBinding::AllUsersHaveCardNamed(const std::vector<TInstallerUser>& users, const std::string& name) {
    if (!CardsAvailable) return false;
    for (const auto& user : users) {
        if (!UserHasCard(user.UserIndex, name) && CountCardSlots(user.UserIndex) != 0) return false;
    }
    return true;
}

}  // namespace tarvo
