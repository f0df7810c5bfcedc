// Makes the wizard's window and its controls from the layout table.
#pragma once

#include <windows.h>

#include <vector>

#include "base/GuiHandles.h"
#include "wizard/WizardSync.h"

namespace tarvo {

class TfrmInstallationWizard;

struct TWizardFonts {
    TGdiObject normal, bold, title;
};
TWizardFonts CreateWizardFonts(int dpi);

// The screen's pixels per inch (the program declares itself DPI aware).
int ScreenDpi();
// A layout rectangle in device pixels.
RECT ScaledRect(const TLayoutRect& rect, int dpi);

// The top-level window, hidden and centred on the desktop, with the form's client
// area at the given DPI. param reaches the procedure's WM_NCCREATE.
TWindow CreateWizardFrame(WNDPROC procedure, void* param, int dpi);

// Every control of the layout, each with its model from the form, in table order.
std::vector<TControlWindow> CreateControls(HWND frame, TfrmInstallationWizard& form, const TWizardFonts& fonts,
                                           const char* richEditClass, int dpi);

// Paints a static or button's background in a system colour (WM_CTLCOLOR*).
LRESULT ControlBackground(HDC dc, int colorIndex);

// Draws the pictures into the picture controls; the bitmaps must outlive them.
std::vector<TGdiObject> ShowPictures(const std::vector<TControlWindow>& controls, int dpi);

}  // namespace tarvo
