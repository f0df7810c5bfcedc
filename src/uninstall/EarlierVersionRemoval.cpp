#include "uninstall/EarlierVersionRemoval.h"

#include <windows.h>

#include <set>

#include "base/FileBytes.h"
#include "base/FileCopying.h"
#include "base/RegistryItems.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "engine/EarlierVersionEntries.h"
#include "engine/TarvoTypes.h"
#include "xml/XmlDocument.h"
#include "uninstall/RemovalPasses.h"
#include "uninstall/RemovalProgress.h"

namespace tarvo {
namespace {

// The passes find the Conduit Manager through the HotSync folder: this run's
// wins over the earlier one, as in the merged document.
std::vector<TRecordEntry> WithHotSyncFolders(std::vector<TRecordEntry> entries, const TRecordMerge& merge) {
    for (const auto* side : {&merge.added, &merge.own})
        for (const auto& entry : *side)
            if (entry.Kind() == TRecordKind::HotSyncPath) entries.push_back(entry);
    return entries;
}

// A directory or a created key goes only when empty: one still there keeps its
// entry for the product's removal.
bool StillThere(const TRecordEntry& entry) {
    if (entry.IsDeletionOf(kDeletionDirectory)) return DirectoryExists(entry.DeletionPath());
    if (entry.IsDeletionOf(kDeletionRegistryKey)) {
        const auto place = ParseRegistryPlace(entry.DeletionPath());
        return place && RegistryKeyPresent(place->Root, place->Key);
    }
    return false;
}

// The document without the undone entries, written beside it and moved over
// it in one step: a run stopped meanwhile leaves it whole.
void WriteDocumentWithout(const std::string& documentPath, const std::set<std::string>& undone) {
    std::string record = UninstallRecordOpening();
    for (const auto& entry : RecordEntries(TXmlDocument::LoadFromFile(documentPath).Root()))
        if (!undone.count(entry.Identity())) record += entry.Written();
    record += kUninstallRecordClosing;
    TXmlDocument::LoadFromText(ToWide(record));  // the removal must be able to read it
    const std::string staged = FreshNameBeside(documentPath);
    if (!WriteFileBytes(staged, UninstallDocumentBytes(record)) ||
        !MoveFileExA(staged.c_str(), documentPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileA(staged.c_str());
        throw ETarvoError("Unable to write " + documentPath + ": " + SystemErrorText(error));
    }
}

// The passes, then the document without what they undid. Raises ETarvoError.
void RemoveEntries(TPalmInstaller& installer, const std::vector<TRecordEntry>& gone, const std::string& documentPath) {
    installer.Log.WriteLog("Removing what the earlier version installed and this one does not: " +
                           std::to_string(gone.size()) + " entries");
    TRemovalProgress progress(documentPath);
    const std::string& productName = installer.Settings.productName;
    const TRemovalOutcome outcome =
        UndoRecordedEntries(installer, WithHotSyncFolders(gone, installer.EarlierMerge), productName, &progress);
    if (outcome.restartNeeded) installer.RebootRequired = true;
    std::set<std::string> undone;
    for (const auto& entry : gone)
        if (!StillThere(entry)) undone.insert(entry.Identity());
    WriteDocumentWithout(documentPath, undone);
    progress.Finish();
    // The size Programs and Features shows counted the files that went.
    WriteUninstallListEntry(installer.ListEntryValues(documentPath, TXmlDocument::LoadFromFile(documentPath)));
}

}  // namespace

void RemoveWhatTheEarlierVersionLeft(TPalmInstaller& installer) {
    // The installation has succeeded: nothing here may turn it into a failure.
    try {
        const std::vector<TRecordEntry> gone =
            EntriesNoLongerInstalled(installer.EarlierMerge, installer.Settings.productName);
        // Only once the list entry names this run's document, which holds them too.
        const std::string documentPath = ProductDocumentPath(installer.Settings.productName);
        if (gone.empty() || !FileExists(documentPath) || SameText(documentPath, installer.EarlierDocument)) return;
        RemoveEntries(installer, gone, documentPath);
    } catch (const std::exception& e) {
        // Whatever the document still names, the product's removal takes.
        installer.Log.WriteLog(std::string("Removing what the earlier version left stopped: ") + e.what());
    }
}

}  // namespace tarvo
