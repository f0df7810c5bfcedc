#include "engine/UninstallListEntry.h"

#include <windows.h>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/TarvoErrors.h"
#include "base/vlInstallUtilities.h"
#include "settings/XmlDocument.h"

namespace tarvo {
namespace {

constexpr char kEngineCopyName[] = "Tarvo.exe";
constexpr char kRemovalSwitch[] = " /u \"";

// The document a stored command names: what stands quoted after the last " /u ".
std::string CommandDocument(const std::string& command) {
    const std::string::size_type start = command.rfind(kRemovalSwitch);
    if (start == std::string::npos || command.back() != '"') return {};
    const std::string::size_type first = start + sizeof kRemovalSwitch - 1;
    return first < command.size() ? command.substr(first, command.size() - 1 - first) : std::string();
}

// None when the entry is missing; empty when it has no command.
std::optional<std::string> StoredCommand(const std::string& productName) {
    const std::string key = RegistryKeyName(kUninstallListKey + productName);
    TRegistryKey entry;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, entry.receive()) != ERROR_SUCCESS)
        return std::nullopt;
    char value[2048] = {};
    DWORD size = sizeof value - 1;
    if (RegGetValueA(entry.get(), nullptr, "UninstallString", RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return std::string();
    return std::string(value);
}

// The document a stored command names when it is one of this product's in the
// system directory; empty otherwise.
std::string OwnDocument(const std::string& command, const std::string& productName) {
    const std::string document = CommandDocument(command);
    const std::optional<std::string> owner = DocumentProductName(document);
    if (!owner || !SameText(*owner, productName) || !PathLiesIn(document, GetSystemFolder(), false)) return {};
    return document;
}

// The paths of a document's file entries, upper case; none when it cannot be read.
std::set<std::string> RecordedFiles(const std::string& documentPath) {
    std::set<std::string> files;
    if (!FileExists(documentPath)) return files;
    try {
        const TXmlDocument document = TXmlDocument::LoadFromFile(documentPath);
        for (const auto& entry : document.Root().ChildNodes()) {
            if (entry.IsElement() && SameText(entry.Name(), "deletion") &&
                SameText(entry.Attribute("deletionType").value_or(""), "File"))
                files.insert(UpperCase(entry.Attribute("deletionPath").value_or("")));
        }
    } catch (const ETarvoError&) {
        files.clear();
    }
    return files;
}

}  // namespace

std::string EngineCopyPath() { return JoinPath(GetSystemFolder(), kEngineCopyName); }

std::string UninstallCommand(const std::string& documentPath) {
    return EngineCopyPath() + kRemovalSwitch + documentPath + "\"";
}

std::optional<std::string> DocumentProductName(const std::string& documentPath) {
    const std::string name = ExtractFileName(documentPath);
    const std::string::size_type dot = LowerCase(name).rfind(".un");
    if (dot == std::string::npos || dot == 0 || dot + 3 == name.size()) return std::nullopt;
    if (name.find_first_not_of("0123456789", dot + 3) != std::string::npos) return std::nullopt;
    return name.substr(0, dot);
}

std::string ProductDocumentPath(const std::string& productName) {
    return OwnDocument(StoredCommand(productName).value_or(""), productName);
}

bool ListEntryOfAnotherProgram(const std::string& productName) {
    const std::optional<std::string> command = StoredCommand(productName);
    return command && OwnDocument(*command, productName).empty();
}

bool TPreviousInstallation::Recorded(const std::string& productName, const std::string& path) {
    if (!files_) files_ = RecordedFiles(OwnDocument(StoredCommand(productName).value_or(""), productName));
    return files_->count(UpperCase(path)) > 0;
}

}  // namespace tarvo
