// The sinks of the roads without the wizard's progress page.
#pragma once

#include <string>

#include "base/DebugLog.h"
#include "base/TextCatalogue.h"
#include "stages/InstallationSequence.h"

namespace tarvo {

// The silent road shows no progress and has no one to ask for a stop; the
// HotSync restart shows its small wait window.
class TSilentProgress : public TProgressSink {
public:
    void Heading(const std::string&) override {}
    void Status(const std::string&) override {}
    void ProgressRange(int) override {}
    void ProgressStep() override {}
};

// With no one at the screen nothing is shown at all: the HotSync restart's
// notice goes to the log.
class TQuietProgress : public TSilentProgress {
public:
    TQuietProgress(TDebugLog& log, TLanguage language) : log_(log), language_(language) {}
    bool ShowsHotSyncNotice() const override { return true; }
    void HotSyncNotice(bool shown) override;

private:
    TDebugLog& log_;
    TLanguage language_;
};

}  // namespace tarvo
