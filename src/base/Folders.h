// The well-known folders of the system and of the user.
#pragma once

#include <string>

namespace tarvo {

std::string GetProgramsFolder();
std::string GetDesktopFolder();
std::string GetQuickLaunchFolder();
std::string GetWindowsFolder();
std::string GetSystemFolder();
std::string GetTempFolder();
std::string GetProgramFilesFolder();

}  // namespace tarvo
