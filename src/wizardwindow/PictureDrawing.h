// The wizard's pictures drawn on a thread of their own while the window and its
// controls are made: drawn pixel by pixel, they took about as long as making
// all the rest of the first page.
#pragma once

#include <windows.h>

#include <string>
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

// The vendor's pictures in place of the welcome and header pictures; empty: the drawn ones.
struct TVendorPictureFiles {
    std::wstring welcome, header;
};

class TPictureDrawing {
public:
    // Starts drawing every picture of the layout at the screen's dpi, or
    // loading the vendor's where it has one that can be read.
    TPictureDrawing(int dpi, TVendorPictureFiles vendor);
    ~TPictureDrawing();
    TPictureDrawing(const TPictureDrawing&) = delete;
    TPictureDrawing& operator=(const TPictureDrawing&) = delete;

    // Waits until they are drawn and hands them over (once).
    std::vector<TPlacedPicture> Take();

private:
    static DWORD WINAPI DrawAll(void* self);
    void Wait();

    TVendorPictureFiles vendor_;
    std::vector<TPlacedPicture> pictures_;
    TKernelHandle thread_;
};

}  // namespace tarvo
