// A small window with a line of text and the hourglass, shown while the run
// waits on another program (HotSync restarting); a progress sink shows it.
#pragma once

#include <windows.h>

#include <string>

#include "base/GuiHandles.h"

namespace tarvo {

class TWaitNotice {
public:
    // Shown at once, centred on the screen, and the pending messages handled.
    // Without a display the window cannot be made, and nothing is shown.
    TWaitNotice(HWND owner, const std::wstring& caption, const std::wstring& text);
    ~TWaitNotice();
    TWaitNotice(const TWaitNotice&) = delete;
    TWaitNotice& operator=(const TWaitNotice&) = delete;

private:
    TWindow window_;
    HCURSOR previousCursor_ = nullptr;
};

}  // namespace tarvo
