// Where the stand-in Palm Desktop keeps its state, and the values of its interface.
#pragma once

#include <windows.h>

#include <cstdint>

#include "ConduitKey.h"

namespace tarvo::standin {

// Everything below HKEY_CURRENT_USER; removing kVendorKey removes it all.
constexpr char kVendorKey[] = "Software\\TarvoStandIn";
constexpr char kStateKey[] = "Software\\TarvoStandIn\\PalmDesktop";
constexpr char kConduitManagerKey[] = STANDIN_CONDUIT_MANAGER_KEY;
constexpr char kUsersKey[] = "Software\\TarvoStandIn\\PalmDesktop\\Users";
constexpr char kNotifiersKey[] = "Software\\TarvoStandIn\\PalmDesktop\\Notifiers";

// Values of kStateKey.
constexpr char kHotSyncPathValue[] = "HotSyncPath";      // directory of hotsync.exe
constexpr char kRootDirectoryValue[] = "RootDirectory";  // holds the users' data directories
constexpr char kJournalValue[] = "Journal";              // the call journal
constexpr char kFailValue[] = "Fail";                    // REG_MULTI_SZ of functions that refuse
constexpr char kAppStatusValue[] = "AppStatus";          // last HsSetAppStatus status
constexpr char kCreatedDirectoryValue[] = "CreatedHotSyncDirectory";
constexpr char kInstalledFilesValue[] = "InstalledFiles";  // REG_MULTI_SZ, full paths

// Values of a user's key Users\<index> and of a slot's key Users\<index>\Slots\<n>.
constexpr char kUserNameValue[] = "Name";
constexpr char kUserIdValue[] = "ID";
constexpr char kUserDirectoryValue[] = "Directory";
constexpr char kSlotInfoFailsValue[] = "SlotInfoFails";
constexpr char kSlotRefValue[] = "SlotRef";
constexpr char kMediaTypeValue[] = "MediaType";
constexpr char kDisplayNameValue[] = "DisplayName";

// Values of a Conduit Manager entry Application<N>.
constexpr char kCreatorValue[] = "creator";
constexpr char kConduitTypeValue[] = "type";
constexpr char kConduitValue[] = "conduit";
constexpr char kPriorityValue[] = "priority";

// Results. 0 is success everywhere.
constexpr int32_t kOk = 0;
constexpr int32_t kErrFailed = -1001;  // refused on purpose, or a copy failed
constexpr int32_t kErrBadArgument = -1002;
constexpr int32_t kErrCreatorExists = -1005;
constexpr int32_t kErrUnknownCreator = -1006;
constexpr int32_t kErrUnknownUser = -1007;
constexpr int32_t kErrBufferTooSmall = -1008;  // the size now holds the length needed
constexpr int32_t kErrUnknownSlot = -1009;
constexpr int32_t kErrNoNotifiers = -1013;  // no notifier is registered at all
constexpr int32_t kErrUnknownNotifier = -1021;
constexpr int32_t kLibraryVersion = 0x0104;

// Four-character media codes, first character in the high byte.
constexpr uint32_t kMediaTypeSd = 0x73646967;          // "sdig"
constexpr uint32_t kMediaTypeNotOffered = 0x706E7073;  // "pnps": never offered for installation

// Defaults the set-up assigns.
constexpr uint32_t kFirstUserId = 100001;
constexpr uint32_t kFirstSlotRef = 1001;

// HotSync Manager.
constexpr char kHotSyncProgram[] = "hotsync.exe";
constexpr char kHotSyncWindowClass[] = "KittyHawk";
constexpr UINT kHotSyncRestartMessage = 48837;  // 0xBEC5

// Inside a user's data directory.
constexpr char kInstallQueueFolder[] = "Install";
constexpr char kCardQueuePrefix[] = "Card";  // followed by the slot reference in decimal
constexpr char kJournalFileName[] = "journal.txt";

}  // namespace tarvo::standin
