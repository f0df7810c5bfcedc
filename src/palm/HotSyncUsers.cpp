// The HotSync users, the users of this run and their expansion cards.
#include "palm/HotSyncUsers.h"

#include "engine/TarvoTypes.h"
#include "engine/TextUtils.h"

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

void TPalmInstaller::LoadHotSyncUsers() {
    const int32_t count = Palm.Functions.PltGetUserCount();
    for (int32_t i = 0; i < count; ++i) HotSyncUsers.emplace_back(i, GetHotSyncUserName(i));
}

std::string TPalmInstaller::GetHotSyncUserName(int32_t userIndex) {
    return ReadPalmName([&](char* buffer, int32_t* size) { Palm.Functions.PltGetUser(userIndex, buffer, size); });
}

uint32_t TPalmInstaller::PalmUserId(int32_t userIndex) {
    uint32_t userId = 0;
    Palm.Functions.UmGetUserID(userIndex, &userId);
    return userId;
}

// The user's slots that are offered for installation, last slot of Palm
// Desktop's list first. A card position (the popup's order, CardChoices) is an
// index into this list, so the card a user picks is the card that gets the file.
std::vector<uint32_t> TPalmInstaller::OfferedCardSlots(int32_t userIndex) {
    std::vector<uint32_t> offered;
    if (!Palm.CardsAvailable) return offered;
    const uint32_t userId = PalmUserId(userIndex);
    uint16_t count = 0;
    Palm.Functions.UmSlotGetSlotCount(userId, &count);
    if (count == 0) return offered;
    std::vector<uint32_t> slots(count);
    if (Palm.Functions.UmSlotGetInfo(userId, slots.data(), &count) != 0)
        throw EConduitRegistryError("Unable to load slotInfo");
    slots.resize(std::min<size_t>(count, slots.size()));
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        uint32_t mediaType = 0;
        Palm.Functions.UmSlotGetMediaType(userId, *slot, &mediaType);
        if (mediaType != palm::kMediaTypeNotOffered) offered.push_back(*slot);
    }
    return offered;
}

uint32_t TPalmInstaller::CardSlotAt(int32_t userIndex, int16_t cardPosition) {
    const auto offered = OfferedCardSlots(userIndex);
    if (cardPosition < 0 || static_cast<size_t>(cardPosition) >= offered.size())
        throw EInstallationError("The chosen expansion card is no longer in the handheld");
    return offered[static_cast<size_t>(cardPosition)];
}

uint16_t TPalmInstaller::CountCardSlots(int32_t userIndex) {
    return static_cast<uint16_t>(OfferedCardSlots(userIndex).size());
}

void TPalmInstaller::ListCardSlots(int32_t userIndex, std::vector<std::string>& list) {
    list.clear();
    for (uint32_t slot : OfferedCardSlots(userIndex)) list.push_back(SlotDisplayName(userIndex, slot));
}

std::string TPalmInstaller::SlotDisplayName(int32_t userIndex, uint32_t slot) {
    if (!Palm.CardsAvailable) return {};
    const uint32_t userId = PalmUserId(userIndex);
    return ReadPalmName(
        [&](char* buffer, int32_t* size) { Palm.Functions.UmSlotGetDisplayName(userId, slot, buffer, size); });
}

bool TPalmInstaller::UserHasCard(int32_t userIndex, const std::string& name) {
    if (!Palm.CardsAvailable) return false;
    const std::string wanted = LowerCase(Trim(name));
    for (uint32_t slot : OfferedCardSlots(userIndex)) {
        if (LowerCase(Trim(SlotDisplayName(userIndex, slot))) == wanted) return true;
    }
    return false;
}

bool TPalmInstaller::AllUsersHaveCards() {
    if (!Palm.CardsAvailable) return false;
    for (const auto& user : InstallerUsers) {
        if (CountCardSlots(user.UserIndex) == 0) return false;
    }
    return true;
}

bool TPalmInstaller::AllUsersHaveCardNamed(const std::string& name) {
    if (!Palm.CardsAvailable) return false;
    for (const auto& user : InstallerUsers) {
        if (!UserHasCard(user.UserIndex, name) && CountCardSlots(user.UserIndex) != 0) return false;
    }
    return true;
}

bool TPalmInstaller::IsInstallerUser(int32_t userIndex) const {
    for (const auto& user : InstallerUsers) {
        if (user.UserIndex == userIndex) return true;
    }
    return false;
}

int TPalmInstaller::CountFilesInGroup(int16_t groupId) const {
    int count = 0;
    for (const auto& file : Settings.InstallerFiles) {
        if (file->fileGroup == groupId) ++count;
    }
    return count;
}

bool TPalmInstaller::IsFileWanted(size_t fileIndex) const {
    if (fileIndex >= Settings.InstallerFiles.size()) return false;
    if (Settings.InstallerFiles[fileIndex]->fileGroup == 0) return true;
    for (const auto& user : InstallerUsers) {
        // Choices that do not reach the file count as not chosen.
        if (fileIndex < user.FileTargets.size() && user.FileTargets[fileIndex] >= 1) return true;
    }
    return false;
}

}  // namespace tarvo
