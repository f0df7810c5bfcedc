// InitializeLibraries: Palm Desktop bound for the run, or the run ends with the reason.
#include <windows.h>

#include "base/TextError.h"
#include "engine/TarvoTypes.h"
#include "palm/LibraryBinding.h"
#include "base/FilePaths.h"
#include "base/TarvoErrors.h"

namespace tarvo {

void TPalmInstaller::InitializeLibraries() {
    try {
        Log.WriteLog("Initializing Libraries");
        // Told as what it is: nothing in the setup is damaged.
        if (!PalmDesktopInstalled()) throw ERunEnded(TTextId::PalmDesktopMissing);
        Palm.HotSyncDirectory = LookUpHotSyncDirectory(Palm);
        if (!DirectoryExists(Palm.HotSyncDirectory)) throw ERunEnded(TTextId::HotSyncDirectoryMissing);
        BindPalmDesktop(Palm, {HasNotifiers(), UsesPalmUserDirectory()}, Log);
        Users.HotSyncUsers = Palm.LoadHotSyncUsers();
    } catch (const ERunEnded&) {
        throw;
    } catch (const std::exception& e) {
        throw ERunEnded(TTextId::PalmLibraryMissing, {MessageIn(UI.Language(), e)});
    }
}

}  // namespace tarvo
