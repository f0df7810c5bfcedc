// hsAPI.dll: HotSync Manager control. The stand-in records the request; the
// HotSync Manager itself is not touched.
#include <windows.h>

#include <cstdint>

#include "Journal.h"
#include "StandInLayout.h"
#include "StandInState.h"

using namespace tarvo::standin;

extern "C" int32_t WINAPI HsSetAppStatus(int32_t status, int32_t flags) {
    return TJournalLine("HsSetAppStatus").Signed(status).Signed(flags).Answer([&] {
        WriteDwordValue(kStateKey, kAppStatusValue, static_cast<uint32_t>(status));
        return kOk;
    });
}
