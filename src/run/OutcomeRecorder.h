// The seam as the run's outcome sees it: every box and restart passes through
// to the user interface underneath, and what they tell of the run is noted for
// its exit code.
#pragma once

#include <functional>
#include <string>

#include "base/DebugLog.h"
#include "base/UserInterface.h"
#include "run/ExitCodes.h"

namespace tarvo {

class TOutcomeRecorder : public TUserInterface {
public:
    // With noRestart the machine is never restarted: a restart question is not
    // put (it counts as No, written to log) and a restart is only noted as needed.
    // Speaks the language of the interface underneath.
    TOutcomeRecorder(TUserInterface& shown, bool noRestart, const TDebugLog& log)
        : shown_(shown), noRestart_(noRestart), log_(log) {
        SetLanguage(shown.Language());
    }

    // The box's kind tells: an error marks the run failed (a page's refusal
    // the person corrects does not), a restart question answered No marks a
    // restart as needed.
    int ShowBox(const TMessageBox& box) override;
    void RestartSystem() override;

    TRunOutcome Outcome;

private:
    int Record(TTextKind kind, const std::string& text, const std::function<int()>& show);
    int Pass(const std::function<int()>& show);

    TUserInterface& shown_;
    bool noRestart_;
    const TDebugLog& log_;
};

}  // namespace tarvo
