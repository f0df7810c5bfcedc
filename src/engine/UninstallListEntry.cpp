/*
 * Writes a product's entry in the list of installed programs and reads back from it which
 * uninstall document belongs to the product. UninstallCommand puts the document's path into the
 * stored command and CommandDocument takes it out again, so both rest on kRemovalSwitch.
 * OwnDocument accepts a path only when its name and folder fit the product, and
 * ProductDocumentPath, ListEntryOfAnotherProgram and TPreviousInstallation go by its answer.
 * TPreviousInstallation then keeps the set of files that document recorded.
 */
#include "engine/UninstallListEntry.h"

#include <windows.h>

#include <vector>

#include "base/TextUtils.h"
#include "base/FileBytes.h"
#include "base/Registry.h"
#include "base/TarvoErrors.h"
#include "base/WinHandles.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/RegistryNames.h"
#include "engine/RecordEntry.h"
#include "xml/XmlDocument.h"

namespace tarvo {
namespace {

constexpr char kEngineCopyName[] = "Tarvo.exe";
// Ends with the quote that opens the path, so what follows it in a command is the path's first
// character.
constexpr char kRemovalSwitch[] = " /u \"";

// The document a stored command names: what stands quoted after the last " /u ".
std::string CommandDocument(const std::string& command) {
    const std::string::size_type start = command.rfind(kRemovalSwitch);
    // The closing quote must be the last character, so a command with more after it, such as
    // QuietUninstallCommand makes, names no document.
    if (start == std::string::npos || command.back() != '"') return {};
    // sizeof counts the end mark too, hence the minus 1: 5 characters are skipped. When nothing
    // follows them, the last quote is the opening one and the result is empty.
    const std::string::size_type first = start + sizeof kRemovalSwitch - 1;
    return first < command.size() ? command.substr(first, command.size() - 1 - first) : std::string();
}

// None when the entry is missing; empty when it has no command.
std::optional<std::string> StoredCommand(const std::string& productName) {
    const TRegistryKey entry = OpenRegistryKey(HKEY_LOCAL_MACHINE, RegistryKeyName(kUninstallListKey + productName));
    if (!entry) return std::nullopt;
    return ReadRegistryString(entry.get(), "UninstallString").value_or("");
}

// The document a stored command names when it is one of this product's in the
// system directory; empty otherwise.
std::string OwnDocument(const std::string& command, const std::string& productName) {
    // An empty or foreign command needs no test of its own: it yields an empty path, which has no
    // owner, and so an empty result.
    const std::string document = CommandDocument(command);
    const std::optional<std::string> owner = DocumentProductName(document);
    if (!owner || !SameText(*owner, productName) || !PathLiesIn(SpelledWhereItLies(document), GetSystemFolder(), false))
        return {};
    return document;
}

// The paths of a record's "File" entries, in document order.
std::vector<std::string> FileEntries(const TXmlDocument& document) {
    // Takes a counted entry whether or not its use was taken; RecordedFiles is the one that asks
    // NamesUseTaken.
    std::vector<std::string> files;
    for (const auto& entry : RecordEntries(document.Root()))
        if (entry.IsDeletionOf(kDeletionFile)) files.push_back(entry.DeletionPath());
    return files;
}

// The paths of a document's file entries, upper case; none when it cannot be read.
std::set<std::string> RecordedFiles(const std::string& documentPath) {
    std::set<std::string> files;
    if (!FileExists(documentPath)) return files;
    try {
        for (const auto& entry : RecordEntries(TXmlDocument::LoadFromFile(documentPath).Root())) {
            // Named while a killed run raised its count: its use only when it was raised.
            if (entry.IsDeletionOf(kDeletionFile) && NamesUseTaken(entry))
                files.insert(UpperCase(entry.DeletionPath()));
        }
    } catch (const ETarvoError&) {
        files.clear();
    }
    return files;
}

void WriteValue(HKEY key, const TRegistryValue& value) {
    if (!WriteRegistryValue(key, value)) throw ETarvoError("Unable to write the registry value " + value.Name);
}

void WriteStringValue(HKEY key, const char* name, const std::string& value) {
    WriteValue(key, TRegistryValue::String(name, value));
}

// An empty value deletes the stored one, since the key may be there from an earlier installation
// whose publisher or version would otherwise stay on show.
void WriteOptionalValue(HKEY key, const char* name, const std::string& value) {
    if (value.empty())
        DeleteRegistryValue(key, name);
    else
        WriteStringValue(key, name, value);
}

}  // namespace

std::string EngineCopyPath() { return JoinPath(GetSystemFolder(), kEngineCopyName); }

std::string UninstallCommand(const std::string& documentPath) {
    return "\"" + EngineCopyPath() + "\"" + kRemovalSwitch + documentPath + "\"";
}

std::string QuietUninstallCommand(const std::string& documentPath) {
    return UninstallCommand(documentPath) + " /quiet";
}

// Opens the key that is there or makes a new one. The first value that cannot be written raises,
// and those written before it stay.
void WriteUninstallListEntry(const TListEntryValues& values) {
    const std::string key = RegistryKeyName(kUninstallListKey + values.productName);
    const TRegistryKey entry = CreateRegistryKey(HKEY_LOCAL_MACHINE, key);
    if (!entry) throw ETarvoError("Unable to open the registry key " + key);
    const HKEY k = entry.get();
    // Without a count, one already stored under the key is left as it is.
    if (values.engineCountBefore) WriteValue(k, TRegistryValue::Dword(kEngineCountBefore, *values.engineCountBefore));
    // Has to come before DisplayName: ListEntryOfAnotherProgram takes an entry with a name but no
    // command for another program's. In the other order, a run killed between the two writes would
    // leave an entry that looks foreign to its own product.
    WriteStringValue(k, "UninstallString", UninstallCommand(values.documentPath));
    WriteStringValue(k, "DisplayName", values.productName);
    WriteStringValue(k, "QuietUninstallString", QuietUninstallCommand(values.documentPath));
    WriteStringValue(k, "DisplayIcon", values.displayIcon);
    WriteOptionalValue(k, "InstallLocation", values.installLocation);
    WriteValue(k, TRegistryValue::Dword("EstimatedSize", values.estimatedSizeKiB));
    WriteStringValue(k, "InstallDate", values.installDate);
    // With this and NoRepair set to 1, Windows offers neither change nor repair for the entry.
    WriteValue(k, TRegistryValue::Dword("NoModify", 1));
    WriteValue(k, TRegistryValue::Dword("NoRepair", 1));
    WriteOptionalValue(k, "DisplayVersion", values.displayVersion);
    WriteOptionalValue(k, "Publisher", values.publisher);
    WriteOptionalValue(k, "URLInfoAbout", values.urlInfoAbout);
}

std::string InstallDateText() {
    SYSTEMTIME today{};
    GetLocalTime(&today);
    char text[16] = {};
    // Zero padding keeps the text at eight digits, so month 3 is written 03.
    wsprintfA(text, "%04u%02u%02u", today.wYear, today.wMonth, today.wDay);
    return text;
}

unsigned long RecordedFilesKiB(const TXmlDocument& record) {
    unsigned long long bytes = 0;
    for (const auto& path : FileEntries(record)) {
        const auto data = FileAttributeData(path);
        // A file that is gone, or a folder found under its name, adds nothing to the size.
        if (!data || (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        bytes += FileByteCount(*data);
    }
    // Rounds up to whole KiB: 1 byte gives 1, 1024 bytes give 1, 1025 give 2, and none give 0.
    return static_cast<unsigned long>((bytes + 1023) / 1024);
}

// My.App.un12 has its last .un at position 6 and only digits from position 9 on, so the product is
// My.App. App.un has no number, .un1 has no product, and App.un1.progress has more than digits
// after .un, so these give none.
std::optional<std::string> DocumentProductName(const std::string& documentPath) {
    const std::string name = ExtractFileName(documentPath);
    // Only the search runs on a lower-case copy; the result is cut from name itself and keeps its
    // letter case.
    const std::string::size_type dot = LowerCase(name).rfind(".un");
    if (dot == std::string::npos || dot == 0 || dot + 3 == name.size()) return std::nullopt;
    if (name.find_first_not_of("0123456789", dot + 3) != std::string::npos) return std::nullopt;
    return name.substr(0, dot);
}

std::string ProductDocumentPath(const std::string& productName) {
    return OwnDocument(StoredCommand(productName).value_or(""), productName);
}

bool ListEntryOfAnotherProgram(const std::string& productName) {
    const TRegistryKey entry = OpenRegistryKey(HKEY_LOCAL_MACHINE, RegistryKeyName(kUninstallListKey + productName));
    if (!entry) return false;
    const std::optional<std::string> command = ReadRegistryString(entry.get(), "UninstallString");
    // Without a command or a name it is no one's: a run killed as it began the entry left it.
    if (!command) return ReadRegistryString(entry.get(), "DisplayName").has_value();
    // A command that leads to no document of this product counts as another program's, whatever
    // DisplayName says.
    return OwnDocument(*command, productName).empty();
}

// Paths are compared as text apart from case, so keep must be spelled as JoinPath spells a file in
// the system folder. An empty keep spares none of the product's numbered documents. A file that
// cannot be deleted is passed over.
void DeleteStrayDocuments(const std::string& productName, const std::string& keep) {
    const std::string folder = GetSystemFolder();
    const std::string stem = productName + ".un";
    WIN32_FIND_DATAA found{};
    const TFindHandle search(FindFirstFileA(JoinPath(folder, stem + "*").c_str(), &found));
    if (!search) return;
    do {
        // "<productName>.un<number>", with ".progress" or ".new" after it or not.
        const std::string name = found.cFileName;
        // A digit must follow the stem, so App.unused is left alone. In this loop, continue still
        // runs the condition and so moves on to the next file.
        if (name.size() <= stem.size() || !isdigit(static_cast<unsigned char>(name[stem.size()]))) continue;
        const std::string path = JoinPath(folder, name);
        // With keep ending in App.un1, that file stays, and so does a name that goes on with a
        // dot, unless it is the staged name. App.un12 goes because a 2 follows where a dot should,
        // and App.un2 goes because its start differs.
        if (keep.empty() || !StartsWith(UpperCase(path), UpperCase(keep)) || SameText(path, StagedNameOf(keep)) ||
            (path.size() > keep.size() && path[keep.size()] != '.'))
            DeleteFileA(path.c_str());
    } while (FindNextFileA(search.get(), &found));
}

// Reads once and keeps the answer, even an empty one, so later calls no longer look at
// productName. The first call has to come before WriteUninstallListEntry changes the stored
// command and before this run raises use counts, which NamesUseTaken compares.
void TPreviousInstallation::Read(const std::string& productName) {
    if (!files_) files_ = RecordedFiles(OwnDocument(StoredCommand(productName).value_or(""), productName));
}

// Letter case does not matter, but path must otherwise be spelled as the document spells it.
bool TPreviousInstallation::Recorded(const std::string& productName, const std::string& path) {
    Read(productName);
    return files_->count(UpperCase(path)) > 0;
}

}  // namespace tarvo
