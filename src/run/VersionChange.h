// An installation over another version of the product, decided before anything
// changes.
#pragma once

#include <optional>

#include "run/RunOutcome.h"

namespace tarvo {

class TPalmInstaller;

// The refusal, with its box, when a later version is installed and
// allowDowngrade does not let an earlier one over it; none when the run goes on.
// Over another version, the installation removes once it has succeeded what
// the installed version recorded and this one no longer installs; over the
// same version, or without versions to compare, it goes over it as it is.
std::optional<TRunOutcome> RefusedVersionChange(TPalmInstaller& installer, bool allowDowngrade);

}  // namespace tarvo
