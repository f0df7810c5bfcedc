// Uninstall: removes an installed product by its uninstall document, one kind of
// entry after the other, then releases the engine copy and tells the outcome.
#include <windows.h>

#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/SharedUseCounts.h"
#include "engine/TarvoTypes.h"
#include "engine/UninstallListEntry.h"
#include "uninstall/RemovalDocument.h"
#include "uninstall/RemovalPasses.h"
#include "uninstall/RemovalProgress.h"
#include "palm/ConduitManagerCalls.h"

namespace tarvo {
namespace {

void TellOutcome(TUserInterface& ui, const TRemovalOutcome& outcome) {
    if (outcome.restartNeeded) {
        if (ui.Show(TTextId::RestartQuestionAfterRemoval) == IDYES) ui.RestartSystem();
    } else if (outcome.hotSyncRestartAdvised) {
        ui.Show(TTextId::RestartHotSyncForRemoval);
    } else {
        ui.Show(TTextId::RemovalComplete);
    }
}

}  // namespace

void TPalmInstaller::Uninstall() {
    const std::string& documentPath = Run.RemovalDocument;
    if (!FileExists(documentPath)) {
        UI.Show(TTextId::RemovalDataMissing);
        return;
    }
    const TRemovalDocument document(documentPath);
    TRemovalProgress progress(documentPath);
    const TRemovalOutcome outcome = UndoRecordedEntries(*this, document.Entries(), document.ProductName(), &progress);

    // Only now that every entry is undone: the engine copy goes with its last
    // product (at the next start when it is the running program), whatever
    // program the removal was started as.
    const std::string engineCopy = EngineCopyPath();
    if (!progress.Released(engineCopy)) {
        progress.MarkReleased(engineCopy);
        ReleaseSharedDll(engineCopy);
    }
    DeleteFileOrDefer(documentPath);
    progress.Finish();
    TellOutcome(UI, outcome);
}

void TPalmInstaller::UnregisterNotifier(HMODULE conduitManager, const std::string& notifierPath) {
    UnregisterFoundNotifier(conduitManager, notifierPath);
}

}  // namespace tarvo
