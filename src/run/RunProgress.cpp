#include "run/RunProgress.h"

#include <exception>

#include "base/TextUtils.h"

namespace tarvo {

void TSilentProgress::HotSyncNotice(bool shown) {
    if (!shown) {
        notice_.reset();
        return;
    }
    const TLanguage language = ui_.Language();
    notice_.emplace(ui_.OwnerWindow(), Text(language, TTextId::CaptionTarvo), Text(language, TTextId::HotSyncWaitText));
}

void TQuietProgress::HotSyncNotice(bool shown) {
    if (!shown) return;
    try {
        log_.WriteLog("Notice: " + FromWide(Text(language_, TTextId::HotSyncWaitText)));
    } catch (const std::exception&) {
        // A log that cannot be written must not stop the installation.
    }
}

}  // namespace tarvo
