// Links planted as another user would plant them. Wine follows a Unix symbolic
// link in its drive_c as Windows follows a junction or a symbolic link, and
// makes none itself: the link is made by the Unix ln, which Wine starts.
#pragma once

#include <string>
#include <vector>

namespace tarvo::test {

// Makes link a symbolic link to target (a directory or a file); false when it
// could not be made.
bool PlantLink(const std::string& link, const std::string& target);
// Removes a planted link, never what it leads to, and waits until it is gone.
void RemoveLink(const std::string& link);
// Removes the planted links; false while one is still there, and then nothing
// may be cleaned up through it: it may lead into the system folder.
bool RemoveLinks(const std::vector<std::string>& links);

}  // namespace tarvo::test
