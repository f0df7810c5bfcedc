// The unattended run's seam: no box is ever shown. Each box's caption and text
// go to the log, and each question gets the answer that lets the installation
// go on without changing the machine beyond it.
#pragma once

#include <string>

#include "base/DebugLog.h"
#include "base/UserInterface.h"

namespace tarvo {

// The answer an unattended run gives a box, from its kind: No to a restart
// question, Yes to every other question (no users chosen, cards missing: the
// choices the wizard's defaults made stand), OK to anything else.
int UnattendedAnswer(TTextKind kind, unsigned flags);

class TQuietUserInterface : public TWindowsUserInterface {
public:
    // log must be on for the lines to be written; it outlives this object.
    explicit TQuietUserInterface(const TDebugLog& log) : log_(log) {}
    int ShowBox(const TMessageBox& box) override;

private:
    int Answer(const std::string& text, const std::string& caption, unsigned flags, TTextKind kind);

    const TDebugLog& log_;
};

}  // namespace tarvo
