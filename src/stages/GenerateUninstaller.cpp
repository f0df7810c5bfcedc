// GenerateUninstaller: closes the uninstall record, writes the document, enters
// the product in the list of installed programs and leaves the engine copy that
// removes it again.
#include <windows.h>

#include <vector>

#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "xml/XmlDocument.h"
#include "engine/UninstallListEntry.h"
#include "engine/RecordMerge.h"
#include "engine/UninstallRecord.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/FileVersions.h"
#include "base/Folders.h"
#include "base/RegistryItems.h"
#include "base/SharedUseCounts.h"
#include "palm/ConduitManagerKey.h"
#include "changes/Changes.h"

namespace tarvo {
namespace {

// The Conduit Manager key of every conduit of the settings, chosen or not, in
// file order; a conduit this run placed is looked up by where it placed it.
std::vector<std::string> FindConduitKeys(const TPalmInstaller& installer, const std::string& baseKey) {
    std::vector<std::string> keys;
    const auto& files = installer.Settings.InstallerFiles;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!files[i]->conduit) continue;
        const TConduitSettings& conduit = *files[i]->conduit;
        const auto placed = installer.ConduitPaths.find(i);
        std::string key;
        if (conduit.JavaSettings)
            key = FindConduitKey(baseKey, conduit.JavaSettings->ClassName, kJavaConduit);
        else if (conduit.COMSettings)
            key = FindConduitKey(baseKey, conduit.COMSettings->COMClient, kComConduit);
        else
            key = FindConduitKey(baseKey, placed != installer.ConduitPaths.end() ? placed->second : conduit.fileName,
                                 kNativeConduit);
        if (!key.empty()) keys.push_back(key);
    }
    return keys;
}

// The product name followed by ".un0", or the next ".un" number that is free.
std::string FreeDocumentPath(const std::string& productName) {
    const std::string stem = JoinPath(GetSystemFolder(), productName) + ".un";
    for (unsigned number = 0;; ++number) {
        const std::string path = stem + std::to_string(number);
        if (!FileExists(path)) return path;
    }
}

// The record's last entries: the list entry's own deletion, and the HotSync
// folder that the removal of a conduit or a notifier needs.
std::vector<TRecordEntry> ClosingEntries(const std::string& productName, const std::string& hotSyncDirectory) {
    std::vector<TRecordEntry> entries{changes::ListEntryRecord(productName)};
    if (!hotSyncDirectory.empty()) entries.push_back(changes::HotSyncFolderRecord(hotSyncDirectory));
    return entries;
}

// Until the record is complete, the document ends as the finished record
// will: with the earlier document's entries when the product is installed over
// itself, and its closing entries, the HotSync folder among them once a
// conduit or a notifier needs it.
std::string DocumentClosing(const std::string& productName, const std::string& hotSyncDirectory,
                            const std::string& earlierDocument) {
    std::string closing = EarlierEntriesText(earlierDocument);
    for (const auto& entry : ClosingEntries(productName, hotSyncDirectory)) closing += entry.Written();
    return closing + kUninstallRecordClosing;
}

// Placed whole when it is missing, older, or has no version to read (a copy a
// killed run cut short): the one the list entry's command runs must work.
void PlaceEngineCopy(TPalmInstaller& installer) {
    // Always Tarvo.exe: a vendor's Setup.exe must not meet another program's setup.exe there.
    const std::string engineCopy = EngineCopyPath();
    installer.Log.WriteLog("copying installer to system directory");
    if (DeletionPending(engineCopy)) MakeChange(installer, changes::EngineCopyKeptPastRestart());
    if (!FileExists(engineCopy) || !FindFileVersion(engineCopy) ||
        IsNewerVersion(installer.Run.ProgramPath, engineCopy))
        MakeChange(installer, changes::EngineCopied(installer.Run.ProgramPath, engineCopy));
}

}  // namespace

