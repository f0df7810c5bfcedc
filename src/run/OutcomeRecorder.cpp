#include "run/OutcomeRecorder.h"

#include "base/TextUtils.h"

namespace tarvo {

int TOutcomeRecorder::ShowBox(const TMessageBox& box) {
    return Record(box.kind, FromWide(box.text), [&] { return shown_.ShowBox(box); });
}

int TOutcomeRecorder::Record(TTextKind kind, const std::string& text, const std::function<int()>& show) {
    if (kind == TTextKind::RestartQuestion) {
        if (noRestart_) log_.WriteLog("Not restarting (/norestart): " + text);
        const int answer = noRestart_ ? IDNO : Pass(show);
        if (answer != IDYES) Outcome.restartNeeded = true;
        return answer;
    }
    if (kind == TTextKind::Error) Outcome.failed = true;
    return Pass(show);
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
int TOutcomeRecorder::Pass(const std::function<int()>& show) {
    const HWND ownerBefore = shown_.OwnerWindow();
    if (OwnerWindow()) shown_.SetOwnerWindow(OwnerWindow());
    const int answer = show();
    shown_.SetOwnerWindow(ownerBefore);
    return answer;
}

}  // namespace tarvo
