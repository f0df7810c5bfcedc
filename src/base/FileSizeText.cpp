#include <windows.h>

#include <cmath>
#include <optional>

#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/FileSizeText.h"

namespace tarvo {
namespace {

std::string DecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) > 1) return separator;
    return ".";
}

// One decimal place at most, no trailing zeros, no thousands separator. Counted
// in whole tenths, so no floating-point formatting is linked in for it.
std::string OneDecimal(double value) {
    const auto tenths = static_cast<int64_t>(std::round(value * 10.0));
    const std::string whole = std::to_string(tenths / 10);
    if (tenths % 10 == 0) return whole;
    return whole + DecimalSeparator() + static_cast<char>('0' + tenths % 10);
}

// Read from the file system's entry, without opening the file: a product's list
// of files is read at every start.
std::optional<int64_t> FindFileSize(const std::string& fileName) {
    const auto data = FileAttributeData(fileName);
    if (!data || (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    return static_cast<int64_t>(FileByteCount(*data));
}

}  // namespace

int64_t FileSizeOf(const std::string& fileName) { return FindFileSize(fileName).value_or(0); }

// The count is 64-bit: files of 2 GiB and more keep a true size.
std::string FileSizeText(const std::string& fileName) {
    const std::optional<int64_t> size = FindFileSize(fileName);
    return size ? FormatByteCount(*size) : std::string();
}

std::string FormatByteCount(int64_t count) {
    const double v = static_cast<double>(count);
    if (v < 1024) return std::to_string(count) + " bytes";
    if (v > 1073741824.0) return OneDecimal(v / 1073741824.0) + " GB";
    if (v > 1048576.0) return OneDecimal(v / 1048576.0) + " MB";
    return OneDecimal(v / 1024.0) + " KB";
}

}  // namespace tarvo
