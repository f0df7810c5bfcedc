// The installation run: the wizard, or the silent road, then the restart decision.
#pragma once

namespace tarvo {

class TPalmInstaller;
class TWizardHost;

// Shows the wizard through host (or installs silently, showing it only for the
// silent road's message pages) and then forces or offers the restart.
void ExecuteInstallation(TPalmInstaller& engine, TWizardHost& host);

}  // namespace tarvo
