#include "uninstall/RemovalPasses.h"

#include "base/LinkSafety.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FileCopying.h"
#include "base/Libraries.h"
#include "engine/TarvoTypes.h"
#include "uninstall/RemovalSink.h"
#include "uninstall/RemovalSteps.h"
#include "palm/ConduitManagerCalls.h"

namespace tarvo {
namespace {

// Every entry of one kind, in record order.
template <typename Action>
void ForEachEntry(const std::vector<TRecordEntry>& entries, TRecordKind kind, Action action) {
    for (const auto& entry : entries) {
        if (entry.Kind() == kind) action(entry);
    }
}

std::string HotSyncDirectoryOf(const std::vector<TRecordEntry>& entries) {
    std::string directory;  // the last one wins
    ForEachEntry(entries, TRecordKind::HotSyncPath, [&](const TRecordEntry& entry) { directory = entry.Text(); });
    return directory;
}

void UnregisterNotifiers(TPalmInstaller& installer, const std::vector<TRecordEntry>& entries,
                         const std::string& hotSyncDirectory) {
    ForEachEntry(entries, TRecordKind::UnNotify, [&](const TRecordEntry& entry) {
        // A product with a notifier but no conduit recorded no HotSync directory
        // in earlier builds; its notifier entry is passed over.
        if (!ConduitManagerPresent(hotSyncDirectory)) return;
        const TLibraryHandle conduitManager = LoadConduitManager(hotSyncDirectory);
        installer.UnregisterNotifier(conduitManager.get(), entry.NotifierPath());
    });
}

void RemoveConduits(const std::vector<TRecordEntry>& entries, const std::string& hotSyncDirectory,
                    TRemovalOutcome& outcome) {
    ForEachEntry(entries, TRecordKind::RemoveConduit, [&](const TRecordEntry& entry) {
        if (!ConduitManagerPresent(hotSyncDirectory)) return;
        const TLibraryHandle conduitManager = LoadConduitManager(hotSyncDirectory);
        outcome.hotSyncRestartAdvised = true;
        RemoveConduitEntry(conduitManager.get(), entry.CreatorId());
    });
}

// A library that stays for others stays registered for them.
void UnregisterDlls(const std::vector<TRecordEntry>& entries, TRecordedFiles& files) {
    ForEachEntry(entries, TRecordKind::UnRegisterDll, [&files](const TRecordEntry& entry) {
        const std::string path = entry.DllPath();
        if (files.GoesWithProduct(path)) UnregisterSelfRegisteredDll(path);
    });
}

// Only what an installation of this product can have left: shared files go
// with their last user, and no key outside the product's own.
void DeleteFilesAndRegistryItems(const std::vector<TRecordEntry>& entries, const std::string& productName,
                                 TRecordedFiles& files, TRemovalOutcome& outcome) {
    std::vector<std::string> createdKeys;
    for (const auto& entry : entries) {
        const std::string path = entry.DeletionPath();
        if (entry.IsDeletionOf(kDeletionFile)) {
            if (!NamesUseTaken(entry)) continue;
            if (files.Remove(path) == kDeferredToRestart) outcome.restartNeeded = true;
        } else if (entry.IsDeletionOf(kDeletionStagedFile)) {
            DeleteFileWhereNamed(path);
        } else if (entry.IsDeletionOf(kDeletionRegistryKey)) {
            if (IsCreatedKeyPath(path))
                createdKeys.push_back(path);
            else if (IsListEntryKey(path, productName))
                outcome.listEntryRecorded = true;
            else if (IsProductKey(path, productName))
                DeleteMachineRegistryKey(path);
        } else if (entry.IsDeletionOf(kDeletionRegistryValue)) {
            if (const auto valueName = entry.ValueName()) RemoveRecordedValue(path, *valueName);
        } else if (entry.IsDeletionOf(kDeletionReplacedRegistryValue)) {
            if (const auto earlier = entry.EarlierValue()) PutBackRecordedValue(path, *earlier, entry.WrittenValue());
        }
    }
    for (const auto& key : DeepestFirst(createdKeys)) RemoveCreatedKey(key);
}

void RemoveDirectories(const std::vector<TRecordEntry>& entries) {
    std::vector<std::string> directories;
    for (const auto& entry : entries)
        if (entry.IsDeletionOf(kDeletionDirectory)) directories.push_back(entry.DeletionPath());
    for (const auto& directory : DeepestFirst(directories)) RemoveRecordedDirectory(directory);
}

// Tells a sink, if there is one, which pass begins: its status and the passes behind.
class TPassReport {
public:
    static constexpr size_t kPasses = 5;
    explicit TPassReport(TRemovalSink* sink) : sink_(sink) {}
    void Begin(TTextId status) {
        if (!sink_) return;
        sink_->Progress(done_++, kPasses);
        sink_->Status(status);
    }
    void Finish() {
        if (sink_) sink_->Progress(kPasses, kPasses);
    }

private:
    TRemovalSink* sink_;
    size_t done_ = 0;
};

}  // namespace

TRemovalOutcome UndoRecordedEntries(TPalmInstaller& installer, const std::vector<TRecordEntry>& entries,
                                    const std::string& productName, TRemovalProgress* progress, TRemovalSink* sink) {
    TRemovalOutcome outcome;
    TPassReport report(sink);
    const std::string hotSyncDirectory = HotSyncDirectoryOf(entries);
    report.Begin(TTextId::StatusRemovingNotifiers);
    UnregisterNotifiers(installer, entries, hotSyncDirectory);
    report.Begin(TTextId::StatusRemovingConduits);
    RemoveConduits(entries, hotSyncDirectory, outcome);
    TRecordedFiles files(progress);
    report.Begin(TTextId::StatusUnregisteringLibraries);
    UnregisterDlls(entries, files);
    report.Begin(TTextId::StatusRemovingFiles);
    DeleteFilesAndRegistryItems(entries, productName, files, outcome);
    report.Begin(TTextId::StatusRemovingFolders);
    RemoveDirectories(entries);
    report.Finish();
    return outcome;
}

}  // namespace tarvo
