#include <gtest/gtest.h>

#include <vector>

#include "base/QuietUserInterface.h"
#include "base/TextUtils.h"
#include "run/ExitCodes.h"
#include "run/OutcomeRecorder.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// Keeps the boxes as they reach the screen, wide, with their kind.
class TBoxRecorder : public TUserInterface {
public:
    int ShowBox(const TMessageBox& box) override {
        boxes.push_back(box);
        return answer;
    }
    void RestartSystem() override {}

    int answer = IDOK;
    std::vector<TMessageBox> boxes;
};

// Each kind of box, shown by its identifier and answered as a person might:
// the run's exit code and the unattended answer follow from the kind alone.
TEST(MessageOutcome, EachKindDecidesTheExitCodeAndTheUnattendedAnswer) {
    const struct {
        TTextId id;
        int personAnswers;
        int exitCode;
        int unattendedAnswer;
    } cases[] = {
        {TTextId::RemovalComplete, IDOK, kExitSuccess, IDOK},
        {TTextId::ForcingAdministrativeInstall, IDOK, kExitSuccess, IDOK},
        {TTextId::SettingsFileMissing, IDOK, kExitFailed, IDOK},
        {TTextId::RunError, IDOK, kExitFailed, IDOK},
        // A shortcut folder refused and then corrected on the page: the run still succeeds.
        {TTextId::ShortcutPathInvalid, IDOK, kExitSuccess, IDOK},
        {TTextId::PageWorkError, IDOK, kExitSuccess, IDOK},
        {TTextId::NoUsersSelected, IDNO, kExitSuccess, IDYES},
        {TTextId::CardsMissing, IDYES, kExitSuccess, IDYES},
        {TTextId::RestartQuestionAfterInstall, IDNO, kExitRestartNeeded, IDNO},
        {TTextId::RestartQuestionAfterRemoval, IDYES, kExitSuccess, IDNO},
        {TTextId::RestartForcedAfterInstall, IDOK, kExitSuccess, IDOK},
    };
    const TDebugLog log;
    for (const TLanguage language : {TLanguage::English, TLanguage::German, TLanguage::Japanese}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.id));
            TBoxRecorder screen;
            screen.answer = c.personAnswers;
            TOutcomeRecorder recorder(screen, false, log);
            recorder.SetLanguage(language);
            EXPECT_EQ(recorder.Show(c.id, {L"x"}), c.personAnswers);
            EXPECT_EQ(ExitCodeOf(recorder.Outcome), c.exitCode);
            ASSERT_EQ(screen.boxes.size(), 1u);
            EXPECT_EQ(screen.boxes[0].kind, KindOf(c.id));
            EXPECT_EQ(screen.boxes[0].caption, Text(language, CaptionOf(c.id)));

            TQuietUserInterface quiet(log);
            EXPECT_EQ(quiet.ShowBox(screen.boxes[0]), c.unattendedAnswer);
        }
    }
}

// Unattended in another language, the log tells each box with the caption shown
// and the answer its kind gives; the exit code is the one of an English run.
TEST(MessageOutcome, TheQuietLogFollowsTheKindInEveryLanguage) {
    const test::TScratchDirectory scratch;
    TDebugLog log;
    log.Path = scratch.path() + "quiet.log";
    log.Enable();
    TQuietUserInterface quiet(log);
    quiet.SetLanguage(TLanguage::German);
    TOutcomeRecorder recorder(quiet, false, log);

    recorder.Show(TTextId::NoUsersSelected);
    recorder.Show(TTextId::ShortcutPathInvalid);
    EXPECT_EQ(ExitCodeOf(recorder.Outcome), kExitSuccess);
    recorder.Show(TTextId::RestartQuestionAfterRemoval);
    EXPECT_EQ(ExitCodeOf(recorder.Outcome), kExitRestartNeeded);

    const auto box = [](const wchar_t* caption, TTextId id) {
        return FromWide(L"Message box \"" + std::wstring(caption) + L"\": " + Text(TLanguage::German, id)) + "\r\n";
    };
    EXPECT_EQ(test::ReadFile(log.Path),
              box(L"Keine Benutzer ausgew\u00e4hlt", TTextId::NoUsersSelected) + "Answered Yes\r\n" +
                  box(L"Verkn\u00fcpfungspfad ung\u00fcltig", TTextId::ShortcutPathInvalid) +
                  box(L"Neustart erforderlich", TTextId::RestartQuestionAfterRemoval) + "Answered No\r\n");
}

