// The Palm Desktop libraries as bound for one run, with their optional feature
// sets, and the questions the run asks them about users and cards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/WinHandles.h"
#include "palm/HotSyncUsers.h"
#include "palm/PalmDesktopApi.h"

namespace tarvo {

struct TPalmBinding {
    TLibraryHandle ConduitManager;  // CondMgr.dll
    TLibraryHandle InstallAide;     // InstAide.dll
    TLibraryHandle UserData;        // UserData.dll
    TLibraryHandle HotSyncApi;      // hsAPI.dll, once HotSync was restarted through it
    palm::TPalmDesktopFunctions Functions;
    std::string HotSyncDirectory;  // ends with a path delimiter once known
    bool UserDataAvailable = false;
    bool CardsAvailable = false;
    bool NotifiersAvailable = false;

    // Users.
    std::vector<THotSyncUser> LoadHotSyncUsers();
    std::string GetHotSyncUserName(int32_t userIndex);
    uint32_t PalmUserId(int32_t userIndex);

    // Cards. The offered slots come last of Palm Desktop's list first; a card
    // position (CardChoices, the wizard's popup from its top) counts them in
    // Palm Desktop's own order.
    std::vector<uint32_t> OfferedCardSlots(int32_t userIndex);
    uint32_t CardSlotAt(int32_t userIndex, int16_t cardPosition);
    uint16_t CountCardSlots(int32_t userIndex);
    void ListCardSlots(int32_t userIndex, std::vector<std::string>& list);
    std::string SlotDisplayName(int32_t userIndex, uint32_t slot);
    bool UserHasCard(int32_t userIndex, const std::string& name);
    bool AllUsersHaveCards(const std::vector<TInstallerUser>& users);
    bool AllUsersHaveCardNamed(const std::vector<TInstallerUser>& users, const std::string& name);
};

}  // namespace tarvo
