#include <windows.h>

#include <cmath>

#include "base/WinHandles.h"
#include "base/vlInstallUtilities.h"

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

}  // namespace

int64_t FileSizeOf(const std::string& fileName) {
    if (!FileExists(fileName)) return 0;
    TFileHandle file(CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) return 0;
    return size.QuadPart;
}

// The count is 64-bit: files of 2 GiB and more keep a true size.
std::string FileSizeText(const std::string& fileName) {
    if (!FileExists(fileName)) return {};
    return FormatByteCount(FileSizeOf(fileName));
}

std::string FormatByteCount(int64_t count) {
    const double v = static_cast<double>(count);
    if (v < 1024) return std::to_string(count) + " bytes";
    if (v > 1073741824.0) return OneDecimal(v / 1073741824.0) + " GB";
    if (v > 1048576.0) return OneDecimal(v / 1048576.0) + " MB";
    return OneDecimal(v / 1024.0) + " KB";
}

}  // namespace tarvo
