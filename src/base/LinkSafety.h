// Paths where links may have been planted (symbolic links, junctions): the
// engine neither deletes through a link nor takes a place a link leads to for
// the place the path names.
#pragma once

#include <map>
#include <string>

namespace tarvo {

// Whether the entry itself is a link (a reparse point).
bool IsLink(const std::string& path);
// Whether the file or directory really lies where the path says: its final
// path, every link on the way resolved, is the path itself (both full, with
// long names, ignoring case). A path that names nothing stays where it is named.
bool StaysWhereNamed(const std::string& path);
// What became of a file deleted only where its path names it.
enum class TWhereNamedDeletion {
    Deleted,    // it was there, and is gone
    Elsewhere,  // a link on the way leads elsewhere: nothing was deleted
    NotDone,    // not opened or not deletable now (in use, a directory): nothing was deleted
};
// Deletes the file through the same handle on which it was found to lie where
// its path names it: nothing planted between the look and the deletion can
// send the deletion elsewhere. A link in the file's place stays.
TWhereNamedDeletion DeleteFileWhereNamed(const std::string& path);
// The same for a run that deletes many files: where each folder really lies
// is looked up once, and each file's place is then told from its folder's.
class TWhereNamedDeletions {
public:
    TWhereNamedDeletion Delete(const std::string& path);

private:
    bool LiesInItsFolder(const std::wstring& resolved, const std::string& path);

    // A folder as written: where it really lies, or empty when a link leads
    // it elsewhere or it cannot be opened.
    std::map<std::string, std::wstring> folders_;
};
// Whether the directory names no system folder but reaches one through a link:
// what is put there would land among the system's files.
bool LeadsIntoSystemFoldersThroughLink(const std::string& directory);
// Removes a directory with what it holds. A link inside, or a file that has
// left the directory through one, stays where it is (and so does the
// directory that holds it): nothing is deleted through a link.
void RemoveTreeWithoutLinks(const std::string& directory);

}  // namespace tarvo
