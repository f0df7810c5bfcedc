/*
 * Answers message boxes without showing them: ShowBox converts the box's texts, and Answer takes
 * the reply from UnattendedAnswer and logs the box with it. The box's kind decides first; its
 * button flags count only when the kind is neither of the two questions.
 */
#include "base/QuietUserInterface.h"

#include "base/TextUtils.h"

namespace tarvo {

int UnattendedAnswer(TTextKind kind, unsigned flags) {
    switch (kind) {
        case TTextKind::RestartQuestion:
            return IDNO;
        case TTextKind::Question:
            return IDYES;
        default:
            break;
    }
    // The mask drops the icon and default button bits: MB_YESNO with MB_ICONQUESTION is 0x24,
    // which leaves 4 and so answers Yes.
    switch (flags & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            return IDOK;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDYES;
        default:
            return IDCANCEL;
    }
}

int TQuietUserInterface::ShowBox(const TMessageBox& box) {
    return Answer(FromWide(box.text), FromWide(box.caption), box.flags, box.kind);
}

int TQuietUserInterface::Answer(const std::string& text, const std::string& caption, unsigned flags, TTextKind kind) {
    const int answer = UnattendedAnswer(kind, flags);
    const bool question = kind == TTextKind::Question || kind == TTextKind::RestartQuestion;
    try {
        log_.WriteLog("Message box \"" + caption + "\": " + text);
        if (question) log_.WriteLog(std::string("Answered ") + (answer == IDYES ? "Yes" : "No"));
    } catch (const std::exception&) {
        // A log that cannot be written must not change the run; its exit code still tells.
    }
    return answer;
}

}  // namespace tarvo
