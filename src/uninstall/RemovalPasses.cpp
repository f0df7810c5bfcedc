#include "uninstall/RemovalPasses.h"

#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "engine/TarvoTypes.h"
#include "palm/PalmDesktopApi.h"
#include "uninstall/RemovalSteps.h"

namespace tarvo {
namespace {

// Every entry of one kind, in record order.
template <typename Action>
void ForEachEntry(const std::vector<TRemovalEntry>& entries, const char* kind, Action action) {
    for (const auto& entry : entries) {
        if (entry.Kind == kind) action(entry);
    }
}

bool IsDeletionOf(const TRemovalEntry& entry, const char* type) {
    return entry.Kind == "deletion" && LowerCase(entry.Attribute("deletionType")) == type;
}

std::string HotSyncDirectoryOf(const std::vector<TRemovalEntry>& entries) {
    std::string directory;  // the last one wins
    ForEachEntry(entries, "hotsyncpath", [&](const TRemovalEntry& entry) { directory = entry.Text(); });
    return directory;
}

void UnregisterNotifiers(TPalmInstaller& installer, const std::vector<TRemovalEntry>& entries,
                         const std::string& hotSyncDirectory) {
    ForEachEntry(entries, "unnotify", [&](const TRemovalEntry& entry) {
        // A product with a notifier but no conduit recorded no HotSync directory
        // in earlier builds; its notifier entry is passed over.
        if (!ConduitManagerPresent(hotSyncDirectory)) return;
        const TLibraryHandle conduitManager = LoadConduitManager(hotSyncDirectory);
        installer.UnregisterNotifier(conduitManager.get(), entry.Attribute("notifierPath"));
    });
}

void RemoveConduits(const std::vector<TRemovalEntry>& entries, const std::string& hotSyncDirectory,
                    TRemovalOutcome& outcome) {
    ForEachEntry(entries, "removeconduit", [&](const TRemovalEntry& entry) {
        if (!ConduitManagerPresent(hotSyncDirectory)) return;
        const TLibraryHandle conduitManager = LoadConduitManager(hotSyncDirectory);
        const auto removeConduit =
            GetEntryPoint<palm::TCmRemoveConduitByCreatorID>(conduitManager.get(), "CmRemoveConduitByCreatorID");
        outcome.hotSyncRestartAdvised = true;
        if (removeConduit) removeConduit(entry.Attribute("creatorID").c_str());
    });
}

// A library that stays for others stays registered for them.
void UnregisterDlls(const std::vector<TRemovalEntry>& entries, TRecordedFiles& files) {
    ForEachEntry(entries, "unregisterdll", [&files](const TRemovalEntry& entry) {
        const std::string path = entry.Attribute("dllPath");
        if (files.GoesWithProduct(path)) UnregisterSelfRegisteredDll(path);
    });
}

// Only what an installation of this product can have left: shared files go
// with their last user, and no key outside the product's own.
void DeleteFilesAndRegistryItems(const std::vector<TRemovalEntry>& entries, const std::string& productName,
                                 TRecordedFiles& files, TRemovalOutcome& outcome) {
    std::vector<std::string> createdKeys;
    for (const auto& entry : entries) {
        const std::string path = entry.Attribute("deletionPath");
        if (IsDeletionOf(entry, "file")) {
            if (files.Remove(path) == kDeferredToRestart) outcome.restartNeeded = true;
        } else if (IsDeletionOf(entry, "registrykey")) {
            if (IsCreatedKeyPath(path))
                createdKeys.push_back(path);
            else if (IsProductKey(path, productName))
                DeleteMachineRegistryKey(path);
        } else if (IsDeletionOf(entry, "registryvalue")) {
            if (const auto valueName = entry.OptionalAttribute("valueName")) RemoveRecordedValue(path, *valueName);
        }
    }
    for (const auto& key : DeepestFirst(createdKeys)) RemoveCreatedKey(key);
}

void RemoveDirectories(const std::vector<TRemovalEntry>& entries) {
    std::vector<std::string> directories;
    for (const auto& entry : entries)
        if (IsDeletionOf(entry, "directory")) directories.push_back(entry.Attribute("deletionPath"));
    for (const auto& directory : DeepestFirst(directories)) RemoveRecordedDirectory(directory);
}

}  // namespace

TRemovalOutcome UndoRecordedEntries(TPalmInstaller& installer, const std::vector<TRemovalEntry>& entries,
                                    const std::string& productName, TRemovalProgress* progress) {
    TRemovalOutcome outcome;
    const std::string hotSyncDirectory = HotSyncDirectoryOf(entries);
    UnregisterNotifiers(installer, entries, hotSyncDirectory);
    RemoveConduits(entries, hotSyncDirectory, outcome);
    TRecordedFiles files(progress);
    UnregisterDlls(entries, files);
    DeleteFilesAndRegistryItems(entries, productName, files, outcome);
    RemoveDirectories(entries);
    return outcome;
}

}  // namespace tarvo
