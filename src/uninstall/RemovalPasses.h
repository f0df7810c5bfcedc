// Undoing a record's entries, kind after kind, without a word to the user: the
// removal run tells the outcome, and an installation that undoes itself can
// call this too.
#pragma once

#include <string>
#include <vector>

#include "changes/EntryRemovals.h"
#include "uninstall/RemovalDocument.h"

namespace tarvo {

class TPalmInstaller;
class TRemovalProgress;
class TRemovalSink;

// Notifiers, conduits, self-registered libraries, files with registry keys and
// values, then directories. Created directories and keys go deepest first and
// only when empty. productName names the list entry, which is passed over:
// the caller takes it last, so that a removal stopped on its way can be
// started again from it. Raises
// EConduitRegistryError when a recorded Conduit Manager does not load. With a
// removal's progress, a run started again gives up no shared use twice. A sink
// is told each pass as it begins, one step per pass.
TRemovalOutcome UndoRecordedEntries(TPalmInstaller& installer, const std::vector<TRecordEntry>& entries,
                                    const std::string& productName, TRemovalProgress* progress = nullptr,
                                    TRemovalSink* sink = nullptr);

}  // namespace tarvo
