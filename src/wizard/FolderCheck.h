// Whether Windows can make a folder of the path a person typed, before the
// installation tries.
#pragma once

#include <string>

namespace tarvo {

// Why the path cannot be an installation folder, in the person's words; empty
// when its form is sound. Only the text is looked at, not the disk.
std::string FolderFormProblem(const std::string& path);

}  // namespace tarvo
