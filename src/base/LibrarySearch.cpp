#include "base/LibrarySearch.h"

#include <windows.h>

#include "base/WinHandles.h"

namespace tarvo {

void RestrictLibrarySearch() {
    using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
    using TSetDllDirectoryW = BOOL(WINAPI*)(LPCWSTR);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (const auto restrict = GetEntryPoint<TSetDefaultDllDirectories>(kernel, "SetDefaultDllDirectories"))
        if (restrict(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
    // Windows 7 without its update KB2533623: at least take the current directory out of the search.
    if (const auto setDirectory = GetEntryPoint<TSetDllDirectoryW>(kernel, "SetDllDirectoryW")) setDirectory(L"");
}

}  // namespace tarvo
