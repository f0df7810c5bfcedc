/*
 * Binds comctl32.dll at run time: the first call of CommonControls() loads the library, registers
 * window classes and looks up the functions, and later calls get the same table.
 * InitializeCommonControls() reduces that table to one answer, whether it is complete.
 */
#include "base/CommonControls.h"

#include <type_traits>

#include "base/WinHandles.h"

namespace tarvo {
namespace {

TCommonControls LoadCommonControls() {
    TCommonControls functions;
    const HMODULE library = LoadLibraryW(L"comctl32.dll");
    // A failed load hands back the table with its pointers null, and the static in
    // CommonControls() keeps it: the load is not tried again in this process.
    if (!library) return functions;
    using TInitCommonControlsEx = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    if (auto initialize = GetEntryPoint<TInitCommonControlsEx>(library, "InitCommonControlsEx")) {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        initialize(&controls);
    }
    const auto find = [library](auto& function, const char* name) {
        // The pointer type comes from the member passed in; decltype of a reference parameter is
        // itself a reference, so that is stripped before the lookup.
        function = GetEntryPoint<std::remove_reference_t<decltype(function)>>(library, name);
    };
    find(functions.ImageListCreate, "ImageList_Create");
    find(functions.ImageListAdd, "ImageList_Add");
    find(functions.ImageListDestroy, "ImageList_Destroy");
    find(functions.ImageListDrawEx, "ImageList_DrawEx");
    find(functions.ImageListGetIconSize, "ImageList_GetIconSize");
    find(functions.SetWindowSubclass, "SetWindowSubclass");
    find(functions.RemoveWindowSubclass, "RemoveWindowSubclass");
    find(functions.DefSubclassProc, "DefSubclassProc");
    return functions;
}

}  // namespace

bool TCommonControls::Complete() const {
    return ImageListCreate && ImageListAdd && ImageListDestroy && ImageListDrawEx && ImageListGetIconSize &&
           SetWindowSubclass && RemoveWindowSubclass && DefSubclassProc;
}

const TCommonControls& CommonControls() {
    // One binding for the process, as the library's window classes are.
    static const TCommonControls functions = LoadCommonControls();
    return functions;
}

bool InitializeCommonControls() { return CommonControls().Complete(); }

}  // namespace tarvo
