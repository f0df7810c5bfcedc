// GenerateUninstaller: closes the uninstall record, writes the document, enters
// the product in the list of installed programs and leaves the engine copy that
// removes it again.
#include <windows.h>

#include <vector>

#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "settings/XmlDocument.h"
#include "engine/UninstallListEntry.h"
#include "engine/RecordMerge.h"
#include "engine/UninstallRecord.h"
#include "base/vlInstallUtilities.h"
#include "palm/ConduitManagerKey.h"

namespace tarvo {
namespace {

constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;

// The Conduit Manager key of every conduit of the settings, chosen or not, in file order.
std::vector<std::string> FindConduitKeys(const TSettingsModel& settings, const std::string& baseKey) {
    std::vector<std::string> keys;
    for (const auto& file : settings.InstallerFiles) {
        if (!file->conduit) continue;
        const TConduitSettings& conduit = *file->conduit;
        std::string key;
        if (conduit.JavaSettings)
            key = FindConduitKey(baseKey, conduit.JavaSettings->ClassName, kJavaConduit);
        else if (conduit.COMSettings)
            key = FindConduitKey(baseKey, conduit.COMSettings->COMClient, kComConduit);
        else
            key = FindConduitKey(baseKey, conduit.fileName, kNativeConduit);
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

void WriteStringValue(HKEY key, const char* name, const std::string& value) {
    if (RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1)) != ERROR_SUCCESS)
        throw ETarvoError(std::string("Unable to write the registry value ") + name);
}

void WriteUninstallListEntry(const std::string& productName, const std::string& uninstallString) {
    const std::string key = RegistryKeyName(kUninstallListKey + productName);
    TRegistryKey entry;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                        nullptr, entry.receive(), nullptr) != ERROR_SUCCESS)
        throw ETarvoError("Unable to open the registry key " + key);
    WriteStringValue(entry.get(), "UninstallString", uninstallString);
    WriteStringValue(entry.get(), "DisplayName", productName);
}

}  // namespace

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
    if (Palm.InstallAide)
        conduitKeys = FindConduitKeys(Settings, ConduitManagerBaseKey(Palm));
    for (const auto& key : conduitKeys) FUninstallXml.AppendDeletion(kDeletionRegistryKey, key);
    FUninstallXml.AppendDeletion(kDeletionRegistryKey, kUninstallListKey + productName);
    // A notifier is removed through the Conduit Manager of this directory too.
    if (HasConduits() || NotifierRegistered) FUninstallXml.AppendHotSyncPath(Palm.HotSyncDirectory);
    // Installed over itself, the product keeps one document: the earlier one's
    // entries join this one's, and the earlier file goes once this one is in place.
    const std::string earlierDocument = ProductDocumentPath(productName);
    MergeEarlierDocument(FUninstallXml, earlierDocument);
    FUninstallXml.Close();

    const std::string documentPath = FreeDocumentPath(productName);
    // The XML engine must accept the record: one that is not well-formed stops here.
    TXmlDocument::LoadFromText(ToWide(FUninstallXml.Text()));
    try {
        WriteUninstallDocument(FUninstallXml.Text(), documentPath);
    } catch (const std::exception& e) {
        Log.WriteLog(std::string("Error saving uninstall info: ") + e.what());
        UI.ShowMessage("Unable to save uninstall information", "Tarvo Error", kErrorBox);
    }

    // Always Tarvo.exe: a vendor's Setup.exe must not meet another program's setup.exe there.
    const std::string engineCopy = EngineCopyPath();

    Log.WriteLog("Applying uninstall string to registry");
    try {
        WriteUninstallListEntry(productName, UninstallCommand(documentPath));
        // The entry names the new document now; only then does the earlier one go.
        if (!earlierDocument.empty() && !SameText(earlierDocument, documentPath) && FileExists(documentPath))
            DeleteFileOrDefer(earlierDocument);
    } catch (const std::exception&) {
        UI.ShowMessage("Unable to write uninstall information to registry", "Tarvo Error", kErrorBox);
    }

    Log.WriteLog("copying installer to system directory");
    if (!FileExists(engineCopy) || IsNewerVersion(Run.ProgramPath, engineCopy)) ShellCopyFile(Run.ProgramPath, engineCopy);
    // One use per product: an installation over it counted it already.
    if (earlierDocument.empty()) AddSharedDllReference(engineCopy);
}

}  // namespace tarvo
