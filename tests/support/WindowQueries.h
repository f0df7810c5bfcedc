// Looking at the windows of another process (or of this one from another thread).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tarvo::test {

std::string WindowText(HWND window);
std::string ClassName(HWND window);

// The first visible top-level window of the process (owned windows included)
// that the test accepts; none when there is no such window.
HWND FindTopLevelWindow(DWORD processId, const std::function<bool(HWND)>& accept);

}  // namespace tarvo::test
