// The debug log: off unless the settings ask for it, then one file that every
// stage appends its progress lines to.
#pragma once

#include <string>

#include "base/FileBytes.h"

namespace tarvo {

// The four parts of a file's version joined with "."; raises when it has none.
std::string GetFileVersionText(const std::string& path);

class TDebugLog {
public:
    std::string Path = "c:\\vlinstall.log";

    bool Enabled() const { return enabled_; }
    void Enable() { enabled_ = true; }
    // Switches the log on and starts the file anew (or, appending, continues it)
    // with a header naming the engine program's version. Once per run: a log the
    // command line started is not started again by the settings.
    void Start(const std::string& programPath, TWriteMode mode = TWriteMode::Replace);
    // Appends one line when the log is on; raises when the file cannot be written.
    void WriteLog(const std::string& text) const;

private:
    bool enabled_ = false;
    bool started_ = false;
};

}  // namespace tarvo
