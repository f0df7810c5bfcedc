// The removal run's rule for the files a record names: shared files go with
// their last user, and no use is given up twice.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/FileCopying.h"
#include "base/LinkSafety.h"
#include "base/SharedUseCounts.h"
#include "changes/EntryRemovals.h"

namespace tarvo {

class TRemovalProgress;

// The recorded files of one removal. The shared-use counts are read through one
// open key, and where a directory really is (short names, "..", links) is
// resolved once for every file in it.
class TRecordedFiles : public TRemovalFiles {
public:
    // With a removal's progress, a use given up once is never given up again.
    explicit TRecordedFiles(TRemovalProgress* progress = nullptr) : progress_(progress) {}
    // Whether the file goes with the product: a file with a shared-use count
    // only with its last user; one of the system's folders without a count
    // never, as no installation of this engine leaves such a file uncounted;
    // one that a link planted since leads elsewhere never.
    bool GoesWithProduct(const std::string& path) override;
    // Deletes the file, or lowers its count while others still use it; answers
    // the deletion's result (kDoneNow also for a file that stays).
    TFileResult Remove(const std::string& path) override;

private:
    bool IsSystemFile(const std::string& path);
    TFileResult ReleaseOnce(const std::string& path);

    TRemovalProgress* progress_;
    TSharedUseCounts counts_;
    TWhereNamedDeletions deletions_;
    std::map<std::string, bool> systemDirectories_;  // a file's directory as written: in the system's folders
};

}  // namespace tarvo
