// Putting a file of the run's own in place by moving it: for files nothing
// needs where they are, such as a packed product's unpacked files.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tarvo {

// The access lists moved files take in their new folders. A moved file keeps
// the list it had: the first one moved into a folder is given the list the
// system derives from that folder, and the others in the same folder the same
// list (deriving it costs the system a look at the folder for every file).
class TMovedFileAccess {
public:
    // False when the file's list cannot be set.
    bool InheritFromFolder(const std::string& path);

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
