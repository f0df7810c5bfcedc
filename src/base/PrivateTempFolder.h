// The temporary files of one run live in a folder of their own below the
// temporary folder: a random name no one can take beforehand, and an access
// list that lets only administrators and SYSTEM in (and the user himself when
// the run has no administrator's rights, so that it can still work). A folder
// or file found where one is to be made is never taken for the engine's own.
#pragma once

#include <string>

#include "base/WinHandles.h"

namespace tarvo {

// The names' first parts, followed by 16 random hexadecimal digits: a run's
// temporary files, and a packed setup program's unpacked product. The latter
// is made before the run knows whether it may start, so it is held by a lock
// file beside it, its name and ".lock", open for as long as its run lives.
constexpr char kRunFolderPrefix[] = "TarvoRun-";
constexpr char kUnpackingFolderPrefix[] = "TarvoSetup-";
constexpr char kFolderLockSuffix[] = ".lock";

enum class TFolderLock { None, HeldBeside };

class TPrivateTempFolder {
public:
    // Raises ETarvoError when no folder can be made.
    explicit TPrivateTempFolder(const char* prefix = kRunFolderPrefix, TFolderLock lock = TFolderLock::None);
    // Removes the folder with what it holds, then its lock; a lock stays while
    // its folder does, so that a later run can finish the removal.
    ~TPrivateTempFolder();
    TPrivateTempFolder(const TPrivateTempFolder&) = delete;
    TPrivateTempFolder& operator=(const TPrivateTempFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    TFileHandle lock_;  // made before the folder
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
// Removes the unpacking folders whose lock no live run holds any more, with
// their locks; safe beside other runs.
void RemoveLeftoverUnpackingFolders();

}  // namespace tarvo
