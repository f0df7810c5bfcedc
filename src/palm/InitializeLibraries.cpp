// InitializeLibraries and LoadLibraryFunctions: Palm Desktop bound for the run.
#include <windows.h>

#include "engine/TarvoTypes.h"
#include "palm/LibraryBinding.h"
#include "stages/vlInstallUtilities.h"

namespace tarvo {
namespace {

const char* const kArchiveHint = ".  Installation archive may be incomplete or corrupted.";

// Binds one required entry point: missing, or leaving a last error behind, fails.
template <typename Function>
void BindRequired(HMODULE library, const char* name, Function& slot) {
    slot = GetEntryPoint<Function>(library, name);
    // The last error counts even when the function was found. It must therefore be 0 before a
    // series of these calls starts, or a code left by earlier work is blamed on the function bound
    // here.
    if (!slot || GetLastError() != 0) throw EConduitRegistryError(std::string("Problem calling ") + name);
}

// Binds one entry point of an optional set; a missing one clears the set's flag.
template <typename Function>
void BindOptional(HMODULE library, const char* name, Function& slot, bool& available) {
    // After the first missing function the rest of the set is not looked up, so some slots may be
    // filled and others not. Code has to test the flag before it calls any function of the set.
    if (!available) return;
    // The library is null here when UserData.dll exists in the HotSync directory but did not load:
    // CardsAvailable was set from the file alone and is cleared at this point.
    slot = library ? GetEntryPoint<Function>(library, name) : nullptr;
    if (!slot) available = false;
}

}  // namespace

// Each step feeds the next: the Conduit Manager found by name tells the HotSync directory, the
// other libraries are loaded from there, and only then are the functions bound and the users read.
// Failures are shown to the user here and leave as ERunEnded, so callers need no message of their
// own.
void TPalmInstaller::InitializeLibraries() {
    try {
        WriteLog("Initializing Libraries");
        Palm.HotSyncDirectory = LookUpHotSyncDirectory(Palm);
        if (!DirectoryExists(Palm.HotSyncDirectory)) {
            UI.ShowMessage(
                "Unable to locate HotSync installation directory.  Check your Palm software installation.",
                "Unable to install software", MB_OK | MB_ICONERROR);
            throw ERunEnded();
        }
        const std::string userDataPath = Palm.HotSyncDirectory + "UserData.dll";
        // Card support is taken from the HotSync directory's own UserData.dll only. A copy found
        // by name can still serve the user directories, but the card functions are then not bound
        // at all.
        Palm.CardsAvailable = FileExists(userDataPath);
        Palm.UserData.reset(Palm.CardsAvailable ? LoadPalmLibraryFromPath(userDataPath)
                                                : LoadPalmLibraryByName("UserData.dll"));
        Palm.UserDataAvailable = Palm.UserData.valid();

        const std::string installAidePath = Palm.HotSyncDirectory + "InstAide.dll";
        Palm.InstallAide.reset(LoadPalmLibraryFromPath(installAidePath));
        if (!Palm.InstallAide)
            throw EConduitRegistryError("Problem calling install aide library from " + installAidePath);

        // Palm Desktop's own Conduit Manager wins over one found elsewhere.
        const std::string conduitManagerPath = Palm.HotSyncDirectory + "CondMgr.dll";
        if (FileExists(conduitManagerPath)) {
            // The copy that LookUpHotSyncDirectory loaded is let go first. The
            // CmGetHotSyncExecPath pointer taken from it must not be called again until
            // LoadLibraryFunctions has bound it anew.
            Palm.ConduitManager.reset();
            Palm.ConduitManager.reset(LoadPalmLibraryFromPath(conduitManagerPath));
            if (!Palm.ConduitManager)
                throw EConduitRegistryError("Problem calling install aide library from " + conduitManagerPath);
        }
        LoadLibraryFunctions();
        LoadHotSyncUsers();
    } catch (const ERunEnded&) {
        // The user has already seen a message for this one, so it passes on without a second box.
        throw;
    } catch (const std::exception& e) {
        // The hint starts with its own full stop to continue the error text, as in "Problem
        // calling PltGetUser.  Installation archive may be incomplete or corrupted."
        UI.ShowMessage(e.what() + std::string(kArchiveHint), "Tarvo Error", MB_OK | MB_ICONERROR);
        throw ERunEnded();
    }
}

// Expects the three library handles and both availability flags to be set already, since it only
// fills Palm.Functions and clears flags.
void TPalmInstaller::LoadLibraryFunctions() {
    auto& f = Palm.Functions;
    HMODULE conduitManager = Palm.ConduitManager.get();
    HMODULE installAide = Palm.InstallAide.get();
    HMODULE userData = Palm.UserData.get();

    // Cleared after the log line: writing the log may leave a last error of its own.
    WriteLog("loading dll functions");
    SetLastError(0);
    BindRequired(conduitManager, "CmInstallCreator", f.CmInstallCreator);
    BindRequired(conduitManager, "CmSetCreatorName", f.CmSetCreatorName);
    BindRequired(conduitManager, "CmSetCreatorPriority", f.CmSetCreatorPriority);
    BindRequired(conduitManager, "CmSetCreatorFile", f.CmSetCreatorFile);
    BindRequired(conduitManager, "CmSetCreatorDirectory", f.CmSetCreatorDirectory);
    BindRequired(conduitManager, "CmSetCreatorRemote", f.CmSetCreatorRemote);
    BindRequired(conduitManager, "CmSetCreatorValueString", f.CmSetCreatorValueString);
    BindRequired(conduitManager, "CmSetCreatorUser", f.CmSetCreatorUser);
    BindRequired(conduitManager, "CmSetCreatorInfo", f.CmSetCreatorInfo);
    BindRequired(conduitManager, "CmSetCreatorTitle", f.CmSetCreatorTitle);
    BindRequired(conduitManager, "CmGetHotSyncExecPath", f.CmGetHotSyncExecPath);

    // Bound without BindRequired because a Conduit Manager without NmRegister is acceptable as
    // long as the product has no notifiers.
    f.NmRegister = GetEntryPoint<palm::TNmRegister>(conduitManager, "NmRegister");
    Palm.NotifiersAvailable = f.NmRegister != nullptr;
    if (!Palm.NotifiersAvailable && HasNotifiers())
        throw EConduitRegistryError(
            "Unable to register notifiers with this version of the Palm Desktop.  Please upgrade your Palm Desktop "
            "before installing this product.");

    WriteLog("loading install aide functions");
    // A failed lookup of NmRegister may have left a last error, which would make the first
    // BindRequired below fail although its function is there.
    SetLastError(0);
    BindRequired(installAide, "PltInstallFile", f.PltInstallFile);
    BindRequired(installAide, "PltGetUserCount", f.PltGetUserCount);
    BindRequired(installAide, "PltGetUser", f.PltGetUser);

    WriteLog("loading User Manager functions");
    // No last error is cleared for the optional sets, as BindOptional looks at the pointer alone.
    BindOptional(userData, "UmGetUserID", f.UmGetUserID, Palm.UserDataAvailable);
    BindOptional(userData, "UmGetUserDirectory", f.UmGetUserDirectory, Palm.UserDataAvailable);
    BindOptional(userData, "UmGetRootDirectory", f.UmGetRootDirectory, Palm.UserDataAvailable);

    BindOptional(userData, "UmSlotGetSlotCount", f.UmSlotGetSlotCount, Palm.CardsAvailable);
    BindOptional(userData, "UmSlotGetInfo", f.UmSlotGetInfo, Palm.CardsAvailable);
    BindOptional(installAide, "PlmSlotInstallFile", f.PlmSlotInstallFile, Palm.CardsAvailable);
    BindOptional(userData, "UmSlotGetDisplayName", f.UmSlotGetDisplayName, Palm.CardsAvailable);
    BindOptional(userData, "UmSlotGetMediaType", f.UmSlotGetMediaType, Palm.CardsAvailable);

    // Checked last because the flag is final only after the three user-data functions have been
    // tried; products that do not use the user directory go on without them.
    if (UsesPalmUserDirectory() && !Palm.UserDataAvailable)
        throw EConduitRegistryError(
            "Unable to load UserData.dll functions\ninstallation requires Palm Desktop 3.1 or higher");
}

}  // namespace tarvo
