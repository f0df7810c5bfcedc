// The engine copy in the system directory, which the list entry's command runs
// to remove the product, and its use counted once per product. It has no entry
// of its own: the removal gives the use up last, and the copy goes with its
// last product.
#include <windows.h>

#include <memory>

#include "base/FileBytes.h"
#include "base/FileCopying.h"
#include "base/RegistryItems.h"
#include "base/TarvoErrors.h"
#include "base/RegistryNames.h"
#include "engine/UninstallListEntry.h"
#include "changes/Changes.h"

namespace tarvo::changes {

TChange EngineCopied(const std::string& source, const std::string& target) {
    // Whole or not at all under its name: the list entry's command runs it.
    TChange change{"copy the engine to " + target, {}, nullptr, [source, target] {
                       const std::string staged = StagedNameOf(target);
                       DeleteFileA(staged.c_str());  // what a killed run left
                       ReplaceFileWhole(source, target, staged);
                   }};
    change.Writes = {target};
    return change;
}

TChange EngineCopyKeptPastRestart() {
    const std::string engineCopy = EngineCopyPath();
    const auto cancelled = std::make_shared<bool>(false);
    return {"keep " + engineCopy + " past the next start",
            {},
            [engineCopy, cancelled] {
                if (*cancelled && !MoveFileExA(engineCopy.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT))
                    throw ETarvoError(SystemErrorText(GetLastError()));
            },
            [engineCopy, cancelled] { *cancelled = CancelPendingDeletion(engineCopy); }};
}

TChange EngineCopyCounted(const std::string& productName) {
    TChange change = SharedUseRaised(EngineCopyPath(), false);
    // Once raised, the count from before no longer tells the removal anything;
    // a failure puts the value back with the whole list entry.
    change.Do = [count = change.Do, productName] {
        count();
        DeleteRegistryValue(HKEY_LOCAL_MACHINE, RegistryKeyName(kUninstallListKey + productName), kEngineCountBefore);
    };
    return change;
}

}  // namespace tarvo::changes
