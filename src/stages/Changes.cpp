#include "stages/Changes.h"

#include "base/FileBytes.h"
#include "base/FileMoving.h"
#include "base/Registry.h"
#include "base/RegistryItems.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/Libraries.h"
#include "base/RegistryNames.h"
#include "base/SharedUseCounts.h"
#include "engine/TarvoTypes.h"
#include "engine/UninstallListEntry.h"
#include "palm/ConduitManagerCalls.h"

namespace tarvo {

namespace {

// The change's own failure is the one to tell: entries that cannot be taken
// back stay, which at worst has the removal try to undo what was not made.
void TakeBackQuietly(TUninstallRecord& record, size_t mark) {
    try {
        record.TakeBack(mark);
    } catch (const std::exception&) {
    }
}

// Called while another exception is being handled: one escaping from here would replace the
// change's own failure.
void ReleaseQuietly(TUninstallRecord& record) {
    try {
        record.ReleaseFromDocument();
    } catch (const std::exception&) {
    }
}

}  // namespace

void MakeChange(TPalmInstaller& installer, const TChange& change) {
    const size_t mark = installer.FUninstallXml.Mark();
    for (const auto& entry : change.Removal) installer.FUninstallXml.Append(entry);
    if (change.Undo) installer.Journal.Record(change.What, change.Undo);
    for (const auto& file : change.Writes) installer.Journal.RecordFileChange(file);
    for (const auto& entry : change.WhileMade) installer.FUninstallXml.HoldInDocument(entry);
    try {
        if (change.Do) change.Do();
    } catch (...) {
        ReleaseQuietly(installer.FUninstallXml);
        if (change.RecordOnceMade) TakeBackQuietly(installer.FUninstallXml, mark);
        throw;
    }
    if (change.WhileMade.empty()) return;
    const TRecordEntry& held = change.WhileMade.front();
    if (held.IsDeletionOf(kDeletionFile))
        installer.FUninstallXml.AppendInPlaceOfHeld(TRecordEntry::Deletion(kDeletionFile, held.DeletionPath()));
    else
        installer.FUninstallXml.ReleaseFromDocument();
}

namespace changes {

TChange DirectoryMade(const std::string& path, const std::string& recordedAs) {
    return {"create " + path,
            {TRecordEntry::Deletion(kDeletionDirectory, recordedAs)},
            [path] { RemoveEmptyDirectory(path); },
            [path] {
                // An error is ignored when the directory is there all the same, for example
                // because something else made it in the meantime.
                const DWORD error = CreateDirectoryLevels({path});
                if (error != ERROR_SUCCESS && !DirectoryExists(path)) throw ETarvoError(SystemErrorText(error));
            }};
}

TChange FileRecorded(const std::string& path) {
    return {"record " + path, {TRecordEntry::Deletion(kDeletionFile, path)}, nullptr, nullptr};
}

TChange FilePlaced(const std::string& source, const std::string& target, std::shared_ptr<bool> placed,
                   TMovedFileAccess* moves) {
    *placed = true;
    return {"install " + target,
            {},
            [target, placed] {
                if (*placed) DeleteInstalledFile(target);
            },
            [source, target, placed, moves] {
                *placed = moves ? MoveNewInstallFile(source, target, *moves) : CopyNewInstallFile(source, target);
            }};
}

TChange FileReplaced(const std::string& source, const std::string& target, bool inUse) {
    TChange change{"replace " + target, {}, nullptr, nullptr};
    if (inUse) {
        // Only what this replacement adds to the system's list is taken back.
        auto added = std::make_shared<std::string>();
        change.Undo = [added] { TakeBackPendingRenames(*added); };
        change.Do = [source, target, added] {
            const std::string before = PendingRenames();
            ReplaceFileAtNextStart(source, target);
            const std::string after = PendingRenames();
            if (after.size() > before.size() && after.compare(0, before.size(), before) == 0)
                *added = after.substr(before.size());
        };
        return change;
    }
    const std::string staged = FreshNameBeside(target);
    change.Writes = {target};
    change.WhileMade = {TRecordEntry::Deletion(kDeletionStagedFile, staged)};
    change.Do = [source, target, staged] { ReplaceFileWhole(source, target, staged); };
    return change;
}

TChange EngineCopied(const std::string& source, const std::string& target) {
    // Whole or not at all under its name: the list entry's command runs it.
    TChange change{"copy the engine to " + target, {}, nullptr, [source, target] {
                       const std::string staged = StagedNameOf(target);
                       DeleteFileA(staged.c_str());  // what a killed run left
                       ReplaceFileWhole(source, target, staged);
                   }};
    change.Writes = {target};
    return change;
}

TChange LinkWritten(const std::vector<std::string>& newFolders, const std::vector<std::string>& linkFiles,
                    std::function<void()> write) {
    TChange change{
        "write the link " + (linkFiles.empty() ? std::string() : linkFiles.front()), {}, nullptr, std::move(write)};
    // Folders are listed before the links they hold, because the removal works from the last entry
    // back.
    for (const auto& folder : newFolders) change.Removal.push_back(TRecordEntry::Deletion(kDeletionDirectory, folder));
    for (const auto& link : linkFiles) change.Removal.push_back(TRecordEntry::Deletion(kDeletionFile, link));
    // Journaled before the links, so undone after them: the folders are empty by then.
    if (!newFolders.empty()) {
        change.Undo = [newFolders] {
            // Deepest first, since a folder that still holds a subfolder is not empty: with "A"
            // and "A\B" new, "A\B" goes before "A".
            for (auto folder = newFolders.rbegin(); folder != newFolders.rend(); ++folder)
                RemoveEmptyDirectory(*folder);
        };
    }
    change.Writes = linkFiles;
    return change;
}

TChange FileQueued(const std::string& queuedPath, bool newFolder, std::function<void()> queue) {
    const std::string folder = ExcludeTrailingPathDelimiter(ExtractFilePath(queuedPath));
    TChange change{"queue " + queuedPath, {}, nullptr, std::move(queue), true};
    if (newFolder) change.Removal.push_back(TRecordEntry::Deletion(kDeletionDirectory, folder));
    change.Removal.push_back(TRecordEntry::Deletion(kDeletionFile, queuedPath));
    // The file goes before its folder, and a folder that was there before the call is left alone.
    change.Undo = [queuedPath, folder, newFolder] {
        DeleteInstalledFile(queuedPath);
        if (newFolder) RemoveEmptyDirectory(folder);
    };
    return change;
}

// The undo step is journaled before registerServer runs, so a DllRegisterServer that fails after
// writing part of its entries is unregistered too, although its removal entry is taken back.
TChange LibraryRegistered(const std::string& path, std::function<void()> registerServer) {
    return {"register " + path,
            {TRecordEntry::UnRegisterDll(path)},
            [path] { UnregisterSelfRegisteredDll(path); },
            std::move(registerServer),
            true};
}

TChange NotifierRegistered(HMODULE conduitManager, const std::string& path, bool knownBefore,
                           std::function<void()> registerNotifier) {
    TChange change{
        "register notifier " + path, {TRecordEntry::UnNotify(path)}, nullptr, std::move(registerNotifier), true};
    // The removal entry is recorded either way; knownBefore decides only whether a rollback
    // unregisters the notifier.
    if (!knownBefore) {
        change.Undo = [conduitManager, path] { UnregisterNotifierEntry(conduitManager, path); };
    }
    return change;
}

// Has no undo step because RegisterConduit journals its own, and only after the Conduit Manager
// has accepted a new creator.
TChange ConduitEntered(const std::string& conduitPath, const std::string& creatorId, std::function<void()> enter) {
    return {"enter conduit " + creatorId,
            {TRecordEntry::RemoveConduit(conduitPath, creatorId)},
            nullptr,
            std::move(enter),
            true};
}

TChange SharedUseRaised(const std::string& path, bool existedBefore) {
    // Read before the use is added: undoing puts this count back rather than subtracting one.
    const auto count = SharedUseCount(path);
    return {"count a use of " + path,
            {},
            [path, count] { RestoreSharedUseCount(path, count); },
            [path, existedBefore] { AddSharedDllReference(path, existedBefore); }};
}

TChange FoundFileCounted(const std::string& path) {
    TChange change = SharedUseRaised(path, true);
    change.WhileMade = {TRecordEntry::FileWhileCounted(path, SharedUseCount(path).value_or(0))};
    return change;
}

// The missing keys and the old value are both read here, before write runs; afterwards neither
// could be told from what the change made.
TChange RegistryItemWritten(HKEY root, const std::string& key, const std::optional<std::string>& valueName,
                            std::function<void()> write, const std::optional<TRegistryValue>& written) {
    const auto missing = MissingRegistryKeys(root, key);
    TChange change{"write registry value " + key + "\\" + valueName.value_or(""), {}, nullptr, std::move(write)};
    for (const auto& created : missing)
        change.Removal.push_back(TRecordEntry::Deletion(kDeletionRegistryKey, RegistryPlaceText(root, created)));
    const std::optional<TRegistrySnapshot> previous =
        valueName ? std::optional(TRegistrySnapshot::OfValue(root, key, *valueName)) : std::nullopt;
    // An empty snapshot means the value is new, so the removal deletes it. One that was found is
    // recorded with its old content and with written, for the removal to compare. Without a value
    // name there is no snapshot, and only the new keys are recorded.
    if (previous && previous->Values().empty())
        change.Removal.push_back(TRecordEntry::RegistryValue(RegistryPlaceText(root, key), *valueName));
    else if (previous)
        change.Removal.push_back(
            TRecordEntry::ReplacedRegistryValue(RegistryPlaceText(root, key), previous->Values().front(), written));
    change.Undo = [root, missing, previous] {
        // The value comes first, because a key that still holds a new value is not empty and would
        // stay. The keys then go deepest first.
        if (previous) previous->Restore();
        for (auto level = missing.rbegin(); level != missing.rend(); ++level) RemoveEmptyRegistryKey(root, *level);
    };
    return change;
}

// Adds nothing to the uninstall record; the snapshot of the whole key, taken before write runs,
// serves the rollback alone.
TChange ListEntryWritten(const std::string& productName, std::function<void()> write) {
    const TRegistrySnapshot entry =
        TRegistrySnapshot::OfKey(HKEY_LOCAL_MACHINE, RegistryKeyName(kUninstallListKey + productName));
    return {"enter " + productName + " in the list of installed programs",
            {},
            [entry] { entry.Restore(); },
            std::move(write)};
}

}  // namespace changes
}  // namespace tarvo
