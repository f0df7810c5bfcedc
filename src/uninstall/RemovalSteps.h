// The removal run's work on single entries: the Conduit Manager of the recorded
// HotSync directory, self-registered libraries, registry keys and directories.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Registry.h"
#include "base/WinHandles.h"
#include "base/FileCopying.h"
#include "base/LinkSafety.h"
#include "base/SharedUseCounts.h"

namespace tarvo {

class TRemovalProgress;

// Whether the HotSync directory is known and CondMgr.dll lies in it.
bool ConduitManagerPresent(const std::string& hotSyncDirectory);
// Loads CondMgr.dll from the HotSync directory for one entry; raises
// EConduitRegistryError "Problem calling Conduit Manager library" when it will not load.
TLibraryHandle LoadConduitManager(const std::string& hotSyncDirectory);

// The recorded files of one removal. The shared-use counts are read through one
// open key, and where a directory really is (short names, "..", links) is
// resolved once for every file in it.
class TRecordedFiles {
public:
    // With a removal's progress, a use given up once is never given up again.
    explicit TRecordedFiles(TRemovalProgress* progress = nullptr) : progress_(progress) {}
    // Whether the file goes with the product: a file with a shared-use count
    // only with its last user; one of the system's folders without a count
    // never, as no installation of this engine leaves such a file uncounted;
    // one that a link planted since leads elsewhere never.
    bool GoesWithProduct(const std::string& path);
    // Deletes the file, or lowers its count while others still use it; answers
    // the deletion's result (kDoneNow also for a file that stays).
    TFileResult Remove(const std::string& path);

private:
    bool IsSystemFile(const std::string& path);
    TFileResult ReleaseOnce(const std::string& path);

    TRemovalProgress* progress_;
    TSharedUseCounts counts_;
    TWhereNamedDeletions deletions_;
    std::map<std::string, bool> systemDirectories_;  // a file's directory as written: in the system's folders
};

// Whether an installation of productName records this key: its own entry in the
// list of installed programs, or a Conduit Manager entry (a key Application<n>
// somewhere below Software).
bool IsProductKey(const std::string& keyPath, const std::string& productName);
// Whether the key is the product's own entry in the list of installed programs.
bool IsListEntryKey(const std::string& keyPath, const std::string& productName);
// Deletes the key with everything below it under HKEY_LOCAL_MACHINE. The path
// begins with a backslash; a path that names no key, or a key that does not
// exist, is passed over.
void DeleteMachineRegistryKey(const std::string& keyPath);

// A key an installation created, "<root name>\<key>": it goes only when empty.
bool IsCreatedKeyPath(const std::string& keyPath);
void RemoveCreatedKey(const std::string& keyPath);
// Deletes a value that registryChanges added (a value the installation found
// was never recorded). The shared-use counts are not a product's to delete.
void RemoveRecordedValue(const std::string& keyPath, const std::string& valueName);
// Writes back a value the installation wrote over, unless it has changed since
// (it no longer holds written): then it is someone else's by now.
void PutBackRecordedValue(const std::string& keyPath, const TRegistryValue& earlier,
                          const std::optional<TRegistryValue>& written);

// Removes the directory when it exists and is empty; a read-only one and one
// of any length too, but not one that a link leads elsewhere.
void RemoveRecordedDirectory(const std::string& path);

// Paths of directories or keys, the deepest first, so that each is empty by its
// turn; paths of one depth keep their order.
std::vector<std::string> DeepestFirst(std::vector<std::string> paths);

}  // namespace tarvo
