// The installation run: the plan made by the wizard, the silent or the
// unattended defaults, carried out by the one sequence; then the restart decision.
#pragma once

#include <string>

#include "run/RunOutcome.h"

namespace tarvo {

class TPalmInstaller;
class TWizardHost;

struct TInstallationOptions {
    bool quiet = false;      // no one at the screen: a silent product shows no page at all
    bool noRestart = false;  // the restart is neither offered nor carried out
    // The folders the command line gives (/dir, /group), checked already;
    // empty: the settings' own.
    std::string installDirectory;
    std::string shortcutFolder;
};

// Shows the wizard through host, or plans without it (the silent road, which
// shows it only for its closing message; /quiet, which shows nothing), and
// then forces or offers the restart. Answers what the installation came to;
// a reason it stopped for before the sequence comes as the outcome's box.
TRunOutcome ExecuteInstallation(TPalmInstaller& engine, TWizardHost& host, const TInstallationOptions& options = {});

}  // namespace tarvo
