// Making HotSync Manager pick up newly registered conduits. The notice that
// asks the person to wait is the progress sink's.
#include <windows.h>

#include <string>

#include "engine/TarvoTypes.h"
#include "palm/LibraryBinding.h"
#include "base/WinHandles.h"
#include "base/Programs.h"
#include "base/TextUtils.h"

namespace tarvo {
namespace {

constexpr char kHotSyncWindowClass[] = "KittyHawk";
constexpr UINT kHotSyncRestartMessage = 48837;

// Asks HotSync Manager itself to restart. Answers whether it was asked.
bool RestartThroughHotSyncApi(TPalmInstaller& installer) {
    // Loaded, the library stays for the rest of the run: HotSync may still be
    // working on the request when the call returns.
    installer.Palm.HotSyncApi.reset(LoadPalmLibraryFromPath(JoinPath(installer.Palm.HotSyncDirectory, "hsAPI.dll")));
    if (!installer.Palm.HotSyncApi) return false;
    installer.Log.WriteLog("restarting hotsync");
    const auto setAppStatus = GetEntryPoint<palm::THsSetAppStatus>(installer.Palm.HotSyncApi.get(), "HsSetAppStatus");
    if (!setAppStatus) return false;
    setAppStatus(palm::kHotSyncStatusRestart, 0);
    return true;
}

// Asks the running HotSync Manager to end, then starts it again.
void RestartHotSyncProgram(TPalmInstaller& installer) {
    installer.Log.WriteLog("Using old hotsync restart method");
    // Posting to no window would put the message in this thread's own queue.
    if (HWND hotSync = FindWindowA(kHotSyncWindowClass, nullptr)) PostMessageA(hotSync, kHotSyncRestartMessage, 1, 0);
    ShellExecuteAndWait("", JoinPath(installer.Palm.HotSyncDirectory, "hotsync.exe"), "", "", kShowDefault, false);
}

}  // namespace

void TPalmInstaller::RestartHotSync() {
    if (!RestartThroughHotSyncApi(*this)) RestartHotSyncProgram(*this);
    Log.WriteLog("HotSync Restarted");
}

}  // namespace tarvo
