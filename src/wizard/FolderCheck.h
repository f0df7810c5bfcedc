// Whether Windows can make a folder of the path a person typed, before the
// installation tries.
#pragma once

#include <optional>
#include <string>

#include "base/TextIds.h"

namespace tarvo {

// Why the path cannot be an installation folder, as a text for the person;
// none when its form is sound. Only the text is looked at, not the disk.
std::optional<TTextId> FolderFormProblem(const std::string& path);

}  // namespace tarvo
