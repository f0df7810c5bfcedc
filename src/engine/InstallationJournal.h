// What the running installation has changed, in order, each change with the
// way to take it back: an installation that fails is undone in reverse before
// its failure is reported, so the machine is left as it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/DebugLog.h"

namespace tarvo {

class TInstallationJournal {
public:
    TInstallationJournal() = default;
    ~TInstallationJournal();
    TInstallationJournal(const TInstallationJournal&) = delete;
    TInstallationJournal& operator=(const TInstallationJournal&) = delete;

    // what names the change for the log; undo takes it back.
    void Record(std::string what, std::function<void()> undo);
    // Keeps a copy of a file that is about to be replaced and records putting it
    // back. Raises ETarvoError when no copy can be made: without one, the
    // replacement could not be undone.
    void RecordReplacement(const std::string& path);
    // A file about to be written: put back as it was, or deleted when it is new.
    void RecordFileChange(const std::string& path);
    // The same for a caller that has just looked whether the file is there.
    void RecordFileChange(const std::string& path, bool exists);
    // The last change recorded was not made after all.
    void ForgetLast() { steps_.pop_back(); }

    // Undoes every recorded change, the last one first. Each step is tried;
    // one that fails is logged and the others still run.
    void RollBack(const TDebugLog& log);
    // The installation is complete: nothing is to be undone any more.
    void Commit();
    bool Empty() const { return steps_.empty(); }

private:
    struct TStep {
        std::string What;
        std::function<void()> Undo;
    };
    std::string BackupFolder();
    void RemoveBackups();

    std::vector<TStep> steps_;
    std::string backupFolder_;
};

}  // namespace tarvo
