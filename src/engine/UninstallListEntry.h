// The product's entry in the list of installed programs, the uninstall
// documents it names and the engine copy that runs them.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace tarvo {

class TXmlDocument;

// As the uninstall document names it; the registry functions take it without
// the leading backslash. The product's entry is this key and its productName.
constexpr const char* kUninstallListKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The engine copy: Tarvo.exe in the system directory, whatever the running
// program is called.
std::string EngineCopyPath();
// The command the list stores: the quoted engine copy, " /u " and the quoted document.
std::string UninstallCommand(const std::string& documentPath);
// The same command with /quiet: the removal without boxes.
std::string QuietUninstallCommand(const std::string& documentPath);

// The product's entry in the list of installed programs, as Programs and
// Features shows it. Empty texts are not written (a value left from an earlier
// installation of the product is deleted).
struct TListEntryValues {
    // The engine copy's count before the product's first installation raised it:
    // the entry's first value while it is raised, so that a removal of a run
    // killed in between gives up no use it never took.
    std::optional<uint32_t> engineCountBefore;
    std::string productName;
    std::string documentPath;
    std::string displayIcon;
    std::string installLocation;
    unsigned long estimatedSizeKiB = 0;
    std::string installDate;  // yyyymmdd
    std::string displayVersion;
    std::string publisher;
    std::string urlInfoAbout;
};
// Opens or creates the entry under HKEY_LOCAL_MACHINE and writes its values;
// raises ETarvoError when one cannot be written.
void WriteUninstallListEntry(const TListEntryValues& values);
// The value that holds engineCountBefore.
constexpr char kEngineCountBefore[] = "TarvoEngineCountBefore";
// Today, as the list stores an installation's date.
std::string InstallDateText();
// The size, in KiB rounded up, of the files that a record's "File" entries name
// and that exist.
unsigned long RecordedFilesKiB(const TXmlDocument& record);

// The product a document belongs to by its file name, "<productName>.un<number>";
// none for a file named otherwise.
std::optional<std::string> DocumentProductName(const std::string& documentPath);

// The document the product's list entry names, when it is one of this product's
// in the system directory (whether or not the file is still there); empty otherwise.
std::string ProductDocumentPath(const std::string& productName);

// What runs of the product that were killed left in the system directory: its
// documents that keep does not name (no list entry names them, or their entries
// are in keep's), their progress notes, and documents that waited to be moved
// into place. keep and its progress note stay.
void DeleteStrayDocuments(const std::string& productName, const std::string& keep);

// Whether the list holds an entry under the product's name that Tarvo did not
// write for it: its UninstallString names no uninstall document of this product
// in the system directory. A key without a command or a name is no one's: a run
// killed as it began the entry leaves one.
bool ListEntryOfAnotherProgram(const std::string& productName);

// The files that the product's last installation recorded, in the document its
// list entry names. Installing the product again takes their uses over: they
// were there before, but they are no one else's.
class TPreviousInstallation {
public:
    // Reads the document once, at the first question, or earlier through Read:
    // before this run's own document takes the list entry over.
    void Read(const std::string& productName);
    bool Recorded(const std::string& productName, const std::string& path);

private:
    std::optional<std::set<std::string>> files_;  // upper case
};

}  // namespace tarvo
