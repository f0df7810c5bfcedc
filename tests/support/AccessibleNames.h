// What a screen reader hears of a window, from this process or another: the
// names its accessible object gives for itself and for its simple children.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarvo::test {

// The window's own accessible name; "(none)" when it has no object or no name.
std::string AccessibleName(HWND window);
// The names of its children, numbered from 1, in order.
std::vector<std::string> AccessibleChildNames(HWND window);

}  // namespace tarvo::test
