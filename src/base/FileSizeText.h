// Size texts beside a file's description.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo {

int64_t FileSizeOf(const std::string& fileName);        // 0 when there is no such file
std::string FileSizeText(const std::string& fileName);  // empty when there is no such file
std::string FormatByteCount(int64_t count);

}  // namespace tarvo
