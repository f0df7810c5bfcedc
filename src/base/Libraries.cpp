// Libraries of the system directory, and libraries that register themselves
// with Windows and taking them out again.
#include <windows.h>

#include "base/WinHandles.h"
#include "base/Libraries.h"

namespace tarvo {

HMODULE LoadSystemLibrary(const char* name) {
    char directory[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(directory, MAX_PATH);
    // For too small a buffer the call answers the size it needs, not a length, so a result of
    // MAX_PATH or more means that no path was written.
    if (length == 0 || length >= MAX_PATH) return nullptr;
    std::string path(directory, length);
    if (path.back() != '\\') path += '\\';
    return LoadLibraryA((path + name).c_str());
}

TLibraryHandle LoadSelfRegisteringLibrary(const std::string& dllPath) {
    // Searching the library's own directory requires dllPath to be a full path.
    return TLibraryHandle(
        LoadLibraryExA(dllPath.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
}

void UnregisterSelfRegisteredDll(const std::string& dllPath) {
    using TDllUnregisterServer = HRESULT(STDAPICALLTYPE*)();
    // Held to the end of the function: the entry point lies inside the loaded library and must not
    // outlive it.
    const TLibraryHandle library = LoadSelfRegisteringLibrary(dllPath);
    if (!library) return;
    if (const auto unregisterServer = GetEntryPoint<TDllUnregisterServer>(library.get(), "DllUnregisterServer"))
        unregisterServer();
}

}  // namespace tarvo
