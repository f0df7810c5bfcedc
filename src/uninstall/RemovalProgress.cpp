#include "uninstall/RemovalProgress.h"

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/FileCopying.h"

namespace tarvo {

TRemovalProgress::TRemovalProgress(const std::string& documentPath) : path_(documentPath + ".progress") {
    const auto text = ReadFileBytes(path_);
    if (!text) return;
    // Only whole lines: one cut short by a kill names no path the record holds.
    for (std::string::size_type start = 0, end; (end = text->find("\r\n", start)) != std::string::npos; start = end + 2)
        released_.insert(UpperCase(text->substr(start, end - start)));
}

bool TRemovalProgress::Released(const std::string& path) const { return released_.count(UpperCase(path)) > 0; }

void TRemovalProgress::MarkReleased(const std::string& path) {
    if (!WriteFileBytes(path_, path + "\r\n", TWriteMode::Append))
        throw ETarvoError("Cannot note the removal's progress in " + path_);
    released_.insert(UpperCase(path));
}

void TRemovalProgress::Finish() { DeleteFileOrDefer(path_); }

}  // namespace tarvo
