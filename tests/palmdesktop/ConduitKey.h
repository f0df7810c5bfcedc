// The Conduit Manager's key below HKEY_CURRENT_USER. Kept apart so that the
// resource compiler can read it for InstAide.dll's string table.
#pragma once

#define STANDIN_CONDUIT_MANAGER_KEY "Software\\TarvoStandIn\\Pilot Desktop\\Conduits"
#define STANDIN_CONDUIT_MANAGER_KEY_RESOURCE 30060
