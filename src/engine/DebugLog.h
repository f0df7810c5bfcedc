#pragma once

#include <string>

namespace tarvo {

// The four parts of a file's version joined with "."; raises when it has none.
std::string GetFileVersionText(const std::string& path);

}  // namespace tarvo
