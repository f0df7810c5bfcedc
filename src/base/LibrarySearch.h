// Programs started from a download folder: nothing planted beside them may be
// loaded in place of a system library.
#pragma once

namespace tarvo {

// Before any library is loaded: libraries come from the system directory only,
// never from beside the program or the current directory.
void RestrictLibrarySearch();

}  // namespace tarvo
