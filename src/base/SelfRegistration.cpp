// Libraries that register themselves with Windows, and taking them out again.
#include <windows.h>

#include "base/WinHandles.h"
#include "base/vlInstallUtilities.h"

namespace tarvo {

// The flags limit the search for dependent libraries to the library's own folder and System32,
// leaving out the current directory and PATH. The first flag requires dllPath to be a full path.
TLibraryHandle LoadSelfRegisteringLibrary(const std::string& dllPath) {
    return TLibraryHandle(
        LoadLibraryExA(dllPath.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
}

void UnregisterSelfRegisteredDll(const std::string& dllPath) {
    using TDllUnregisterServer = HRESULT(STDAPICALLTYPE*)();
    const TLibraryHandle library = LoadSelfRegisteringLibrary(dllPath);
    if (!library) return;
    // A library without this entry point is left as it is.
    if (const auto unregisterServer = GetEntryPoint<TDllUnregisterServer>(library.get(), "DllUnregisterServer"))
        unregisterServer();
}

}  // namespace tarvo
