// The wizard's pictures drawn on a thread of their own while the window and its
// controls are made: drawn pixel by pixel, they took about as long as making
// all the rest of the first page.
#pragma once

#include <windows.h>

#include <vector>

#include "base/GuiHandles.h"
#include "base/WinHandles.h"
#include "pictures/WizardPictures.h"

namespace tarvo {

// One picture control of the layout and its bitmap, sized for the screen.
struct TPlacedPicture {
    int id;
    TWizardPicture picture;
    RECT place;
    TGdiObject bitmap;
};

class TPictureDrawing {
public:
    // Starts drawing every picture of the layout at the screen's dpi.
    explicit TPictureDrawing(int dpi);
    ~TPictureDrawing();
    TPictureDrawing(const TPictureDrawing&) = delete;
    TPictureDrawing& operator=(const TPictureDrawing&) = delete;

    // Waits until they are drawn and hands them over (once).
    std::vector<TPlacedPicture> Take();

private:
    static DWORD WINAPI DrawAll(void* self);
    void Wait();

    std::vector<TPlacedPicture> pictures_;
    TKernelHandle thread_;
};

}  // namespace tarvo
