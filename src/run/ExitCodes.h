// The process exit codes: Windows Installer's values, which deployment tools
// understand, and the one place that says which outcome gives which.
#pragma once

namespace tarvo {

constexpr int kExitSuccess = 0;
constexpr int kExitRestartNeeded = 3010;   // success; a restart is needed and was not done
constexpr int kExitRestartStarted = 1641;  // success; the restart has begun
constexpr int kExitCancelled = 1602;       // Cancel in the wizard
constexpr int kExitFailed = 1603;          // an error box, or an error that ended the run
constexpr int kExitAnotherRun = 1618;      // another installation or removal is running
constexpr int kExitOtherVersion = 1638;    // a later version is installed and no downgrade was allowed
constexpr int kExitBadCommandLine = 1639;
constexpr int kExitCheckFoundErrors = 1;  // /check: the settings have an error (0: none)

// What a run came to, as the entry point and the seam saw it.
struct TRunOutcome {
    bool failed = false;
    bool laterVersionInstalled = false;  // the run stopped for it
    bool cancelled = false;
    bool restartStarted = false;
    bool restartNeeded = false;  // and not done
};

// Failure before cancellation before the restart: a run that failed and was
// then cancelled has still failed. A later version installed is the failure's
// own code.
constexpr int ExitCodeOf(const TRunOutcome& outcome) {
    if (outcome.laterVersionInstalled) return kExitOtherVersion;
    if (outcome.failed) return kExitFailed;
    if (outcome.cancelled) return kExitCancelled;
    if (outcome.restartStarted) return kExitRestartStarted;
    if (outcome.restartNeeded) return kExitRestartNeeded;
    return kExitSuccess;
}

}  // namespace tarvo
