// UserData.dll: the users' IDs and data directories, and their expansion cards.
#include <windows.h>

#include <cstdint>

#include "Journal.h"
#include "StandInLayout.h"
#include "StandInState.h"
#include "TextBuffers.h"

using namespace tarvo::standin;

extern "C" {

int32_t WINAPI UmGetUserID(int32_t userIndex, uint32_t* userId) {
    return TJournalLine("UmGetUserID").Signed(userIndex).Out().Answer([&] {
        const auto user = FindUserByIndex(userIndex);
        if (!user) return kErrUnknownUser;
        // The index is looked up before the pointer is checked, so an unknown user with a null
        // userId yields kErrUnknownUser, not kErrBadArgument.
        if (!userId) return kErrBadArgument;
        *userId = user->Id;
        return kOk;
    });
}

int32_t WINAPI UmGetRootDirectory(char* directory, int16_t* size) {
    return TJournalLine("UmGetRootDirectory").Out().InOut(size).Answer([&] {
        // FillText changes size even when the text does not fit: a directory of 11 characters with
        // a capacity of 5 leaves an empty string, sets size to 12 and yields kErrBufferTooSmall.
        return FillText(RootDirectory(), directory, size);
    });
}

int32_t WINAPI UmGetUserDirectory(uint32_t userId, char* directory, int16_t* size) {
    return TJournalLine("UmGetUserDirectory").Unsigned(userId).Out().InOut(size).Answer([&] {
        const auto user = FindUserById(userId);
        // An unknown user leaves both directory and size untouched, since FillText is not reached.
        return user ? FillText(user->Directory, directory, size) : kErrUnknownUser;
    });
}

int32_t WINAPI UmSlotGetSlotCount(uint32_t userId, uint16_t* count) {
    return TJournalLine("UmSlotGetSlotCount").Unsigned(userId).Out().Answer([&] {
        const auto user = FindUserById(userId);
        if (!user) return kErrUnknownUser;
        if (!count) return kErrBadArgument;
        *count = static_cast<uint16_t>(user->Slots.size());
        return kOk;
    });
}

int32_t WINAPI UmSlotGetInfo(uint32_t userId, uint32_t* slotRefs, uint16_t* count) {
    return TJournalLine("UmSlotGetInfo").Unsigned(userId).Out().InOut(count).Answer([&] {
        const auto user = FindUserById(userId);
        if (!user) return kErrUnknownUser;
        // A null array passes with a count of 0; unless SlotInfoFails is set, that yields kOk for
        // a user without slots and kErrBufferTooSmall otherwise.
        if (!count || (!slotRefs && *count > 0)) return kErrBadArgument;
        // The failure comes before count is written, so the caller's capacity stays as it was.
        if (user->SlotInfoFails) return kErrFailed;
        uint16_t written = 0;
        while (written < *count && written < user->Slots.size()) {
            slotRefs[written] = user->Slots[written].SlotRef;
            ++written;
        }
        *count = written;
        // Unlike the text calls, count comes back as the number written, not the number needed: 3
        // slots with a capacity of 2 give 2 refs, a count of 2 and kErrBufferTooSmall.
        // UmSlotGetSlotCount gives the full number.
        return written < user->Slots.size() ? kErrBufferTooSmall : kOk;
    });
}

int32_t WINAPI UmSlotGetMediaType(uint32_t userId, uint32_t slotRef, uint32_t* mediaType) {
    return TJournalLine("UmSlotGetMediaType").Unsigned(userId).Unsigned(slotRef).Out().Answer([&] {
        const auto user = FindUserById(userId);
        if (!user) return kErrUnknownUser;
        const auto slot = ResolveSlot(*user, slotRef);
        // An unknown slot is told before a null mediaType is.
        if (!slot) return kErrUnknownSlot;
        if (!mediaType) return kErrBadArgument;
        *mediaType = slot->MediaType;
        return kOk;
    });
}

int32_t WINAPI UmSlotGetDisplayName(uint32_t userId, uint32_t slot, char* name, int32_t* size) {
    return TJournalLine("UmSlotGetDisplayName").Unsigned(userId).Unsigned(slot).Out().InOut(size).Answer([&] {
        const auto user = FindUserById(userId);
        if (!user) return kErrUnknownUser;
        const auto resolved = ResolveSlot(*user, slot);
        return resolved ? FillText(resolved->DisplayName, name, size) : kErrUnknownSlot;
    });
}

}  // extern "C"
