// InstAide.dll: the install aide. Users and the install queues.
#include <windows.h>

#include <cstdint>

#include "Journal.h"
#include "PalmCore.h"
#include "StandInLayout.h"
#include "StandInState.h"
#include "TextBuffers.h"

using namespace tarvo::standin;

extern "C" {

int32_t WINAPI PltGetUserCount() {
    // Reads the users anew on each call, so the count follows the current state.
    return TJournalLine("PltGetUserCount").Answer([] { return static_cast<int32_t>(ReadUsers().size()); });
}

int32_t WINAPI PltGetUser(int32_t userIndex, char* name, int32_t* size) {
    return TJournalLine("PltGetUser").Signed(userIndex).Out().InOut(size).Answer([&] {
        const auto user = FindUserByIndex(userIndex);
        // An index without a user leaves both the name buffer and the size untouched.
        return user ? FillText(user->Name, name, size) : kErrUnknownUser;
    });
}

int32_t WINAPI PltInstallFile(const char* userName, const char* filePath) {
    return TJournalLine("PltInstallFile").Text(userName).Text(filePath).Answer([&] {
        // A null name is caught before the search and is answered like a name nobody has.
        const auto user = userName ? FindUserByName(userName) : std::nullopt;
        if (!user) return kErrUnknownUser;
        return PcQueueFile(InstallQueueDirectory(*user).c_str(), filePath);
    });
}

int32_t WINAPI PlmSlotInstallFile(uint32_t userId, int32_t slot, const char* filePath) {
    return TJournalLine("PlmSlotInstallFile").Unsigned(userId).Signed(slot).Text(filePath).Answer([&] {
        const auto user = FindUserById(userId);
        if (!user) return kErrUnknownUser;
        // The slot arrives signed but is resolved unsigned; without this check -1 would be looked
        // up as 4294967295.
        const auto resolved = slot < 0 ? std::nullopt : ResolveSlot(*user, static_cast<uint32_t>(slot));
        // A slot that exists but is not offered is refused with the same code as one that does not
        // exist.
        if (!resolved || !resolved->Offered()) return kErrUnknownSlot;
        return PcQueueFile(CardQueueDirectory(*user, *resolved).c_str(), filePath);
    });
}

}  // extern "C"
