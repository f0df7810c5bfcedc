#include "run/SingleInstance.h"

#include <windows.h>

namespace tarvo {
namespace {

// Global: runs in other sessions (a deployment service, another user) count too.
constexpr char kMutexName[] = "Global\\Tarvo-InstallationRun";

}  // namespace

TSingleInstance::TSingleInstance() : mutex_(CreateMutexA(nullptr, FALSE, kMutexName)) {
    if (!mutex_) {
        // Denied: a run of another account holds it. Anything else: no mutex on
        // this system, and no reason to refuse the installation.
        owned_ = GetLastError() != ERROR_ACCESS_DENIED;
        return;
    }
    const DWORD waited = WaitForSingleObject(mutex_.get(), 0);
    // Abandoned: a run that ended without letting go; nothing of it runs any more.
    owned_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

TSingleInstance::~TSingleInstance() {
    if (owned_ && mutex_) ReleaseMutex(mutex_.get());
}

}  // namespace tarvo
