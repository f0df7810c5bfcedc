// InitializeLibraries: Palm Desktop bound for the run, or the run ends with its message.
#include <windows.h>

#include "engine/TarvoTypes.h"
#include "palm/LibraryBinding.h"
#include "base/vlInstallUtilities.h"

namespace tarvo {
namespace {

const char* const kArchiveHint = ".  Installation archive may be incomplete or corrupted.";

}  // namespace

void TPalmInstaller::InitializeLibraries() {
    try {
        Log.WriteLog("Initializing Libraries");
        Palm.HotSyncDirectory = LookUpHotSyncDirectory(Palm);
        if (!DirectoryExists(Palm.HotSyncDirectory)) {
            UI.ShowMessage(
                "Unable to locate HotSync installation directory.  Check your Palm software installation.",
                "Unable to install software", MB_OK | MB_ICONERROR);
            throw ERunEnded();
        }
        BindPalmDesktop(Palm, {HasNotifiers(), UsesPalmUserDirectory()}, Log);
        Users.HotSyncUsers = Palm.LoadHotSyncUsers();
    } catch (const ERunEnded&) {
        throw;
    } catch (const std::exception& e) {
        UI.ShowMessage(e.what() + std::string(kArchiveHint), "Tarvo Error", MB_OK | MB_ICONERROR);
        throw ERunEnded();
    }
}

}  // namespace tarvo
