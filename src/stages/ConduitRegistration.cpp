// RegisterConduit: enters one conduit in HotSync's Conduit Manager.
#include "engine/InstallerMacros.h"
#include "engine/RecordEntry.h"
#include "engine/TarvoTypes.h"
#include "palm/PalmDesktopApi.h"
#include "xml/XmlDocument.h"

namespace tarvo {
namespace {

// Entered as the creator's name in place of the conduit's own file when the conduit has Java or
// COM settings.
constexpr char kJavaConduitEngine[] = "jsync13.dll";
constexpr char kComConduitEngine[] = "comconduit.dll";

// The Conduit Manager calls checked here answer 0 for success; anything else ends the registration
// with the message of the step that failed.
void Check(int32_t result, const char* message) {
    if (result != 0) throw EConduitRegistryError(message);
}

// The optional texts are sent only when given, so that a value the Conduit
// Manager already holds for the creator survives.
void SetIfGiven(palm::TCmSetCreatorText function, const char* creatorId, const std::string& text, const char* message) {
    if (!text.empty()) Check(function(creatorId, text.c_str()), message);
}

// Whether this run or the product's earlier installation entered the creator:
// any other entry of it is another program's.
bool ProductEnteredCreator(const TPalmInstaller& installer, const std::string& creatorId) {
    if (installer.EnteredCreators.count(creatorId)) return true;
    if (installer.EarlierDocument.empty()) return false;
    try {
        for (const auto& entry : RecordEntries(TXmlDocument::LoadFromFile(installer.EarlierDocument).Root()))
            if (entry.Kind() == TRecordKind::RemoveConduit && entry.CreatorId() == creatorId) return true;
    } catch (const ETarvoError&) {
    }
    return false;
}

}  // namespace

void TPalmInstaller::RegisterConduit(const TConduitSettings& conduit, const std::string& path, HMODULE* newCreatorIn) {
    Log.WriteLog("Beginning conduit setup API calls");
    if (!Palm.Functions.CmInstallCreator) InitializeLibraries();
    KeepHotSyncPathInDocument();
    const auto& f = Palm.Functions;
    const char* id = conduit.creatorID.c_str();

    // A creator that is already entered is registered again over its old values.
    const int32_t installed = f.CmInstallCreator(id, palm::kConduitTypeApplication);
    if (installed != 0 && installed != palm::kCreatorAlreadyInstalled)
        throw EConduitRegistryError("Problem Registering Conduit");
    // Written over, another program's conduit would go with this product's removal.
    if (installed == palm::kCreatorAlreadyInstalled && !ProductEnteredCreator(*this, conduit.creatorID))
        throw EConduitRegistryError("Problem Registering Conduit: the creator ID " + conduit.creatorID +
                                    " is another program's conduit, which is left as it is");
    if (installed == 0 && newCreatorIn) *newCreatorIn = Palm.ConduitManager.get();
    EnteredCreators.insert(conduit.creatorID);
    Check(f.CmSetCreatorName(id, path.c_str()), "Problem Setting Conduit Path");

    if (conduit.JavaSettings) {
        const auto& java = *conduit.JavaSettings;
        Check(f.CmSetCreatorName(id, kJavaConduitEngine), "Problem Setting Conduit Path");
        const std::string classPath = ExpandPathMacros(java.ClassPath, TMacroSet::Desktop, *this);
        Check(f.CmSetCreatorValueString(id, "ClassPath13", classPath.c_str()), "Problem Setting Conduit ClassPath");
        Check(f.CmSetCreatorValueString(id, "ClassName", java.ClassName.c_str()), "Problem Setting Conduit ClassName");
    }
    if (conduit.COMSettings) {
        Check(f.CmSetCreatorName(id, kComConduitEngine), "Problem Setting Conduit Path");
        const std::string client = ExpandPathMacros(conduit.COMSettings->COMClient, TMacroSet::Desktop, *this);
        Check(f.CmSetCreatorValueString(id, "COMClient", client.c_str()), "Problem Setting Conduit COMClient");
    }

    Check(f.CmSetCreatorPriority(id, conduit.priority), "Problem Setting Conduit Priority");
    SetIfGiven(f.CmSetCreatorFile, id, conduit.file, "Problem Setting Conduit File");
    SetIfGiven(f.CmSetCreatorDirectory, id, conduit.directory, "Problem Setting Conduit Directory");
    SetIfGiven(f.CmSetCreatorRemote, id, conduit.remote, "Problem Setting Conduit Remote Database");
    SetIfGiven(f.CmSetCreatorUser, id, conduit.user, "Problem Setting Conduit User");
    SetIfGiven(f.CmSetCreatorInfo, id, conduit.info, "Problem Setting Conduit Info");
    SetIfGiven(f.CmSetCreatorTitle, id, conduit.name, "Problem Setting Conduit Title");
}

}  // namespace tarvo
