#include "run/SettingsCheckRun.h"

#include <windows.h>

#include "base/DebugLog.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo {
namespace {

// Standard output when the caller gave one (a pipe, a file), else the console
// of the process that started this one. Empty when there is neither.
bool WriteToConsole(const std::string& text) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    TFileHandle console;
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
        console.reset(CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  0, nullptr));
        if (!console) return false;
        output = console.get();
    }
    DWORD written = 0;
    return WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

}  // namespace

TRunOutcome RunSettingsCheck(const std::string& folder, const TDebugLog& log, bool strict) {
    std::vector<std::string> report;
    const bool clean = CheckProductSettings(folder, report, strict);
    std::string text;
    for (const auto& line : report) {
        text += line + "\r\n";
        if (log.Enabled()) log.WriteLog(line);
    }
    const TRunEnd end = clean ? TRunEnd::Succeeded : TRunEnd::CheckFoundErrors;
    if (WriteToConsole(text) || log.Enabled()) return {end};
    return Told(end, clean ? TTextId::SettingsCheckPassed : TTextId::SettingsCheckFailed, {ToWide(text)});
}

}  // namespace tarvo
