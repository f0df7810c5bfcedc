#include "uninstall/RemovalPasses.h"

#include "uninstall/RemovalSteps.h"

namespace tarvo {

TRemovalOutcome UndoRecordedEntries(TPalmInstaller& installer, const std::vector<TRecordEntry>& entries,
                                    const std::string& productName, TRemovalProgress* progress) {
    TRecordedFiles files(progress);
    TRemovalContext context{installer, productName, files, {}, {}};
    RemoveRecordedEntries(entries, context);
    return context.Outcome;
}

}  // namespace tarvo
