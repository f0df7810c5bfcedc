// The installation run: the wizard, or the silent road, then the restart decision.
#pragma once

namespace tarvo {

class TPalmInstaller;
class TWizardHost;

struct TInstallationOptions {
    bool quiet = false;      // no one at the screen: a silent product shows no page at all
    bool noRestart = false;  // the restart is neither offered nor carried out
};

struct TInstallationEnd {
    bool cancelled = false;
    bool restartNeeded = false;  // needed and, by /norestart, not done
};

// Shows the wizard through host (or installs silently, showing it only for the
// silent road's message pages) and then forces or offers the restart.
TInstallationEnd ExecuteInstallation(TPalmInstaller& engine, TWizardHost& host,
                                     const TInstallationOptions& options = {});

}  // namespace tarvo
