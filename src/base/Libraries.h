// Loading libraries from where they belong: the system's own, and those that
// register themselves with Windows.
#pragma once

#include <windows.h>

#include <string>

#include "base/WinHandles.h"

namespace tarvo {

// Loads a library of the system directory by its full path, whatever the search order.
HMODULE LoadSystemLibrary(const char* name);

// The library's own needs are loaded from its directory and the system's, never from elsewhere.
TLibraryHandle LoadSelfRegisteringLibrary(const std::string& dllPath);
// Calls the library's DllUnregisterServer; a library that does not load, has no
// such entry point or reports a failure is passed over.
void UnregisterSelfRegisteredDll(const std::string& dllPath);

}  // namespace tarvo
