// A conduit entered in the Conduit Manager: a creator the entering made new is
// taken back after a failure, and the removal takes the conduit out through the
// Conduit Manager of the recorded HotSync folder.
#include <memory>

#include "changes/Changes.h"
#include "changes/EntryRemovals.h"
#include "palm/ConduitManagerCalls.h"

namespace tarvo {
namespace {

bool NamesConduit(const TRecordEntry& entry, const TRemovalContext&) {
    return entry.Kind() == TRecordKind::RemoveConduit;
}

void RemoveConduit(const TRecordEntry& entry, TRemovalContext& context) {
    const auto conduitManager = context.ConduitManager();
    if (!conduitManager) return;
    context.Outcome.hotSyncRestartAdvised = true;
    RemoveConduitEntry(conduitManager->get(), entry.CreatorId());
}

}  // namespace

const TEntryRemoval kConduitRemoval{TRemovalPass::Conduits, NamesConduit, RemoveConduit};

namespace changes {

TChange ConduitEntered(const std::string& conduitPath, const std::string& creatorId,
                       std::function<void(HMODULE& madeNewIn)> enter) {
    const auto madeNewIn = std::make_shared<HMODULE>(nullptr);
    return {"enter conduit " + creatorId,
            {TRecordEntry::RemoveConduit(conduitPath, creatorId)},
            [madeNewIn, creatorId] {
                if (*madeNewIn) RemoveConduitEntry(*madeNewIn, creatorId);
            },
            [madeNewIn, enter = std::move(enter)] { enter(*madeNewIn); },
            true};
}

}  // namespace changes
}  // namespace tarvo
