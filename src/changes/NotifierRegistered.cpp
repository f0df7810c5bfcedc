// A HotSync notifier registered with the Conduit Manager: one it did not know
// before is unregistered after a failure; the removal unregisters it through
// the Conduit Manager of the recorded HotSync folder.
#include "changes/Changes.h"
#include "changes/EntryRemovals.h"
#include "engine/TarvoTypes.h"
#include "palm/ConduitManagerCalls.h"

namespace tarvo {
namespace {

bool NamesNotifier(const TRecordEntry& entry, const TRemovalContext&) { return entry.Kind() == TRecordKind::UnNotify; }

// A product with a notifier but no conduit recorded no HotSync folder in
// earlier builds; its notifier entry is passed over.
void UnregisterRecordedNotifier(const TRecordEntry& entry, TRemovalContext& context) {
    if (const auto conduitManager = context.ConduitManager())
        context.Installer.UnregisterNotifier(conduitManager->get(), entry.NotifierPath());
}

}  // namespace

const TEntryRemoval kNotifierRemoval{TRemovalPass::Notifiers, NamesNotifier, UnregisterRecordedNotifier};

void TPalmInstaller::UnregisterNotifier(HMODULE conduitManager, const std::string& notifierPath) {
    UnregisterFoundNotifier(conduitManager, notifierPath);
}

namespace changes {

TChange NotifierRegistered(HMODULE conduitManager, const std::string& path, bool knownBefore,
                           std::function<void()> registerNotifier) {
    TChange change{
        "register notifier " + path, {TRecordEntry::UnNotify(path)}, nullptr, std::move(registerNotifier), true};
    if (!knownBefore) {
        change.Undo = [conduitManager, path] { UnregisterNotifierEntry(conduitManager, path); };
    }
    return change;
}

}  // namespace changes
}  // namespace tarvo
