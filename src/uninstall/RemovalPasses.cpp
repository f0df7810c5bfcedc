#include "uninstall/RemovalPasses.h"

#include <functional>
#include <iterator>

#include "uninstall/RemovalSink.h"
#include "uninstall/RemovalSteps.h"

namespace tarvo {
namespace {

// What a sink shows while each pass runs, in the passes' order.
constexpr TTextId kPassStatus[] = {TTextId::StatusRemovingNotifiers, TTextId::StatusRemovingConduits,
                                   TTextId::StatusUnregisteringLibraries, TTextId::StatusRemovingFiles,
                                   TTextId::StatusRemovingFolders};
constexpr size_t kPassCount = std::size(kPassStatus);

}  // namespace

TRemovalOutcome UndoRecordedEntries(TPalmInstaller& installer, const std::vector<TRecordEntry>& entries,
                                    const std::string& productName, TRemovalProgress* progress, TRemovalSink* sink) {
    TRecordedFiles files(progress);
    TRemovalContext context{installer, productName, files, {}, {}};
    // A sink is told which pass begins: its status and the passes behind.
    size_t done = 0;
    std::function<void(TRemovalPass)> beginning;
    if (sink)
        beginning = [sink, &done](TRemovalPass pass) {
            sink->Progress(done++, kPassCount);
            sink->Status(kPassStatus[static_cast<size_t>(pass)]);
        };
    RemoveRecordedEntries(entries, context, beginning);
    if (sink) sink->Progress(kPassCount, kPassCount);
    return context.Outcome;
}

}  // namespace tarvo
