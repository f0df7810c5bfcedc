#include "base/QuietUserInterface.h"

namespace tarvo {

int UnattendedAnswer(const std::string& caption, unsigned flags) {
    switch (flags & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            return IDOK;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return caption == kRestartCaption ? IDNO : IDYES;
        default:
            return IDCANCEL;
    }
}

int TQuietUserInterface::ShowMessage(const std::string& text, const std::string& caption, unsigned flags) {
    const int answer = UnattendedAnswer(caption, flags);
    const unsigned type = flags & MB_TYPEMASK;
    const bool question = type == MB_YESNO || type == MB_YESNOCANCEL;
    try {
        log_.WriteLog("Message box \"" + caption + "\": " + text);
        if (question) log_.WriteLog(std::string("Answered ") + (answer == IDYES ? "Yes" : "No"));
    } catch (const std::exception&) {
        // A log that cannot be written must not change the run; its exit code still tells.
    }
    return answer;
}

}  // namespace tarvo
