// A new file copied or moved into place. Its entry is FileRecorded's, made
// before it.
#include "base/FileCopying.h"
#include "base/FileMoving.h"
#include "changes/Changes.h"

namespace tarvo::changes {

TChange FilePlaced(const std::string& source, const std::string& target, std::shared_ptr<bool> placed,
                   TMovedFileAccess* moves) {
    *placed = true;
    return {"install " + target,
            {},
            [target, placed] {
                if (*placed) DeleteInstalledFile(target);
            },
            [source, target, placed, moves] {
                *placed = moves ? MoveNewInstallFile(source, target, *moves) : CopyNewInstallFile(source, target);
            }};
}

}  // namespace tarvo::changes
