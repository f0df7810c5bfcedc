// Keeps the wizard's controls and their models in step: pushes what the page
// logic changed to the controls, and stores what the person changed in the model.
// A shadow of what was last pushed keeps pushes to what changed, so that an edit
// keeps its caret and a list does not flicker.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "wizard/WizardControls.h"
#include "wizard/WizardLayout.h"

namespace tarvo {

struct TPushedState {
    bool known = false;  // nothing pushed yet: push everything
    std::string caption;
    bool visible = false;
    bool enabled = false;
    bool checked = false;
    std::vector<std::string> items;
    std::vector<bool> ticks;
    int itemIndex = -1;
    int max = 0;
    int position = 0;
    std::string fileName;
    int zOrder = 0;
    bool yielding = false;  // shortened for the visible sibling below it
};

struct TControlWindow {
    const TControlLayout* layout;
    HWND hwnd;
    TControl* model;  // none for controls the logic never changes
    TPushedState pushed;
};

TControlWindow* FindControlWindow(std::vector<TControlWindow>& controls, int id);

// Pushes every model change; dpi places controls that yield to a sibling.
void SyncControls(std::vector<TControlWindow>& controls, int dpi);

// What the person changed, into the model and the shadow.
void StoreText(TControlWindow& control);
void StoreSelection(TControlWindow& control);
void StoreTicks(TControlWindow& control);
void StoreCheckStates(std::vector<TControlWindow>& controls);  // radio buttons change each other

}  // namespace tarvo
