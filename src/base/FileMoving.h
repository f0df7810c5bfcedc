// Putting a file of the run's own in place by moving it: for files nothing
// needs where they are, such as a packed product's unpacked files.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tarvo {

// The access lists moved files take in their new folders. A moved file keeps
// the list it had: it is given the list a file made in its new folder gets,
// found once for each folder.
class TMovedFileAccess {
public:
    // The list for a file moved to path (a self-relative security descriptor);
    // null when it cannot be found.
    const void* ListFor(const std::string& path);

private:
    std::map<std::string, std::vector<unsigned char>> byFolder_;  // upper-case folder: self-relative descriptor
};

// Moves source to target, where no file is expected, as CopyNewInstallFile
// copies it: false, with nothing changed, when target is there. The moved file
// takes the access list of its new folder. Where the system cannot move it
// (another volume) or the access list cannot be set, the file is copied
// instead and source stays.
bool MoveNewInstallFile(const std::string& source, const std::string& target, TMovedFileAccess& access);

}  // namespace tarvo
