#include "stages/Changes.h"

#include "base/Registry.h"
#include "base/RegistryItems.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "engine/TarvoTypes.h"
#include "engine/UninstallListEntry.h"
#include "palm/PalmDesktopApi.h"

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

}  // namespace

void MakeChange(TPalmInstaller& installer, const TChange& change) {
    const size_t mark = installer.FUninstallXml.Mark();
    for (const auto& entry : change.Removal) installer.FUninstallXml.Append(entry);
    if (change.Undo) installer.Journal.Record(change.What, change.Undo);
    try {
        change.Do();
    } catch (...) {
        if (change.RecordOnceMade) TakeBackQuietly(installer.FUninstallXml, mark);
        throw;
    }
}

namespace changes {

TChange DirectoryMade(const std::string& path, const std::string& recordedAs) {
    return {"create " + path,
            {TRecordEntry::Deletion(kDeletionDirectory, recordedAs)},
            [path] { RemoveEmptyDirectory(path); },
            [path] {
                const DWORD error = CreateDirectoryLevels({path});
                if (error != ERROR_SUCCESS && !DirectoryExists(path)) throw ETarvoError(SystemErrorText(error));
            }};
}

TChange FileQueued(const std::string& queuedPath, bool newFolder, std::function<void()> queue) {
    const std::string folder = ExcludeTrailingPathDelimiter(ExtractFilePath(queuedPath));
    TChange change{"queue " + queuedPath, {}, nullptr, std::move(queue), true};
    if (newFolder) change.Removal.push_back(TRecordEntry::Deletion(kDeletionDirectory, folder));
    change.Removal.push_back(TRecordEntry::Deletion(kDeletionFile, queuedPath));
    change.Undo = [queuedPath, folder, newFolder] {
        DeleteInstalledFile(queuedPath);
        if (newFolder) RemoveEmptyDirectory(folder);
    };
    return change;
}

TChange LibraryRegistered(const std::string& path, std::function<void()> registerServer) {
    return {"register " + path,
            {TRecordEntry::UnRegisterDll(path)},
            [path] { UnregisterSelfRegisteredDll(path); },
            std::move(registerServer),
            true};
}

TChange NotifierRegistered(HMODULE conduitManager, const std::string& path, bool knownBefore,
                           std::function<void()> registerNotifier) {
    TChange change{"register notifier " + path, {TRecordEntry::UnNotify(path)}, nullptr, std::move(registerNotifier),
                   true};
    if (!knownBefore) {
        change.Undo = [conduitManager, path] {
            if (const auto unregister = GetEntryPoint<palm::TNmUnregister>(conduitManager, "NmUnregister"))
                unregister(path.c_str());
        };
    }
    return change;
}

TChange ConduitEntered(const std::string& conduitPath, const std::string& creatorId, std::function<void()> enter) {
    return {"enter conduit " + creatorId, {TRecordEntry::RemoveConduit(conduitPath, creatorId)}, nullptr,
            std::move(enter), true};
}

TChange SharedUseRaised(const std::string& path, bool existedBefore) {
    const auto count = SharedUseCount(path);
    return {"count a use of " + path,
            {},
            [path, count] { RestoreSharedUseCount(path, count); },
            [path, existedBefore] { AddSharedDllReference(path, existedBefore); }};
}

TChange RegistryItemWritten(HKEY root, const std::string& key, const std::optional<std::string>& valueName,
                            std::function<void()> write, const std::optional<TRegistryValue>& written) {
    const auto missing = MissingRegistryKeys(root, key);
    TChange change{"write registry value " + key + "\\" + valueName.value_or(""), {}, nullptr, std::move(write)};
    for (const auto& created : missing)
        change.Removal.push_back(TRecordEntry::Deletion(kDeletionRegistryKey, RegistryPlaceText(root, created)));
    const std::optional<TRegistrySnapshot> previous =
        valueName ? std::optional(TRegistrySnapshot::OfValue(root, key, *valueName)) : std::nullopt;
    if (previous && previous->Values().empty())
        change.Removal.push_back(TRecordEntry::RegistryValue(RegistryPlaceText(root, key), *valueName));
    else if (previous)
        change.Removal.push_back(
            TRecordEntry::ReplacedRegistryValue(RegistryPlaceText(root, key), previous->Values().front(), written));
    change.Undo = [root, missing, previous] {
        if (previous) previous->Restore();
        for (auto level = missing.rbegin(); level != missing.rend(); ++level) RemoveEmptyRegistryKey(root, *level);
    };
    return change;
}

TChange ListEntryWritten(const std::string& productName, std::function<void()> write) {
    const TRegistrySnapshot entry =
        TRegistrySnapshot::OfKey(HKEY_LOCAL_MACHINE, RegistryKeyName(kUninstallListKey + productName));
    return {"enter " + productName + " in the list of installed programs", {}, [entry] { entry.Restore(); },
            std::move(write)};
}

}  // namespace changes
}  // namespace tarvo
