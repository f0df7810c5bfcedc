// The product's own registry entries: registry files imported with the system's
// registry editor, and single values written here.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/FileBytes.h"
#include "base/Registry.h"
#include "base/PrivateTempFolder.h"
#include "base/RegistryItems.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/Programs.h"
#include "base/RegistryNames.h"
#include "base/TarvoErrors.h"
#include "palm/ConduitManagerKey.h"
#include "changes/Changes.h"
#include "stages/RegistryFileItems.h"

namespace tarvo {
namespace {

constexpr char kInstallKeyPlaceholder[] = "<INSTALL_KEY>";
constexpr char kTemporaryRegistryFile[] = "tmpRegEntry.reg";

std::string ReadTextFile(const std::string& path) {
    auto content = ReadFileBytes(path);
    if (!content) throw ETarvoError("Cannot open file " + path);
    return *content;
}

// A line ends at CR LF, LF or CR.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const std::string::size_type end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The registry file whose placeholder names the conduit's entry. None when the
// conduit has no entry: the file would then write into the root of
// HKEY_CURRENT_USER, so it is not imported.
std::optional<std::string> WithConduitKey(TPalmInstaller& installer, const std::string& source,
                                          const std::string& conduitFile) {
    const std::string baseKey = ConduitManagerBaseKey(installer.Palm);
    const std::string keyPath = baseKey.empty() ? std::string() : FindConduitKey(baseKey, conduitFile, kNativeConduit);
    if (keyPath.empty()) {
        installer.Log.WriteLog("No conduit key for " + conduitFile + ", registry file not imported");
        return std::nullopt;
    }
    installer.Log.WriteLog("Adding custom registry entries");
    std::vector<std::string> lines = SplitLines(ReadTextFile(source));
    for (std::string& line : lines) line = ReplaceText(line, kInstallKeyPlaceholder, "HKEY_CURRENT_USER" + keyPath);
    return JoinLines(lines);
}

// A file that writes at a hive's root or into the engine's books is not
// imported: the removal would leave what it wrote there.
void RefuseUnremovableItems(const std::string& fileName, const std::vector<TRegistryFileItem>& items) {
    for (const auto& item : items) {
        // No place: a root alone (or one regedit does not know either).
        const auto place = ParseRegistryPlace(item.Key);
        if (!place || IsEngineBooksKey(place->Key))
            throw EInstallationError("Unable to import " + fileName + ": it writes to " + item.Key +
                                     ", which the removal could not take back.");
    }
}

// Each key and value the file writes goes into the record and the journal
// before the import, which then makes them all.
void RecordRegistryFile(TPalmInstaller& installer, const std::vector<TRegistryFileItem>& items) {
    for (const auto& item : items) {
        if (const auto place = ParseRegistryPlace(item.Key)) {
            installer.RecordKeysOthersMade(place->Root, place->Key);
            MakeChange(installer, changes::RegistryItemWritten(place->Root, place->Key, item.ValueName, [] {}));
        }
    }
}

void ImportRegistryFile(TPalmInstaller& installer, const std::string& fileName, const std::string& conduitFile) {
    const std::string source = installer.Run.ProductFile(fileName);
    if (fileName.empty() || !FileExists(source)) return;
    const std::optional<std::string> text = conduitFile.empty() ? std::optional<std::string>(ReadTextFile(source))
                                                                : WithConduitKey(installer, source, conduitFile);
    if (!text) return;
    // In a folder of this import's own, and held open until regedit has read
    // it: no one can plant the file beforehand or change it meanwhile.
    const TPrivateTempFolder folder;
    const std::string temporary = JoinPath(folder.Path(), kTemporaryRegistryFile);
    const std::vector<TRegistryFileItem> items = RegistryFileItems(*text);
    RefuseUnremovableItems(fileName, items);
    TFileHandle held = CreateHeldFile(temporary, *text);
    RecordRegistryFile(installer, items);
    installer.Log.WriteLog("launching regedit");
    // Quoted, so that a temporary folder with a blank in its path still imports.
    MakeChange(installer, changes::RegistryFileImported(fileName, [&] {
                   ShellExecuteAndWait("", "regedit.exe", "/s \"" + temporary + "\"", "", kShowDefault, true);
               }));
    installer.Log.WriteLog("deleting temp reg file");
    held.reset();
    DeleteFileOrDefer(temporary);
}

// The path is always taken from the root; the registry refuses a leading delimiter.
void WriteSettingsValue(TPalmInstaller& installer, const TRegChanges& change) {
    const std::string keyName = ExcludeTrailingPathDelimiter(RegistryKeyName(change.hivePath));
    const TRegistryValue value = change.isStringValue
                                     ? TRegistryValue::String(change.Name, change.stringValue)
                                     : TRegistryValue::Dword(change.Name, static_cast<DWORD>(change.integerValue));
    installer.RecordKeysOthersMade(change.rootKey, keyName);
    MakeChange(installer, changes::RegistryItemWritten(
                              change.rootKey, keyName, change.Name,
                              [&] {
                                  const std::string failure = "Failed to set data for '" + change.Name + "'";
                                  const TRegistryKey key = CreateRegistryKey(change.rootKey, keyName);
                                  if (!key) throw ETarvoError(failure);
                                  if (!WriteRegistryValue(key.get(), value)) throw ETarvoError(failure);
                              },
                              value));
}

}  // namespace

void TPalmInstaller::ApplyRegistryChanges() {
    Log.WriteLog("Applying custom registry changes");
    const auto& files = Settings.RegistryFiles;
    const auto& conduitFiles = Settings.ConduitReplacementFiles;
    if (files.size() != conduitFiles.size()) throw ETarvoError("Registry Configuration Error");
    for (size_t i = 0; i < files.size(); ++i) ImportRegistryFile(*this, files[i], conduitFiles[i]);
    for (const TRegChanges& change : Settings.RegistryChanges) WriteSettingsValue(*this, change);
}

}  // namespace tarvo
