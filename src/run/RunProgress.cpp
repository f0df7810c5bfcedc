#include "run/RunProgress.h"

#include <exception>

#include "base/TextUtils.h"

namespace tarvo {

void TQuietProgress::HotSyncNotice(bool shown) {
    if (!shown) return;
    try {
        log_.WriteLog("Notice: " + FromWide(Text(language_, TTextId::HotSyncWaitText)));
    } catch (const std::exception&) {
        // A log that cannot be written must not stop the installation.
    }
}

}  // namespace tarvo
