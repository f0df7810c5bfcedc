// The temporary files of one run live in a folder of their own below the
// temporary folder: a random name no one can take beforehand, and an access
// list that lets only administrators and SYSTEM in (and the user himself when
// the run has no administrator's rights, so that it can still work). A folder
// or file found where one is to be made is never taken for the engine's own.
#pragma once

#include <string>

namespace tarvo {

class TPrivateTempFolder {
public:
    // Raises ETarvoError when no folder can be made.
    TPrivateTempFolder();
    // Removes the folder with what it holds.
    ~TPrivateTempFolder();
    TPrivateTempFolder(const TPrivateTempFolder&) = delete;
    TPrivateTempFolder& operator=(const TPrivateTempFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// count hexadecimal digits from the system's random numbers, for names no one
// can take beforehand. Raises ETarvoError when the system gives none.
std::string RandomHexDigits(size_t count);

// The same folder for a caller that keeps only its path.
std::string CreatePrivateTempFolder();
void RemovePrivateTempFolder(const std::string& path);
// Removes the folders that runs killed before their end left in this user's
// temporary folder. Only while no other run can be working: one run at a time.
void RemoveLeftoverPrivateTempFolders();

}  // namespace tarvo
