// Reading what the installed stand-in holds and recorded.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ConduitStore.h"
#include "PalmSetup.h"
#include "StandInState.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo::standin {
namespace {

// Turns a missing user into an exception, so the folder functions below need no check of their
// own. The name must match exactly, including case.
TUser KnownUser(const std::string& userName) {
    const auto user = FindUserByName(userName);
    if (!user) throw std::runtime_error("the stand-in has no user " + userName);
    return *user;
}

}  // namespace

// The path is recorded without the delimiter. An empty one is passed on unchanged, because empty
// means that nothing is installed.
std::string StandInHotSyncDirectory() {
    const std::string directory = ReadStringValue(kStateKey, kHotSyncPathValue);
    return directory.empty() ? directory : IncludeTrailingPathDelimiter(directory);
}

std::string StandInJournalPath() { return ReadStringValue(kStateKey, kJournalValue); }

// A journal that cannot be opened gives no lines, not an error. Binary mode leaves the line ends
// as written, so the '\r' is taken off here.
std::vector<std::string> ReadJournal() {
    std::ifstream in(StandInJournalPath(), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ReadJournalCalls() {
    std::vector<std::string> calls;
    for (const auto& line : ReadJournal()) {
        // "F(1) = 0" becomes "F(1)". The last match is used, since an argument could contain the
        // same characters; a line without a result stays whole.
        const auto result = line.rfind(") = ");
        calls.push_back(result == std::string::npos ? line : line.substr(0, result + 1));
    }
    return calls;
}

void ClearJournal() {
    const std::string path = StandInJournalPath();
    if (path.empty()) return;
    // CREATE_ALWAYS empties an existing journal or creates a missing one. The sharing flags let
    // other processes keep it open for reading or writing meanwhile.
    const TFileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw std::runtime_error("cannot write the journal " + path);
}

// Replaces the whole list, so an empty one lifts all refusals.
void SetFailingFunctions(const std::vector<std::string>& functions) {
    WriteMultiStringValue(kStateKey, kFailValue, functions);
}

std::string UserDataDirectory(const std::string& userName) {
    // The TUser argument selects the overload from StandInState, not this function again.
    return tarvo::standin::UserDataDirectory(KnownUser(userName));
}

std::string InstallQueueDirectory(const std::string& userName) {
    return tarvo::standin::InstallQueueDirectory(KnownUser(userName));
}

std::string CardQueueDirectory(const std::string& userName, uint32_t slotRef) {
    const TUser user = KnownUser(userName);
    // Takes slot references only, unlike ResolveSlot, which also accepts a position.
    for (const auto& slot : user.Slots)
        if (slot.SlotRef == slotRef) return tarvo::standin::CardQueueDirectory(user, slot);
    throw std::runtime_error(userName + " has no slot " + std::to_string(slotRef));
}

std::string ConduitEntryKey(const std::string& creatorId) { return FindCreatorKey(creatorId); }

// The paths are the names of the registry values, so their data is not fetched. A missing key
// gives an empty list.
std::vector<std::string> RegisteredNotifiers() {
    std::vector<std::string> paths;
    TRegistryKey key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kNotifiersKey, 0, KEY_READ, key.receive()) != ERROR_SUCCESS) return paths;
    for (DWORD i = 0;; ++i) {
        char name[MAX_PATH + 1] = {};
        // Set anew in each round, because the call overwrites it with the length of the name
        // found.
        DWORD length = sizeof name;
        if (RegEnumValueA(key.get(), i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        paths.emplace_back(name, length);
    }
    return paths;
}

}  // namespace tarvo::standin
