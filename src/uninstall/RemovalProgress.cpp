#include "uninstall/RemovalProgress.h"

#include <windows.h>

#include <cstdlib>

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/FileCopying.h"

namespace tarvo {

TRemovalProgress::TRemovalProgress(const std::string& documentPath) : path_(documentPath + ".progress") {
    const auto text = ReadFileBytes(path_);
    if (!text) return;
    // Only whole lines: one cut short by a kill names no path the record holds.
    // A line is the path, and the count it had after a tab (earlier builds: none).
    for (std::string::size_type start = 0, end; (end = text->find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        const std::string line = text->substr(start, end - start);
        const std::string::size_type tab = line.find('\t');
        released_[UpperCase(line.substr(0, tab))] =
            tab == std::string::npos ? kNoCount : static_cast<int>(std::strtol(line.c_str() + tab + 1, nullptr, 10));
    }
}

bool TRemovalProgress::Released(const std::string& path, std::optional<int32_t> count) const {
    const auto noted = released_.find(UpperCase(path));
    if (noted == released_.end()) return false;
    return noted->second == kNoCount || !count || *count < noted->second;
}

void TRemovalProgress::MarkReleased(const std::string& path, std::optional<int32_t> count) {
    char tail[24] = "\r\n";
    if (count) wsprintfA(tail, "\t%d\r\n", static_cast<int>(*count));
    if (!WriteFileBytes(path_, path + tail, TWriteMode::Append))
        throw ETarvoError("Cannot note the removal's progress in " + path_);
    released_[UpperCase(path)] = count.value_or(kNoCount);
}

void TRemovalProgress::Finish() { DeleteFileOrDefer(path_); }

}  // namespace tarvo
