// What a screen reader hears of the wizard's controls: edits and lists are
// named by the label before them, "..." is "Browse", and the feature tree
// tells each node's choice in words. The system's own accessible object of each
// control does the rest.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "wizardwindow/WizardSync.h"

namespace tarvo {

class TFeatureTreeWindow;
class TfrmInstallationWizard;

// What one control's answers are made from.
struct TAccessibleNaming {
    HWND label = nullptr;
    std::wstring fixedName;
    const TFeatureTreeWindow* tree = nullptr;  // the feature tree's nodes
    const TfrmInstallationWizard* form = nullptr;
};

// Must outlive the controls.
std::vector<std::unique_ptr<TAccessibleNaming>> AttachAccessibleNames(std::vector<TControlWindow>& controls,
                                                                      const TFeatureTreeWindow& tree,
                                                                      const TfrmInstallationWizard& form);

}  // namespace tarvo
