#include "engine/DebugLog.h"

#include <fstream>

#include "engine/TarvoTypes.h"
#include "stages/vlInstallUtilities.h"

namespace tarvo {
namespace {

void WriteLine(const std::string& path, std::ios::openmode mode, const std::string& text) {
    std::ofstream log(path, std::ios::binary | mode);
    if (log) log << text << "\r\n";
    if (!log) throw ETarvoError("I/O error writing the debug log " + path);
}

}  // namespace

std::string GetFileVersionText(const std::string& path) {
    const TFileVersion v = GetFileVersion(path);
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

void TPalmInstaller::StartLog() {
    const std::string version = GetFileVersionText(ProgramPath);
    std::ofstream log(LogPath, std::ios::binary | std::ios::trunc);
    if (log) log << "Beginning Install\r\n" << version << "\r\n" << std::string(55, '_') << "\r\n";
    if (!log) throw ETarvoError("I/O error writing the debug log " + LogPath);
}

void TPalmInstaller::WriteLog(const std::string& text) {
    if (!Settings.genDebugLog) return;
    WriteLine(LogPath, std::ios::app, text);
}

}  // namespace tarvo
