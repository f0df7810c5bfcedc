// The shell's folder browser.
#pragma once

#include <windows.h>

#include <string>

namespace tarvo {

// Offers file-system folders only, with startFolder preselected; answers the
// chosen folder, or empty when the person cancels. Texts are UTF-8.
std::string BrowseForFolder(HWND owner, const std::string& title, const std::string& startFolder);

}  // namespace tarvo