TEST(MessageOutcome, NoRestartAnswersTheRestartQuestionWithoutShowingIt) {
    TBoxRecorder screen;
    screen.answer = IDYES;
    const TDebugLog log;
    TOutcomeRecorder recorder(screen, true, log);
    EXPECT_EQ(recorder.Show(TTextId::RestartQuestionAfterInstall), IDNO);
    EXPECT_TRUE(screen.boxes.empty());
    EXPECT_EQ(ExitCodeOf(recorder.Outcome), kExitRestartNeeded);
}

// A box's caption decides nothing: the same captions with other kinds give
// the outcome and the unattended answer of their kind.
TEST(MessageOutcome, CaptionsDoNotDecideTheOutcome) {
    const struct {
        const wchar_t* caption;
        unsigned flags;
        TTextKind kind;
        int personAnswers;
        int exitCode;
        int unattendedAnswer;
    } cases[] = {
        {L"Shortcut Path not valid", MB_OK | MB_ICONERROR, TTextKind::Error, IDOK, kExitFailed, IDOK},
        {L"Installation Aborted", MB_OK | MB_ICONERROR, TTextKind::PageError, IDOK, kExitSuccess, IDOK},
        {L"Reboot Needed", MB_YESNO | MB_ICONQUESTION, TTextKind::Question, IDNO, kExitSuccess, IDYES},
        {L"No Users Selected", MB_YESNO | MB_ICONQUESTION, TTextKind::RestartQuestion, IDNO, kExitRestartNeeded, IDNO},
        {L"Complete", MB_OK | MB_ICONERROR, TTextKind::Error, IDOK, kExitFailed, IDOK},
    };
    const TDebugLog log;
    for (const auto& c : cases) {
        SCOPED_TRACE(FromWide(c.caption));
        const TMessageBox box{L"text", c.caption, c.flags, c.kind};
        test::TScriptedUserInterface screen;
        screen.answers = {c.personAnswers};
        TOutcomeRecorder recorder(screen, false, log);
        EXPECT_EQ(recorder.ShowBox(box), c.personAnswers);
        EXPECT_EQ(ExitCodeOf(recorder.Outcome), c.exitCode);
        ASSERT_EQ(screen.boxes.size(), 1u);
        EXPECT_EQ(screen.boxes[0].caption, FromWide(c.caption));
        TQuietUserInterface quiet(log);
        EXPECT_EQ(quiet.ShowBox(box), c.unattendedAnswer);
    }
}

// A seam that only knows the narrow boxes still sees a catalogue box, in the
// system code page, with its caption and flags.
TEST(MessageOutcome, CatalogueBoxReachesANarrowSeam) {
    test::TScriptedUserInterface screen;
    screen.SetLanguage(TLanguage::German);
    screen.Show(TTextId::NameTakenByAnotherProgram, {L"Notes"});
    ASSERT_EQ(screen.boxes.size(), 1u);
    EXPECT_EQ(screen.boxes[0].text,
              FromWide(L"Unter dem Namen \"Notes\" ist bereits ein anderes Programm installiert."));
    EXPECT_EQ(screen.boxes[0].caption, "Installation abgebrochen");
    EXPECT_EQ(screen.boxes[0].flags, static_cast<unsigned>(MB_OK | MB_ICONERROR));
}

}  // namespace
}  // namespace tarvo
