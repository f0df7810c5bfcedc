// An installation over another version of the product, decided before anything
// changes.
#pragma once

namespace tarvo {

class TOutcomeRecorder;
class TPalmInstaller;

// False, after its box, when a later version is installed and allowDowngrade
// does not let an earlier one over it (the run's exit code then says so).
// Over another version, the installation removes once it has succeeded what
// the installed version recorded and this one no longer installs; over the
// same version, or without versions to compare, it goes over it as it is.
bool AcceptVersionChange(TOutcomeRecorder& ui, TPalmInstaller& installer, bool allowDowngrade);

}  // namespace tarvo
