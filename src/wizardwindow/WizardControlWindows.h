// Makes the wizard's window and its controls from the layout table.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "base/GuiHandles.h"
#include "base/TextCatalogue.h"
#include "wizardwindow/PictureDrawing.h"
#include "wizardwindow/WizardSync.h"

namespace tarvo {

class TfrmInstallationWizard;

struct TWizardFonts {
    TGdiObject normal, bold, title;
};
// The dialog font's face for a language, and the character set it must have.
struct TDialogFont {
    const wchar_t* face;
    BYTE charSet;
};
TDialogFont DialogFontOf(TLanguage language);
TWizardFonts CreateWizardFonts(TLanguage language, int dpi);

// The screen's pixels per inch (the program declares itself DPI aware).
int ScreenDpi();
// A layout rectangle in device pixels.
RECT ScaledRect(const TLayoutRect& rect, int dpi);

// The top-level window, hidden and centred on the desktop, with the form's client
// area at the given DPI. param reaches the procedure's WM_NCCREATE.
TWindow CreateWizardFrame(WNDPROC procedure, void* param, const std::wstring& caption, int dpi);
// A top-level window of the wizard's frame, of a registered class, with a
// client area of client 96-DPI pixels at dpi.
TWindow CreateCentredFrame(const std::wstring& windowClass, const std::wstring& caption, SIZE client,
                           DWORD extraExStyle, int dpi, void* param);

// Every control of the layout, each with its model from the form, in table order.
std::vector<TControlWindow> CreateControls(HWND frame, TfrmInstallationWizard& form, const TWizardFonts& fonts,
                                           const wchar_t* richEditClass, int dpi);

// Paints a static or button's background in a system colour (WM_CTLCOLOR*).
LRESULT ControlBackground(HDC dc, int colorIndex);

// Puts the drawn pictures into their controls; the bitmaps must outlive them.
std::vector<TGdiObject> ShowPictures(std::vector<TControlWindow>& controls, std::vector<TPlacedPicture> pictures);

}  // namespace tarvo
