// The sinks of the roads without the wizard's progress page.
#pragma once

#include <optional>
#include <string>

#include "base/DebugLog.h"
#include "base/UserInterface.h"
#include "base/WaitNotice.h"
#include "stages/InstallationSequence.h"

namespace tarvo {

// Progress no one sees: headings, status lines and steps go nowhere.
class TUnshownProgress : public TProgressSink {
public:
    void Heading(const std::string&) override {}
    void Status(const std::string&) override {}
    void ProgressRange(int) override {}
    void ProgressStep() override {}
};

// The silent road shows no progress and has no one to ask for a stop; while
// HotSync restarts it shows the small wait notice, in the run's language.
class TSilentProgress : public TUnshownProgress {
public:
    explicit TSilentProgress(TUserInterface& ui) : ui_(ui) {}
    void HotSyncNotice(bool shown) override;

private:
    TUserInterface& ui_;
    std::optional<TWaitNotice> notice_;
};

// With no one at the screen nothing is shown at all: the HotSync restart's
// notice goes to the log.
class TQuietProgress : public TUnshownProgress {
public:
    TQuietProgress(const TDebugLog& log, TLanguage language) : log_(log), language_(language) {}
    void HotSyncNotice(bool shown) override;

private:
    const TDebugLog& log_;
    TLanguage language_;
};

}  // namespace tarvo
