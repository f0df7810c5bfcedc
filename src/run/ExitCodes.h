// The process exit codes: Windows Installer's values, which deployment tools
// understand, and the one place that says which end of a run gives which.
#pragma once

#include "run/RunOutcome.h"

namespace tarvo {

constexpr int kExitSuccess = 0;
constexpr int kExitRestartNeeded = 3010;   // success; a restart is needed and was not done
constexpr int kExitRestartStarted = 1641;  // success; the restart has begun
constexpr int kExitCancelled = 1602;       // Cancel in the wizard, or No to the removal's question
constexpr int kExitFailed = 1603;          // the run failed and was undone, or stopped before it changed anything
constexpr int kExitAnotherRun = 1618;      // another installation or removal is running
constexpr int kExitOtherVersion = 1638;    // a later version is installed and no downgrade was allowed
constexpr int kExitBadCommandLine = 1639;
constexpr int kExitCheckFoundErrors = 1;  // /check: the settings have an error (0: none)

constexpr int ExitCodeOf(TRunEnd end) {
    switch (end) {
        case TRunEnd::Succeeded:
            return kExitSuccess;
        case TRunEnd::RestartNeeded:
            return kExitRestartNeeded;
        case TRunEnd::RestartStarted:
            return kExitRestartStarted;
        case TRunEnd::Cancelled:
            return kExitCancelled;
        case TRunEnd::Failed:
            return kExitFailed;
        case TRunEnd::LaterVersionInstalled:
            return kExitOtherVersion;
        case TRunEnd::AnotherRunActive:
            return kExitAnotherRun;
        case TRunEnd::BadCommandLine:
            return kExitBadCommandLine;
        case TRunEnd::CheckFoundErrors:
            return kExitCheckFoundErrors;
    }
    return kExitFailed;
}

}  // namespace tarvo
