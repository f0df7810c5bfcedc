// Setting up the stand-in Palm Desktop in the current prefix, and reading what
// it recorded. Used by palmsetup.exe and by the test suites.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StandInLayout.h"

namespace tarvo::standin {

struct TStandInCard {
    std::string DisplayName;
    uint32_t SlotRef = 0;               // 0: kFirstSlotRef + the card's position
    uint32_t MediaType = kMediaTypeSd;  // kMediaTypeNotOffered: a slot never offered for installation
};

struct TStandInUser {
    std::string Name;
    uint32_t Id = 0;                  // 0: kFirstUserId + the user's index
    std::string Directory;            // one folder name below the root directory; empty: made from the name
    std::vector<TStandInCard> Cards;  // in the order UmSlotGetInfo reports them
    bool SlotInfoFails = false;       // UmSlotGetInfo refuses this user's card information
};

enum class TLibraryPlace { HotSyncDirectory, SystemDirectory, Nowhere };

struct TStandInSetup {
    std::string HotSyncDirectory = "C:\\Program Files\\Palm";
    // A folder of palmdesktop-variants whose libraries replace those of the normal set.
    std::string Variant;
    TLibraryPlace UserData = TLibraryPlace::HotSyncDirectory;
    bool HsApi = true;
    bool CondMgrInSystemDirectory = true;
    std::string RootDirectory;                  // holds the users' data directories; empty: the HotSync directory
    std::string JournalPath;                    // empty: journal.txt in the HotSync directory
    std::vector<std::string> FailingFunctions;  // each answers kErrFailed and changes nothing
    std::vector<TStandInUser> Users;
    std::string SetDirectory;  // the built normal set; empty: "palmdesktop" beside the running program
};

// Removes any earlier stand-in, then installs this one. Answers the set-up with
// every default filled in. Raises std::runtime_error when it cannot.
TStandInSetup InstallStandIn(TStandInSetup setup);
// Stops hotsync.exe and removes the libraries, users, data directories, journal,
// registrations and state. Answers what could not be removed.
std::vector<std::string> RemoveStandIn();

// The installed stand-in's HotSync directory, with a trailing delimiter, as the
// engine finds it; empty when none is installed.
std::string StandInHotSyncDirectory();
std::string StandInJournalPath();
// The journal's lines; ReadJournalCalls leaves out each line's " = result".
std::vector<std::string> ReadJournal();
std::vector<std::string> ReadJournalCalls();
void ClearJournal();
void SetFailingFunctions(const std::vector<std::string>& functions);

// A user's folders; raise std::runtime_error for a user the stand-in does not know.
std::string UserDataDirectory(const std::string& userName);
std::string InstallQueueDirectory(const std::string& userName);
std::string CardQueueDirectory(const std::string& userName, uint32_t slotRef);
// The Conduit Manager entry (full key below HKEY_CURRENT_USER) of a creator ID;
// empty when it has none.
std::string ConduitEntryKey(const std::string& creatorId);
// Registered notifier paths.
std::vector<std::string> RegisteredNotifiers();

// Asks every "KittyHawk" window to end as the engine does (message 48837 with
// 1 and 0) and waits for them to go. Answers whether none is left.
bool StopHotSync(DWORD timeoutMs = 10000);

}  // namespace tarvo::standin
