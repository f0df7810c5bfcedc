#include "StandInState.h"

#include "StandInLayout.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo::standin {
namespace {

// Answers an empty key on failure; the callers also use that as the test for whether a key exists.
TRegistryKey OpenKey(const std::string& key) {
    TRegistryKey opened;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, opened.receive()) != ERROR_SUCCESS) opened.reset();
    return opened;
}

// Opens the key if it exists, otherwise creates it together with missing parents.
TRegistryKey CreateKey(const std::string& key) {
    TRegistryKey created;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, created.receive(),
                        nullptr) != ERROR_SUCCESS)
        created.reset();
    return created;
}

std::string ModuleDirectory() {
    HMODULE self = nullptr;
    // Asking by the address of this function finds the module that contains this code, which in a
    // DLL is the DLL and not the program that loaded it. The reference count stays unchanged, so
    // there is nothing to release.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ModuleDirectory), &self);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(self, path, MAX_PATH);
    return ExcludeTrailingPathDelimiter(ExtractFilePath(path));
}

std::string UserKey(int32_t index) { return std::string(kUsersKey) + "\\" + std::to_string(index); }

// A missing key would give a user with empty fields, so the callers test for the key first.
TUser ReadUser(int32_t index) {
    const std::string key = UserKey(index);
    TUser user;
    user.Index = index;
    user.Name = ReadStringValue(key, kUserNameValue);
    user.Id = ReadDwordValue(key, kUserIdValue);
    user.Directory = ReadStringValue(key, kUserDirectoryValue);
    user.SlotInfoFails = ReadDwordValue(key, kSlotInfoFailsValue) != 0;
    // The slots' number is not stored; the first missing subkey ends the list.
    for (int32_t n = 0;; ++n) {
        const std::string slotKey = key + "\\Slots\\" + std::to_string(n);
        if (!OpenKey(slotKey)) break;
        TSlot slot;
        slot.SlotRef = ReadDwordValue(slotKey, kSlotRefValue);
        slot.MediaType = ReadDwordValue(slotKey, kMediaTypeValue);
        slot.DisplayName = ReadStringValue(slotKey, kDisplayNameValue);
        user.Slots.push_back(slot);
    }
    return user;
}

}  // namespace

bool TSlot::Offered() const { return MediaType != kMediaTypeNotOffered; }

// Asks for the size first, then for the data. A value of another type than REG_SZ counts as
// missing.
std::string ReadStringValue(const std::string& key, const char* name) {
    DWORD size = 0;
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return {};
    std::string value(size, '\0');
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    // The size includes the closing zero: "Palm" arrives as 5 bytes and is cut to 4.
    value.resize(value.find('\0') == std::string::npos ? value.size() : value.find('\0'));
    return value;
}

// A missing value and a stored 0 look the same to the caller.
uint32_t ReadDwordValue(const std::string& key, const char* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return 0;
    return value;
}

