// What the dialog keys do in the controls that would otherwise keep them: the
// message text leaves Tab, Enter and Esc to the wizard, and the Start menu list
// reports a choice only when the person makes one.
#pragma once

#include <windows.h>

#include <vector>

#include "wizardwindow/WizardSync.h"

namespace tarvo {

// Sent by the list (WM_COMMAND, with the list's id) when the person chooses its
// selected entry: a click, Space or Enter. Moving the selection is no choice.
constexpr WORD kListEntryChosen = 0x4001;

void AttachKeyHandling(std::vector<TControlWindow>& controls);

// Gives the control the focus with something to show for it: a list's or a
// tree's first entry carries the focus mark when none does yet.
void ShowFocusOn(HWND control);

}  // namespace tarvo
