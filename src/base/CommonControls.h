// The common controls library (version 6, as the manifest asks), loaded with
// the first window that needs it. Imported, it would be loaded with its window
// classes in every run, a silent one and a removal too: about 40 ms under Wine.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace tarvo {

struct TCommonControls {
    decltype(&::ImageList_Create) ImageListCreate = nullptr;
    decltype(&::ImageList_Add) ImageListAdd = nullptr;
    decltype(&::ImageList_Destroy) ImageListDestroy = nullptr;
    decltype(&::ImageList_DrawEx) ImageListDrawEx = nullptr;
    decltype(&::ImageList_GetIconSize) ImageListGetIconSize = nullptr;
    decltype(&::SetWindowSubclass) SetWindowSubclass = nullptr;
    decltype(&::RemoveWindowSubclass) RemoveWindowSubclass = nullptr;
    decltype(&::DefSubclassProc) DefSubclassProc = nullptr;

    bool Complete() const;
};

// Loads the library and registers its window classes on the first call. It
// stays loaded for the rest of the run: the windows made from its classes need
// it. Functions the library lacks stay null; Complete() tells.
const TCommonControls& CommonControls();

// Called before the engine makes a window of its own; false when the library
// cannot be had, and a window made all the same gets no common controls.
bool InitializeCommonControls();

}  // namespace tarvo
