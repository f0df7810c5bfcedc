// An installation over another version of the product: which of the earlier
// installation's entries name what this one no longer installs.
#pragma once

#include <string>
#include <vector>

#include "engine/RecordMerge.h"

namespace tarvo {

// Of the entries the merge added from the earlier document, those whose thing
// this run's record does not take over: a file, directory, key or library it
// does not name, a value it neither added nor wrote over, a conduit whose
// creator it did not enter. The product's own list entry, the HotSync folder
// and entries of kinds the removal does not know never are among them.
std::vector<TRecordEntry> EntriesNoLongerInstalled(const TRecordMerge& merge, const std::string& productName);

}  // namespace tarvo
