// The installation run: the plan made by the wizard, the silent or the
// unattended defaults, carried out by the one sequence; then the restart decision.
#pragma once

#include <string>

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

struct TInstallationEnd {
    bool cancelled = false;
    bool restartNeeded = false;  // needed and, by /norestart, not done
};

// Shows the wizard through host, or plans without it (the silent road, which
// shows it only for its closing message; /quiet, which shows nothing), and
// then forces or offers the restart.
TInstallationEnd ExecuteInstallation(TPalmInstaller& engine, TWizardHost& host,
                                     const TInstallationOptions& options = {});

}  // namespace tarvo
