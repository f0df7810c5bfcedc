// Reading and writing the stand-in's state in the registry. Shared by the
// libraries, hotsync.exe and the set-up.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::standin {

struct TSlot {
    uint32_t SlotRef = 0;
    uint32_t MediaType = 0;
    std::string DisplayName;
    bool Offered() const;
};

struct TUser {
    int32_t Index = -1;
    std::string Name;
    uint32_t Id = 0;
    std::string Directory;     // relative to the root directory
    std::vector<TSlot> Slots;  // in the order UmSlotGetInfo reports them
    bool SlotInfoFails = false;
};

// Registry values below HKEY_CURRENT_USER; a missing value reads as empty or 0.
std::string ReadStringValue(const std::string& key, const char* name);
uint32_t ReadDwordValue(const std::string& key, const char* name);
std::vector<std::string> ReadMultiStringValue(const std::string& key, const char* name);
void WriteStringValue(const std::string& key, const char* name, const std::string& value);
void WriteDwordValue(const std::string& key, const char* name, uint32_t value);
void WriteMultiStringValue(const std::string& key, const char* name, const std::vector<std::string>& values);
void CreateRegistryKey(const std::string& key);
// Names of the subkeys of a key, in the registry's order.
std::vector<std::string> SubkeyNames(const std::string& key);

// The directory of hotsync.exe, without a trailing delimiter: the registered one,
// else the directory of the module this code is linked into.
std::string HotSyncDirectory();
std::string RootDirectory();
std::string JournalPath();
// Whether the set-up asked this function to refuse.
bool IsFailing(const std::string& function);

std::vector<TUser> ReadUsers();
void WriteUsers(const std::vector<TUser>& users);
std::optional<TUser> FindUserByIndex(int32_t index);
std::optional<TUser> FindUserById(uint32_t id);
std::optional<TUser> FindUserByName(const std::string& name);

// A slot value is a slot reference of the user or, failing that, a count n
// naming the user's n-th offered slot (from 0, in the order of the references).
std::optional<TSlot> ResolveSlot(const TUser& user, uint32_t value);

std::string UserDataDirectory(const TUser& user);
std::string InstallQueueDirectory(const TUser& user);
std::string CardQueueDirectory(const TUser& user, const TSlot& slot);

}  // namespace tarvo::standin
