// The plan of a run with no one at the screen, made by the wizard's pages
// without a window: each page the wizard would show, in its order, with its
// defaults and its check, the licence taken as accepted.
#pragma once

#include <optional>
#include <string>

#include "base/TextIds.h"
#include "engine/InstallationPlan.h"

namespace tarvo {

class TPalmInstaller;

struct TUnattendedPlan {
    std::optional<TInstallationPlan> Plan;  // none: a page would need a person
    // Why there is none, with its argument.
    TTextId Reason = TTextId::UnattendedCannotGoOn;
    std::wstring Argument;
};

// Starts from the defaults' folders; a page whose check refuses what its
// defaults make, or an error of a page, gives no plan.
TUnattendedPlan MakeUnattendedPlan(TPalmInstaller& engine, const TInstallationPlan& defaults);

}  // namespace tarvo
