// One use more of a file under SharedDLLs. It has no entry of its own: the
// removal of the file's entry gives the use up again.
#include "base/SharedUseCounts.h"
#include "changes/Changes.h"

namespace tarvo::changes {

TChange SharedUseRaised(const std::string& path, bool existedBefore) {
    const auto count = SharedUseCount(path);
    return {"count a use of " + path,
            {},
            [path, count] { RestoreSharedUseCount(path, count); },
            [path, existedBefore] { AddSharedDllReference(path, existedBefore); }};
}

}  // namespace tarvo::changes
