// A vendor's own picture in place of one the wizard draws.
#pragma once

#include <windows.h>

#include <string>

#include "base/GuiHandles.h"

namespace tarvo {

// The bitmap file scaled into width x height pixels, its proportions kept and
// centred on the background; none when the file cannot be read as a bitmap.
TGdiObject LoadVendorPicture(const std::wstring& path, int width, int height, COLORREF background);

}  // namespace tarvo
