// The well-known folders of the system and of the user.
#pragma once

#include <string>

namespace tarvo {

std::string GetProgramsFolder();
std::string GetDesktopFolder();
std::string GetQuickLaunchFolder();
std::string GetWindowsFolder();
// The system folder where its files lie. A 32-bit program on 64-bit Windows is
// shown SysWOW64 under the name system32; a path that outlives the process, or
// is compared with where a file really is, must name SysWOW64.
std::string GetSystemFolder();
// Whether this is a 32-bit program on 64-bit Windows.
bool RunsUnderWow64();
// A path that names the redirected system folder (system32, as a 32-bit program
// on 64-bit Windows is shown it) spelled where it lies (SysWOW64); any other path,
// and every path elsewhere, as it is. Earlier documents name system32.
std::string SpelledWhereItLies(const std::string& path);
// The same file of the system folder under its other name (system32 for
// SysWOW64 and back); empty where a path has one name only.
std::string OtherSystemFolderSpelling(const std::string& path);
std::string GetTempFolder();
std::string GetProgramFilesFolder();

}  // namespace tarvo
