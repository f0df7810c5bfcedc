#include "run/OutcomeRecorder.h"

#include "base/QuietUserInterface.h"

namespace tarvo {
namespace {

// A box that asks the person to correct a choice and lets the run go on.
bool IsCorrection(const std::string& caption) { return caption == "Shortcut Path not valid"; }

bool IsRestartQuestion(const std::string& caption, unsigned flags) {
    return caption == kRestartCaption && (flags & MB_TYPEMASK) == MB_YESNO;
}

}  // namespace

int TOutcomeRecorder::ShowMessage(const std::string& text, const std::string& caption, unsigned flags) {
    if (IsRestartQuestion(caption, flags)) {
        if (noRestart_) log_.WriteLog("Not restarting (/norestart): " + text);
        const int answer = noRestart_ ? IDNO : Pass(text, caption, flags);
        if (answer != IDYES) Outcome.restartNeeded = true;
        return answer;
    }
    if ((flags & MB_ICONMASK) == MB_ICONERROR && !IsCorrection(caption)) Outcome.failed = true;
    return Pass(text, caption, flags);
}

void TOutcomeRecorder::RestartSystem() {
    if (noRestart_) {
        Outcome.restartNeeded = true;
        return;
    }
    Outcome.restartStarted = true;
    shown_.RestartSystem();
}

// The box belongs to the window that owns this seam's boxes, or else to the
// one the interface underneath was given.
int TOutcomeRecorder::Pass(const std::string& text, const std::string& caption, unsigned flags) {
    const HWND ownerBefore = shown_.OwnerWindow();
    if (OwnerWindow()) shown_.SetOwnerWindow(OwnerWindow());
    const int answer = shown_.ShowMessage(text, caption, flags);
    shown_.SetOwnerWindow(ownerBefore);
    return answer;
}

}  // namespace tarvo
