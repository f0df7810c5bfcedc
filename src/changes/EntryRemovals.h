// How a removal takes back the entries of a record, kind by kind. Each kind's
// file defines its rows beside the change that records the entries; the table
// (EntryRemovals.cpp) lists them in the order an entry is matched.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/FileCopying.h"
#include "base/WinHandles.h"
#include "engine/RecordEntry.h"

namespace tarvo {

class TPalmInstaller;

struct TRemovalOutcome {
    bool restartNeeded = false;          // a file goes only at the next start
    bool hotSyncRestartAdvised = false;  // a conduit was removed from the Conduit Manager
    bool listEntryRecorded = false;      // the entries name the product's list entry, which is left to the caller
};

// The removal's view of the recorded files: shared-use counts, the system's
// folders and what a run stopped on its way gave up already.
class TRemovalFiles {
public:
    virtual ~TRemovalFiles() = default;
    // Whether the file goes with the product.
    virtual bool GoesWithProduct(const std::string& path) = 0;
    // Deletes the file, or gives up a use of it while others still use it.
    virtual TFileResult Remove(const std::string& path) = 0;
};

struct TRemovalContext {
    TPalmInstaller& Installer;
    const std::string& ProductName;
    TRemovalFiles& Files;
    std::string HotSyncDirectory;  // the record's last hotSyncPath
    TRemovalOutcome Outcome;

    // CondMgr.dll of the recorded HotSync folder; none when the folder or the
    // library is missing. Raises EConduitRegistryError "Problem calling Conduit
    // Manager library" when it is there and will not load.
    std::optional<TLibraryHandle> ConduitManager() const;
};

// Notifiers, conduits, self-registered libraries, files with registry keys and
// values, then directories: each pass goes through the record in its order.
enum class TRemovalPass { Notifiers, Conduits, Libraries, FilesAndRegistry, Directories };

struct TEntryRemoval {
    TRemovalPass Pass;
    bool (*Names)(const TRecordEntry& entry, const TRemovalContext& context);
    void (*Remove)(const TRecordEntry& entry, TRemovalContext& context);
    // Taken after the pass's other entries, the deepest path first, so that
    // each is empty by its turn.
    bool DeepestFirst = false;
};

// The rows, each defined in its kind's file.
extern const TEntryRemoval kNotifierRemoval;
extern const TEntryRemoval kConduitRemoval;
extern const TEntryRemoval kLibraryRemoval;
extern const TEntryRemoval kFileRemoval;
extern const TEntryRemoval kStagedFileRemoval;
extern const TEntryRemoval kCreatedKeyRemoval;
extern const TEntryRemoval kListEntryRemoval;
extern const TEntryRemoval kConduitKeyRemoval;
extern const TEntryRemoval kRegistryValueRemoval;
extern const TEntryRemoval kReplacedValueRemoval;
extern const TEntryRemoval kDirectoryRemoval;

// Takes back every entry the table knows, pass by pass; entries of no row are
// passed over. Created directories and keys go only when empty. beginning,
// when given, hears of each pass before it starts.
void RemoveRecordedEntries(const std::vector<TRecordEntry>& entries, TRemovalContext& context,
                           const std::function<void(TRemovalPass)>& beginning = nullptr);

}  // namespace tarvo
