// InitializeLibraries: Palm Desktop bound for the run, or the run ends with its message.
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
        if (!PalmDesktopInstalled()) {
            UI.Show(TTextId::PalmDesktopMissing);
            throw ERunEnded();
        }
        Palm.HotSyncDirectory = LookUpHotSyncDirectory(Palm);
        if (!DirectoryExists(Palm.HotSyncDirectory)) {
            UI.Show(TTextId::HotSyncDirectoryMissing);
            throw ERunEnded();
        }
        BindPalmDesktop(Palm, {HasNotifiers(), UsesPalmUserDirectory()}, Log);
        Users.HotSyncUsers = Palm.LoadHotSyncUsers();
    } catch (const ERunEnded&) {
        throw;
    } catch (const std::exception& e) {
        UI.Show(TTextId::PalmLibraryMissing, {MessageIn(UI.Language(), e)});
        throw ERunEnded();
    }
}

}  // namespace tarvo
