#include "settings/SettingsCheckReport.h"

#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TextUtils.h"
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
    // The check reads every translation whatever the language.
    TLanguage Language() override { return TLanguage::English; }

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

}  // namespace

bool CheckProductSettings(const std::string& folder, std::vector<std::string>& report, bool strict) {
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
    const int warnings = static_cast<int>(findings.size()) - errors;
    report.push_back(settingsPath + ": " + CountText(errors, "error") + ", " + CountText(warnings, "warning"));
    return errors == 0 && (!strict || warnings == 0);
}

}  // namespace tarvo
