// The few services of the system the launcher's pieces share.
#pragma once

#include <string>

#include "base/WinHandles.h"

namespace tarvo::launcher {

// Loads a library of the system folder by its full path, so that nothing of
// the same name elsewhere (beside the download) can stand in for it.
TLibraryHandle LoadSystemLibrary(const wchar_t* name);

// The system's text for an error code, without its line break.
std::wstring SystemMessage(unsigned long error);

}  // namespace tarvo::launcher
