// After an installation over another version of the product has succeeded:
// what that version's installation recorded and this one no longer installs
// goes, as the removal would take it.
#pragma once

namespace tarvo {

class TPalmInstaller;

// Undoes the earlier entries this run did not take over (the removal's passes,
// with the removal's note of given-up uses beside the document, so that a run
// stopped in the middle gives up no use twice when the product is removed),
// then writes the document again without them. What is still there (a
// directory or key others' files keep) stays in it. A failure is logged and
// leaves the document as it was: the product's removal takes the rest.
void RemoveWhatTheEarlierVersionLeft(TPalmInstaller& installer);

}  // namespace tarvo