// The engine copy, the document, the list entry and the copy's count, in this
// order: a run killed before the entry leaves at most a whole engine copy (the
// next run takes it over) and a document no entry names (the next run deletes
// it); from the entry on, its command removes what the document names.
void TPalmInstaller::BeginUninstallDocument() {
    if (!HasDesktopFiles()) return;
    const std::string& productName = Settings.productName;
    PreviousInstallation.Read(productName);
    OtherProductsLevels.Read();
    // A list entry whose document is gone still counted the engine copy.
    const std::string listed = ProductDocumentPath(productName);
    EarlierDocument = FileExists(listed) ? listed : std::string();
    MakeChange(*this, changes::StrayDocumentsDeleted(productName, EarlierDocument));
    PlaceEngineCopy(*this);
    const std::string documentPath = FreeDocumentPath(productName);
    Log.WriteLog("starting the uninstall document " + documentPath);
    MakeChange(*this, changes::DocumentStarted(FUninstallXml, documentPath,
                                               DocumentClosing(productName, "", EarlierDocument)));
    // Installed over itself, the entry names this document at once: it holds the
    // earlier one's entries too. The earlier file goes at the end.
    TListEntryValues values =
        ListEntryValues(documentPath, TXmlDocument::LoadFromText(ToWide(FUninstallXml.WholeText())));
    // The entry holds the engine copy's count from before until it is raised.
    if (listed.empty()) values.engineCountBefore = SharedUseCount(EngineCopyPath()).value_or(0);
    MakeChange(*this, changes::ListEntryWritten(productName, [&] { WriteUninstallListEntry(values); }));
    // The engine copy's count is one use per product: an installation over the
    // product counted it already.
    if (!listed.empty()) return;
    MakeChange(*this, changes::EngineCopyCounted(productName));
}

void TPalmInstaller::KeepHotSyncPathInDocument() {
    FUninstallXml.ChangeClosing(DocumentClosing(Settings.productName, Palm.HotSyncDirectory, EarlierDocument));
}

bool TPalmInstaller::HasDesktopFiles() const {
    const auto& files = Settings.InstallerFiles;
    for (size_t i = 0; i < files.size(); ++i) {
        // Compared with regard to case, unlike the handheld test of the installation.
        if (files[i]->destination != "$PALM_DEVICE" && IsFileWanted(i)) return true;
    }
    return false;
}

void TPalmInstaller::GenerateUninstaller() {
    if (!HasDesktopFiles()) return;
    const std::string& productName = Settings.productName;

    Log.WriteLog("loading registry for uninstall init.");
    // Without Palm Desktop bound the product has no conduits, so there are no keys to look for.
    std::vector<std::string> conduitKeys;
    if (Palm.InstallAide) conduitKeys = FindConduitKeys(*this, ConduitManagerBaseKey(Palm));
    for (const auto& key : conduitKeys) MakeChange(*this, changes::ConduitKeyRecorded(key));
    // A notifier is removed through the Conduit Manager of this directory too.
    const bool needsHotSync = HasConduits() || NotifierRegistered;
    MakeChange(*this,
               changes::Recorded("the closing entries",
                                 ClosingEntries(productName, needsHotSync ? Palm.HotSyncDirectory : std::string())));
    const std::string startedDocument = FUninstallXml.DocumentPath();
    // Installed over itself, the product keeps one document: the earlier one's
    // entries join this one's, and the earlier file goes once this one is in place.
    const std::string earlierDocument = startedDocument.empty() ? ProductDocumentPath(productName) : EarlierDocument;
    EarlierMerge = MergeEarlierDocument(FUninstallXml, earlierDocument);
    FUninstallXml.Close();

    const std::string documentPath = startedDocument.empty() ? FreeDocumentPath(productName) : startedDocument;
    // The XML reader must accept the record: one that is not well-formed stops here.
    const TXmlDocument record = TXmlDocument::LoadFromText(ToWide(FUninstallXml.Text()));
    try {
        MakeChange(*this, changes::DocumentWritten(FUninstallXml.Text(), documentPath));
    } catch (const std::exception& e) {
        Log.WriteLog(std::string("Error saving uninstall info: ") + e.what());
        Problems.push_back(TTextId::UninstallNotSaved);
    }

    Log.WriteLog("Applying uninstall string to registry");
    try {
        const TListEntryValues values = ListEntryValues(documentPath, record);
        MakeChange(*this, changes::ListEntryWritten(productName, [&] { WriteUninstallListEntry(values); }));
        // The entry names the new document now; only then does the earlier one go.
        if (!earlierDocument.empty() && !SameText(earlierDocument, documentPath) && FileExists(documentPath))
            MakeChange(*this, changes::StrayDocumentsDeleted(productName, documentPath));
    } catch (const std::exception&) {
        Problems.push_back(TTextId::UninstallNotRegistered);
    }

    if (!startedDocument.empty()) return;
    PlaceEngineCopy(*this);
    if (earlierDocument.empty()) MakeChange(*this, changes::SharedUseRaised(EngineCopyPath(), false));
}

}  // namespace tarvo
