// The product's own registry entries: registry files imported with the system's
// registry editor, and single values written here.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/FileBytes.h"
#include "base/PrivateTempFolder.h"
#include "base/RegistryItems.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "palm/ConduitManagerKey.h"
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

// Recorded before it is written: the keys that are not there yet and the value
// when it is new. A value that was there belongs to someone else, and stays.
void RecordNewRegistryItem(TUninstallRecord& record, HKEY root, const std::string& key,
                           const std::optional<std::string>& valueName) {
    for (const auto& created : MissingRegistryKeys(root, key))
        record.AppendCreatedRegistryKey(RegistryPlaceText(root, created));
    if (valueName && !RegistryValuePresent(root, key, *valueName))
        record.AppendRegistryValue(RegistryPlaceText(root, key), *valueName);
}

// Records how to put the value (when named), and the keys above it, back as
// they are now.
void JournalRegistryItem(TPalmInstaller& installer, HKEY root, const std::string& path,
                         const std::optional<std::string>& valueName) {
    const auto missing = MissingRegistryKeys(root, path);
    const std::string name = valueName.value_or("");
    DWORD type = 0, size = 0;
    std::string previous;
    bool existed = false;
    if (missing.empty() && valueName) {
        TRegistryKey key;
        if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, key.receive()) == ERROR_SUCCESS &&
            RegQueryValueExA(key.get(), name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            previous.resize(size);
            existed = RegQueryValueExA(key.get(), name.c_str(), nullptr, &type,
                                       reinterpret_cast<BYTE*>(previous.data()), &size) == ERROR_SUCCESS;
            previous.resize(size);
        }
    }
    const bool hasValue = valueName.has_value();
    installer.Journal.Record("write registry value " + path + "\\" + name, [=] {
        TRegistryKey key;
        if (hasValue && RegOpenKeyExA(root, path.c_str(), 0, KEY_SET_VALUE, key.receive()) == ERROR_SUCCESS) {
            if (existed)
                RegSetValueExA(key.get(), name.c_str(), 0, type, reinterpret_cast<const BYTE*>(previous.data()),
                               static_cast<DWORD>(previous.size()));
            else
                RegDeleteValueA(key.get(), name.c_str());
        }
        key.reset();
        for (auto level = missing.rbegin(); level != missing.rend(); ++level) RemoveEmptyRegistryKey(root, *level);
    });
}

// Each key and value the file writes, into the record and the journal before the import.
void RecordRegistryFile(TPalmInstaller& installer, const std::string& text) {
    for (const auto& item : RegistryFileItems(text)) {
        if (const auto place = ParseRegistryPlace(item.Key)) {
            JournalRegistryItem(installer, place->Root, place->Key, item.ValueName);
            RecordNewRegistryItem(installer.FUninstallXml, place->Root, place->Key, item.ValueName);
        }
    }
}

void ImportRegistryFile(TPalmInstaller& installer, const std::string& fileName, const std::string& conduitFile) {
    const std::string source = installer.Run.ProductFile(fileName);
    if (fileName.empty() || !FileExists(source)) return;
    const std::optional<std::string> text =
        conduitFile.empty() ? std::optional<std::string>(ReadTextFile(source)) : WithConduitKey(installer, source, conduitFile);
    if (!text) return;
    // In a folder of this import's own, and held open until regedit has read
    // it: no one can plant the file beforehand or change it meanwhile.
    const TPrivateTempFolder folder;
    const std::string temporary = JoinPath(folder.Path(), kTemporaryRegistryFile);
    TFileHandle held = CreateHeldFile(temporary, *text);
    RecordRegistryFile(installer, *text);
    installer.Log.WriteLog("launching regedit");
    // Quoted, so that a temporary folder with a blank in its path still imports.
    ShellExecuteAndWait("", "regedit.exe", "/s \"" + temporary + "\"", "", kShowDefault, true);
    installer.Log.WriteLog("deleting temp reg file");
    held.reset();
    DeleteFileOrDefer(temporary);
}

// The path is always taken from the root; the registry refuses a leading delimiter.
void WriteRegistryValue(TUninstallRecord& record, const TRegChanges& change) {
    const std::string failure = "Failed to set data for '" + change.Name + "'";
    const std::string keyName = ExcludeTrailingPathDelimiter(RegistryKeyName(change.hivePath));
    RecordNewRegistryItem(record, change.rootKey, keyName, change.Name);
    TRegistryKey key;
    if (RegCreateKeyExA(change.rootKey, keyName.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_READ | KEY_WRITE, nullptr, key.receive(), nullptr) != ERROR_SUCCESS)
        throw ETarvoError(failure);
    LONG result;
    if (change.isStringValue) {
        result = RegSetValueExA(key.get(), change.Name.c_str(), 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(change.stringValue.c_str()),
                                static_cast<DWORD>(change.stringValue.size() + 1));
    } else {
        const DWORD value = static_cast<DWORD>(change.integerValue);
        result = RegSetValueExA(key.get(), change.Name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                sizeof value);
    }
    if (result != ERROR_SUCCESS) throw ETarvoError(failure);
}

}  // namespace

void TPalmInstaller::ApplyRegistryChanges() {
    Log.WriteLog("Applying custom registry changes");
    const auto& files = Settings.RegistryFiles;
    const auto& conduitFiles = Settings.ConduitReplacementFiles;
    if (files.size() != conduitFiles.size()) throw ETarvoError("Registry Configuration Error");
    for (size_t i = 0; i < files.size(); ++i) ImportRegistryFile(*this, files[i], conduitFiles[i]);
    for (const TRegChanges& change : Settings.RegistryChanges) {
        JournalRegistryItem(*this, change.rootKey, ExcludeTrailingPathDelimiter(RegistryKeyName(change.hivePath)),
                            change.Name);
        WriteRegistryValue(FUninstallXml, change);
    }
}

}  // namespace tarvo
