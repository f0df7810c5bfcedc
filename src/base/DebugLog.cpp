#include "base/DebugLog.h"

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/FileVersions.h"

namespace tarvo {

std::string GetFileVersionText(const std::string& path) {
    const TFileVersion v = GetFileVersion(path);
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." + std::to_string(v[3]);
}

void TDebugLog::Start(const std::string& programPath, TWriteMode mode) {
    if (started_) return;
    Enable();
    const std::string version = GetFileVersionText(programPath);
    const std::string header = "Beginning Install\r\n" + version + "\r\n" + std::string(55, '_') + "\r\n";
    if (!WriteFileBytes(Path, header, mode)) throw ETarvoError("I/O error writing the debug log " + Path);
    // Set only once the header is written: after a Start that raised, another call tries again,
    // though the log is already enabled by then.
    started_ = true;
}

void TDebugLog::WriteLog(const std::string& text) const {
    if (!enabled_) return;
    if (!WriteFileBytes(Path, text + "\r\n", TWriteMode::Append))
        throw ETarvoError("I/O error writing the debug log " + Path);
}

}  // namespace tarvo
