// An installation over an installed product: one document for both, so that
// one removal takes what either installation did.
#pragma once

#include <string>

#include "engine/UninstallRecord.h"

namespace tarvo {

// Appends the entries of the product's earlier document that the record does not
// hold yet (paths compared without regard to case; a second hotSyncPath is left
// out, the record's own wins). A document that is missing or cannot be read adds
// nothing.
void MergeEarlierDocument(TUninstallRecord& record, const std::string& documentPath);

// The earlier document's entries as written, none when it is missing or cannot
// be read: the document of a run over it ends with them while the run is under
// way, so that a run killed meanwhile leaves one document that removes both.
std::string EarlierEntriesText(const std::string& documentPath);

}  // namespace tarvo
