// An installation over an installed product: one document for both, so that
// one removal takes what either installation did.
#pragma once

#include <string>
#include <vector>

#include "engine/UninstallRecord.h"

namespace tarvo {

// What a merge found: the record's own entries, and the earlier document's
// entries it appended.
struct TRecordMerge {
    std::vector<TRecordEntry> own;
    std::vector<TRecordEntry> added;
};

// Appends the entries of the product's earlier document that the record does not
// hold yet (paths compared without regard to case; a second hotSyncPath is left
// out, the record's own wins). A document that is missing or cannot be read adds
// nothing.
TRecordMerge MergeEarlierDocument(TUninstallRecord& record, const std::string& documentPath);

// The earlier document's entries as written, none when it is missing or cannot
// be read: the document of a run over it ends with them while the run is under
// way, so that a run killed meanwhile leaves one document that removes both.
std::string EarlierEntriesText(const std::string& documentPath);

}  // namespace tarvo
