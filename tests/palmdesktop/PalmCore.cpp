#include <windows.h>
#include <shlobj.h>

#include <cstdint>
#include <string>

#include "StandInLayout.h"
#include "base/TextUtils.h"

using namespace tarvo::standin;

// Queues a file by copying it into the queue directory under its own file name, creating the
// directory when needed.
extern "C" int32_t PcQueueFile(const char* directory, const char* sourcePath) {
    if (!directory || !*directory || !sourcePath || !*sourcePath) return kErrBadArgument;
    const int created = SHCreateDirectoryExA(nullptr, directory, nullptr);
    // A directory left by an earlier file is fine.
    if (created != ERROR_SUCCESS && created != ERROR_ALREADY_EXISTS) return kErrFailed;
    const std::string target = tarvo::JoinPath(directory, tarvo::ExtractFileName(sourcePath));
    // FALSE lets the copy replace a queued file of the same name.
    return CopyFileA(sourcePath, target.c_str(), FALSE) ? kOk : kErrFailed;
}
