// The seam as the run's outcome sees it: every box and restart passes through
// to the user interface underneath, and what they tell of the run is noted for
// its exit code.
#pragma once

#include <string>

#include "base/DebugLog.h"
#include "base/UserInterface.h"
#include "run/ExitCodes.h"

namespace tarvo {

class TOutcomeRecorder : public TUserInterface {
public:
    // With noRestart the machine is never restarted: a restart question is not
    // put (it counts as No, written to log) and a restart is only noted as needed.
    TOutcomeRecorder(TUserInterface& shown, bool noRestart, const TDebugLog& log)
        : shown_(shown), noRestart_(noRestart), log_(log) {}

    // An error box marks the run failed, except the wizard's refusal of a
    // shortcut folder, which the person corrects and goes on. A restart
    // question answered No marks a restart as needed.
    int ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override;
    void RestartSystem() override;

    TRunOutcome Outcome;

private:
    int Pass(const std::string& text, const std::string& caption, unsigned flags);

    TUserInterface& shown_;
    bool noRestart_;
    const TDebugLog& log_;
};

}  // namespace tarvo
