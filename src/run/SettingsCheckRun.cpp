#include "run/SettingsCheckRun.h"

#include <windows.h>

#include "base/DebugLog.h"
#include "base/TextUtils.h"
#include "base/UserInterface.h"
#include "base/WinHandles.h"
#include "base/vlInstallUtilities.h"
#include "run/ExitCodes.h"
#include "settings/SettingsCheck.h"

namespace tarvo {
namespace {

// The product's files beside its settings; no log is started, nothing is
// looked up in Palm Desktop: the check changes nothing and needs no HotSync.
class TCheckHooks : public TSettingsLoadHooks, private TMacroEnvironment {
public:
    explicit TCheckHooks(std::string folder) : folder_(std::move(folder)) {}
    void StartDebugLog() override {}
    TMacroEnvironment& LoadMacroEnvironment() override { return *this; }
    std::string ProductFile(const std::string& fileName) override { return PathBeside(folder_, fileName); }
    std::string ProductDirectory() override { return folder_; }

private:
    std::string SystemFolder() override { return GetSystemFolder(); }
    std::string WindowsFolder() override { return GetWindowsFolder(); }
    std::string ProgramFilesFolder() override { return GetProgramFilesFolder(); }
    // Looked up on the customer's machine; any full path stands for it here.
    std::string HotSyncDirectory() override { return "C:\\HotSync\\"; }
    std::string InstallDirectory() override { return {}; }

    std::string folder_;
};

std::string CountText(int count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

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

bool CheckProductSettings(const std::string& folder, std::vector<std::string>& report) {
    const std::string settingsPath = JoinPath(folder, "settings.xml");
    std::vector<TSettingsFinding> findings;
    if (!FileExists(settingsPath)) {
        findings.push_back({TFindingKind::Error, settingsPath, "The installer was unable to load a settings file."});
    } else {
        TCheckHooks hooks(IncludeTrailingPathDelimiter(FullPath(folder)));
        findings = CheckSettingsDocument(settingsPath, hooks);
    }
    int errors = 0;
    for (const auto& finding : findings) {
        report.push_back(FindingText(finding));
        if (finding.kind == TFindingKind::Error) ++errors;
    }
    report.push_back(settingsPath + ": " + CountText(errors, "error") + ", " +
                     CountText(static_cast<int>(findings.size()) - errors, "warning"));
    return errors == 0;
}

int RunSettingsCheck(TUserInterface& ui, const std::string& folder, const TDebugLog& log) {
    std::vector<std::string> report;
    const bool clean = CheckProductSettings(folder, report);
    std::string text;
    for (const auto& line : report) {
        text += line + "\r\n";
        if (log.Enabled()) log.WriteLog(line);
    }
    if (!WriteToConsole(text) && !log.Enabled())
        ui.Show(clean ? TTextId::SettingsCheckPassed : TTextId::SettingsCheckFailed, {ToWide(text)});
    return clean ? kExitSuccess : kExitCheckFoundErrors;
}

}  // namespace tarvo
