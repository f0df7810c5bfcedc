// The temporary files of one run live in a folder of their own below the
// temporary folder: a random name no one can take beforehand, and an access
// list that lets only administrators and SYSTEM in (and the user himself when
// the run has no administrator's rights, so that it can still work). A folder
// or file found where one is to be made is never taken for the engine's own.
#pragma once

#include <string>

namespace tarvo {

// The names' first parts, followed by 16 random hexadecimal digits: a run's
// temporary files, and a packed setup program's unpacked product (made before
// the run knows whether it may start, so never taken for a killed run's).
constexpr char kRunFolderPrefix[] = "TarvoRun-";
constexpr char kUnpackingFolderPrefix[] = "TarvoSetup-";

class TPrivateTempFolder {
public:
    // Raises ETarvoError when no folder can be made.
    explicit TPrivateTempFolder(const char* prefix = kRunFolderPrefix);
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
std::string CreatePrivateTempFolder(const char* prefix = kRunFolderPrefix);
void RemovePrivateTempFolder(const std::string& path);
// Removes the run folders that runs killed before their end left in this user's
// temporary folder. Only while no other run can be working: one run at a time.
void RemoveLeftoverPrivateTempFolders();

}  // namespace tarvo