std::vector<std::string> ReadMultiStringValue(const std::string& key, const char* name) {
    DWORD size = 0;
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_MULTI_SZ, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return {};
    std::string block(size, '\0');
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_MULTI_SZ, nullptr, block.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    std::vector<std::string> values;
    // The block "a\0bc\0\0" gives "a" from position 0 and "bc" from position 2; at position 5 the
    // entry is empty and ends the list.
    for (std::string::size_type start = 0; start < block.size();) {
        const auto end = block.find('\0', start);
        const std::string entry = block.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (entry.empty()) break;
        values.push_back(entry);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return values;
}

void WriteStringValue(const std::string& key, const char* name, const std::string& value) {
    const TRegistryKey opened = CreateKey(key);
    // The added 1 stores the closing zero as part of the string.
    if (opened)
        RegSetValueExA(opened.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
}

void WriteDwordValue(const std::string& key, const char* name, uint32_t value) {
    const TRegistryKey opened = CreateKey(key);
    const DWORD data = value;
    if (opened) RegSetValueExA(opened.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}

// {"a", "bc"} is stored as "a\0bc\0\0", 6 bytes. An empty list is a single zero and reads back as
// empty. An empty string among the values would end the list early on reading.
void WriteMultiStringValue(const std::string& key, const char* name, const std::vector<std::string>& values) {
    std::string block;
    for (const auto& value : values) block += value + '\0';
    block += '\0';
    const TRegistryKey opened = CreateKey(key);
    if (opened)
        RegSetValueExA(opened.get(), name, 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(block.data()),
                       static_cast<DWORD>(block.size()));
}

void CreateRegistryKey(const std::string& key) { CreateKey(key); }

std::vector<std::string> SubkeyNames(const std::string& key) {
    std::vector<std::string> names;
    const TRegistryKey opened = OpenKey(key);
    if (!opened) return names;
    for (DWORD i = 0;; ++i) {
        // Registry key names have at most 255 characters, so with the closing zero each fits.
        char name[256] = {};
        DWORD length = sizeof name;
        if (RegEnumKeyExA(opened.get(), i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    return names;
}

// Has no trailing delimiter in either case. Without recorded state, the module's own directory
// stands in.
std::string HotSyncDirectory() {
    const std::string registered = ReadStringValue(kStateKey, kHotSyncPathValue);
    return registered.empty() ? ModuleDirectory() : ExcludeTrailingPathDelimiter(registered);
}

std::string RootDirectory() {
    const std::string registered = ReadStringValue(kStateKey, kRootDirectoryValue);
    return registered.empty() ? HotSyncDirectory() : ExcludeTrailingPathDelimiter(registered);
}

// The fallbacks chain: with nothing recorded, this is journal.txt beside the running module.
std::string JournalPath() {
    const std::string registered = ReadStringValue(kStateKey, kJournalValue);
    return registered.empty() ? JoinPath(HotSyncDirectory(), kJournalFileName) : registered;
}

// Read afresh at each call, so a change by SetFailingFunctions also reaches programs already
// running. Names are compared with case.
bool IsFailing(const std::string& function) {
    for (const auto& name : ReadMultiStringValue(kStateKey, kFailValue))
        if (name == function) return true;
    return false;
}

std::vector<TUser> ReadUsers() {
    std::vector<TUser> users;
    for (int32_t index = 0; OpenKey(UserKey(index)); ++index) users.push_back(ReadUser(index));
    return users;
}

void WriteUsers(const std::vector<TUser>& users) {
    // Old users must go first: after a change from three users to one, Users\1 and Users\2 would
    // otherwise still be read.
    RegDeleteTreeA(HKEY_CURRENT_USER, kUsersKey);
    CreateKey(kUsersKey);
    for (std::size_t index = 0; index < users.size(); ++index) {
        const TUser& user = users[index];
        // The key's number is the position in the list, not TUser::Index, which keeps the
        // numbering free of gaps.
        const std::string key = UserKey(static_cast<int32_t>(index));
        WriteStringValue(key, kUserNameValue, user.Name);
        WriteDwordValue(key, kUserIdValue, user.Id);
        WriteStringValue(key, kUserDirectoryValue, user.Directory);
        WriteDwordValue(key, kSlotInfoFailsValue, user.SlotInfoFails ? 1 : 0);
        CreateKey(key + "\\Slots");
        for (std::size_t n = 0; n < user.Slots.size(); ++n) {
            const std::string slotKey = key + "\\Slots\\" + std::to_string(n);
            WriteDwordValue(slotKey, kSlotRefValue, user.Slots[n].SlotRef);
            WriteDwordValue(slotKey, kMediaTypeValue, user.Slots[n].MediaType);
            WriteStringValue(slotKey, kDisplayNameValue, user.Slots[n].DisplayName);
        }
    }
}

// ReadUser would answer an empty user for a missing key, hence the test.
std::optional<TUser> FindUserByIndex(int32_t index) {
    if (index < 0 || !OpenKey(UserKey(index))) return std::nullopt;
    return ReadUser(index);
}

// If several users share the ID, the one with the lowest index is answered.
std::optional<TUser> FindUserById(uint32_t id) {
    for (auto& user : ReadUsers())
        if (user.Id == id) return user;
    return std::nullopt;
}

std::optional<TUser> FindUserByName(const std::string& name) {
    for (auto& user : ReadUsers())
        if (user.Name == name) return user;
    return std::nullopt;
}

// Takes a slot reference or, failing that, a position from 0 among the offered slots. With slots
// 1001, 1002 (not offered) and 1003, the value 1002 finds the second slot by reference, 1 finds
// 1003, and 2 finds nothing. A reference wins over a position of the same value.
std::optional<TSlot> ResolveSlot(const TUser& user, uint32_t value) {
    for (const auto& slot : user.Slots)
        if (slot.SlotRef == value) return slot;
    uint32_t count = 0;
    for (const auto& slot : user.Slots) {
        if (!slot.Offered()) continue;
        if (count == value) return slot;
        ++count;
    }
    return std::nullopt;
}

std::string UserDataDirectory(const TUser& user) { return JoinPath(RootDirectory(), user.Directory); }

std::string InstallQueueDirectory(const TUser& user) { return JoinPath(UserDataDirectory(user), kInstallQueueFolder); }

// Only builds the path and creates nothing: slot 1001 of a user with directory Ann below C:\Palm
// gives C:\Palm\Ann\Card1001.
std::string CardQueueDirectory(const TUser& user, const TSlot& slot) {
    return JoinPath(UserDataDirectory(user), kCardQueuePrefix + std::to_string(slot.SlotRef));
}

}  // namespace tarvo::standin
