/*
 * Writes the installer's debug log as CRLF text: a header with the program's own version and a
 * rule of 55 underscores, then one appended line per message. A failed write raises ETarvoError.
 */
#include "engine/DebugLog.h"


#include "engine/FileBytes.h"
#include "engine/TarvoTypes.h"
#include "stages/vlInstallUtilities.h"

namespace tarvo {
std::string GetFileVersionText(const std::string& path) {
    const TFileVersion v = GetFileVersion(path);
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

void TPalmInstaller::StartLog() {
    const std::string version = GetFileVersionText(ProgramPath);
    const std::string header = "Beginning Install\r\n" + version + "\r\n" + std::string(55, '_') + "\r\n";
    if (!WriteFileBytes(LogPath, header)) throw ETarvoError("I/O error writing the debug log " + LogPath);
}

void TPalmInstaller::WriteLog(const std::string& text) {
    // With the setting off nothing is written, so no write error can arise either.
    if (!Settings.genDebugLog) return;
    if (!WriteFileBytes(LogPath, text + "\r\n", TWriteMode::Append))
        throw ETarvoError("I/O error writing the debug log " + LogPath);
}

}  // namespace tarvo
