// The changes an installation makes. Each kind lies in a file of its own in this
// folder: what it does, the step that undoes it after a failure, the entries it
// records and how the removal takes those back (EntryRemovals.h).
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/FileMoving.h"
#include "engine/RecordEntry.h"
#include "engine/UninstallRecord.h"

namespace tarvo {

class TPalmInstaller;

struct TChange {
    std::string What;                   // names the change in a rollback's log
    std::vector<TRecordEntry> Removal;  // for the uninstall record; may be none
    std::function<void()> Undo;         // none: nothing to take back
    std::function<void()> Do;           // none: the entries are the change
    // Entries kept only once the change is made: a registration the other side
    // refused is not the removal's to undo. They are recorded before it all the
    // same, so that a run killed in the middle of it leaves them.
    bool RecordOnceMade = false;
    // Files the change writes or makes: the journal keeps each as it was (a
    // copy, or that it was not there) before the change, and puts it back.
    std::vector<std::string> Writes{};
    // Entries the document holds only while the change is made: what a run
    // killed in the middle of it would leave behind.
    // A File entry held while a count is raised (FileWhileCounted) stays once
    // it is, as the plain entry, in the same write; others go.
    std::vector<TRecordEntry> WhileMade{};
};

// The one order for every change: its removal entries reach the record, its
// undo step (and the files it writes) the journal, and only then is it made, so
// that a run killed at any moment leaves a document that names the change and a
// failed one is undone with it.
void MakeChange(TPalmInstaller& installer, const TChange& change);

namespace changes {

// Entries that name what is there already, for the removal: nothing is made.
TChange Recorded(const std::string& what, std::vector<TRecordEntry> entries);

// One directory level; recordedAs is how the document names it.
TChange DirectoryMade(const std::string& path, const std::string& recordedAs);
// A directory level another product's installation made, recorded as this one's too.
TChange DirectoryTakenOver(const std::string& path);
// The entry that removes the file at path; it goes in before the file is
// placed, and for a file found there only once its count has been raised.
TChange FileRecorded(const std::string& path);
// A file copied to target, where none is expected (its entry is FileRecorded's):
// when one is there after all, the copy changes nothing, *placed turns false
// and the undo step leaves target alone. With moves, nothing needs source
// afterwards: it is moved rather than copied.
TChange FilePlaced(const std::string& source, const std::string& target, std::shared_ptr<bool> placed,
                   TMovedFileAccess* moves = nullptr);
// The file at target written over by source, put back from a kept copy after a
// failure. It waits beside target under a fresh name until it is whole, so a
// run killed in the copy leaves target as it was and the document names the
// waiting copy. One in use is replaced at the next start instead (a failure
// takes that back). Its entry is the one its FileRecorded made.
TChange FileReplaced(const std::string& source, const std::string& target, bool inUse);
// The engine copied to target, which removes the product later: whole under a
// name beside it first, then moved over it. It has no entry of its own (its use
// count has); a failure puts back what was there.
TChange EngineCopied(const std::string& source, const std::string& target);
// A removal that ran from the engine copy left it to be deleted at the next
// start (DeletionPending): an installation that counts it again takes that
// deletion back, and a failure puts it back.
TChange EngineCopyKeptPastRestart();
// A shell link and its copies (linkFiles, in the order the document lists
// them) in folders of which newFolders (topmost first) are made for it; after a
// failure the links are put back as they were and the new folders go.
TChange LinkWritten(const std::vector<std::string>& newFolders, const std::vector<std::string>& linkFiles,
                    std::function<void()> write);
// A file that Palm Desktop's call puts into a user's install or card queue; the
// queue's folder with it when the call makes that too.
TChange FileQueued(const std::string& queuedPath, bool newFolder, std::function<void()> queue);
// A file queued where one is queued already: someone else's, unless the
// product's last installation recorded it (recordedBefore), which this one
// then takes over. Nothing is taken back.
TChange FileQueuedAgain(const std::string& queuedPath, bool recordedBefore, std::function<void()> queue);
// A library registered through its own DllRegisterServer.
TChange LibraryRegistered(const std::string& path, std::function<void()> registerServer);
// A HotSync notifier; one the Conduit Manager knew already is not taken back.
TChange NotifierRegistered(HMODULE conduitManager, const std::string& path, bool knownBefore,
                           std::function<void()> registerNotifier);
// A conduit entered in the Conduit Manager. enter sets the Conduit Manager it
// made a new creator in (none: the creator was there already); only such a
// creator is taken back after a failure.
TChange ConduitEntered(const std::string& conduitPath, const std::string& creatorId,
                       std::function<void(HMODULE& madeNewIn)> enter);
// A conduit's key in the Conduit Manager's part of the registry, "\<key>", which
// the removal deletes with what is below it.
TChange ConduitKeyRecorded(const std::string& keyPath);
// One use more of a file under SharedDLLs; existedBefore as AddSharedDllReference.
TChange SharedUseRaised(const std::string& path, bool existedBefore);
// A file found in place counted, then named by the document: while the count
// is raised the document names it only as far as the count is above its
// earlier value, so that a run killed at any moment neither takes a use that
// is not its own nor leaves one it took.
TChange FoundFileCounted(const std::string& path);
// A registry value written below root\key (a value name of none: only the
// keys). Keys that are not there yet and a value that is new are recorded; a
// value found is recorded with its type and data, to be put back at removal
// (while it still holds written, when that is known) and after a failure.
TChange RegistryItemWritten(HKEY root, const std::string& key, const std::optional<std::string>& valueName,
                            std::function<void()> write, const std::optional<TRegistryValue>& written = std::nullopt);
// The keys a registry file writes are recorded one by one beforehand
// (RegistryItemWritten with nothing to write); this is the import that makes them.
TChange RegistryFileImported(const std::string& fileName, std::function<void()> import);
// A key level another product's installation made, "<root name>\<key>",
// recorded as this one's too.
TChange RegistryKeyTakenOver(const std::string& keyPath);
// The product's entry in the list of installed programs, put back whole after a failure.
TChange ListEntryWritten(const std::string& productName, std::function<void()> write);
// The entry that names the list entry for the removal, which deletes it last.
TRecordEntry ListEntryRecord(const std::string& productName);
// The engine copy's use counted for the product; the list entry stops holding
// the count from before (kEngineCountBefore) once it is raised.
TChange EngineCopyCounted(const std::string& productName);
// The uninstall document started at path and kept in step with record; a
// failure deletes it.
TChange DocumentStarted(TUninstallRecord& record, const std::string& path, const std::string& closing);
// The finished document written whole over path.
TChange DocumentWritten(const std::string& text, const std::string& path);
// Documents of the product that killed runs left, all but keep.
TChange StrayDocumentsDeleted(const std::string& productName, const std::string& keep);
// The HotSync folder the removal of a conduit or a notifier goes through.
TRecordEntry HotSyncFolderRecord(const std::string& hotSyncDirectory);

}  // namespace changes
}  // namespace tarvo
