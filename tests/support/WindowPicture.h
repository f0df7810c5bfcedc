// A window as the screen shows it, saved for a person to look at.
#pragma once

#include <windows.h>

#include <string>

namespace tarvo::test {

// The screen's part under the window (popups over it included), as a 24-bit BMP file.
bool SaveWindowPicture(HWND window, const std::string& path);

}  // namespace tarvo::test
