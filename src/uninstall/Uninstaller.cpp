// Uninstall: removes an installed product by its uninstall document, one kind of
// entry after the other, then releases the engine copy and answers the outcome.
#include <windows.h>

#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/Registry.h"
#include "base/SharedUseCounts.h"
#include "base/TextUtils.h"
#include "changes/MachineKeys.h"
#include "engine/TarvoTypes.h"
#include "engine/UninstallListEntry.h"
#include "uninstall/RemovalDocument.h"
#include "uninstall/RemovalPasses.h"
#include "uninstall/RemovalProgress.h"
#include "uninstall/RemovalSink.h"

namespace tarvo {
namespace {

TRemovalEnd EndOf(const TRemovalOutcome& outcome) {
    if (outcome.restartNeeded) return TRemovalEnd::RestartNeeded;
    if (outcome.hotSyncRestartAdvised) return TRemovalEnd::HotSyncRestartAdvised;
    return TRemovalEnd::Removed;
}

}  // namespace

TRemovalEnd TPalmInstaller::Uninstall(TRemovalSink* sink) {
    const std::string& documentPath = Run.RemovalDocument;
    if (!FileExists(documentPath)) return TRemovalEnd::DocumentMissing;
    const TRemovalDocument document(documentPath);
    const std::string& productName = document.ProductName();
    if (sink && !sink->Begin(productName.empty() ? ExtractFileName(documentPath) : productName)) {
        return TRemovalEnd::Declined;
    }
    TRemovalProgress progress(documentPath);
    const TRemovalOutcome outcome = UndoRecordedEntries(*this, document.Entries(), productName, &progress, sink);

    // Only now that every entry is undone: the engine copy goes with its last
    // product (at the next start when it is the running program), whatever
    // program the removal was started as.
    const std::string engineCopy = EngineCopyPath();
    const std::optional<int32_t> count = SharedUseCount(engineCopy);
    // An installation killed before it counted the engine copy took no use of it.
    const auto before =
        ReadRegistryDword(OpenRegistryKey(HKEY_LOCAL_MACHINE, RegistryKeyName(kUninstallListKey + productName)).get(),
                          kEngineCountBefore);
    if ((!before || count.value_or(0) > static_cast<int32_t>(*before)) && !progress.Released(engineCopy, count)) {
        progress.MarkReleased(engineCopy, count);
        ReleaseSharedDll(engineCopy);
    }
    // The list entry goes last, so that a removal stopped on its way is started
    // again from it; one that names another document is that one's.
    const std::string listed = ProductDocumentPath(productName);
    const bool ownEntry = outcome.listEntryRecorded && (listed.empty() || SameText(listed, documentPath));
    if (ownEntry) DeleteMachineRegistryKey(kUninstallListKey + productName);
    DeleteFileOrDefer(documentPath);
    if (ownEntry) DeleteStrayDocuments(productName, documentPath);
    progress.Finish();
    if (sink) sink->Status(TTextId::StatusRemovalComplete);
    return EndOf(outcome);
}

}  // namespace tarvo
