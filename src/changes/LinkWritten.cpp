// A shell link and its copies, in folders of which some are made for it. Its
// entries are the new folders' and the links'; their removal is the
// directories' and the files'.
#include "base/FileCopying.h"
#include "changes/Changes.h"

namespace tarvo::changes {

TChange LinkWritten(const std::vector<std::string>& newFolders, const std::vector<std::string>& linkFiles,
                    std::function<void()> write) {
    TChange change{
        "write the link " + (linkFiles.empty() ? std::string() : linkFiles.front()), {}, nullptr, std::move(write)};
    for (const auto& folder : newFolders) change.Removal.push_back(TRecordEntry::Deletion(kDeletionDirectory, folder));
    for (const auto& link : linkFiles) change.Removal.push_back(TRecordEntry::Deletion(kDeletionFile, link));
    // Journaled before the links, so undone after them: the folders are empty by then.
    if (!newFolders.empty()) {
        change.Undo = [newFolders] {
            for (auto folder = newFolders.rbegin(); folder != newFolders.rend(); ++folder)
                RemoveEmptyDirectory(*folder);
        };
    }
    change.Writes = linkFiles;
    return change;
}

}  // namespace tarvo::changes
