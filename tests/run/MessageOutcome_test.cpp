#include <gtest/gtest.h>

#include <vector>

#include "base/QuietUserInterface.h"
#include "base/TextUtils.h"
#include "engine/TarvoTypes.h"
#include "run/ExitCodes.h"
#include "run/RemovalEnd.h"
#include "run/RestartDecision.h"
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
// the unattended answer follows from the kind alone, whatever the language.
TEST(MessageOutcome, EachKindDecidesTheUnattendedAnswer) {
    const struct {
        TTextId id;
        int personAnswers;
        int unattendedAnswer;
    } cases[] = {
        {TTextId::RemovalComplete, IDOK, IDOK},
        {TTextId::ForcingAdministrativeInstall, IDOK, IDOK},
        {TTextId::SettingsFileMissing, IDOK, IDOK},
        {TTextId::RunError, IDOK, IDOK},
        {TTextId::ShortcutPathInvalid, IDOK, IDOK},
        {TTextId::PageWorkError, IDOK, IDOK},
        {TTextId::NoUsersSelected, IDNO, IDYES},
        {TTextId::CardsMissing, IDYES, IDYES},
        {TTextId::RestartQuestionAfterInstall, IDNO, IDNO},
        {TTextId::RestartQuestionAfterRemoval, IDYES, IDNO},
        {TTextId::RestartForcedAfterInstall, IDOK, IDOK},
    };
    const TDebugLog log;
    for (const TLanguage language : {TLanguage::English, TLanguage::German, TLanguage::Japanese}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.id));
            TBoxRecorder screen;
            screen.answer = c.personAnswers;
            screen.SetLanguage(language);
            EXPECT_EQ(screen.Show(c.id, {L"x"}), c.personAnswers);
            ASSERT_EQ(screen.boxes.size(), 1u);
            EXPECT_EQ(screen.boxes[0].kind, KindOf(c.id));
            EXPECT_EQ(screen.boxes[0].caption, Text(language, CaptionOf(c.id)));

            TQuietUserInterface quiet(log);
            EXPECT_EQ(quiet.ShowBox(screen.boxes[0]), c.unattendedAnswer);
        }
    }
}

// Unattended in another language, the log tells each box with the caption shown
// and the answer its kind gives; the restart offered is left needed, as in an
// English run.
TEST(MessageOutcome, TheQuietLogFollowsTheKindInEveryLanguage) {
    const test::TScratchDirectory scratch;
    TDebugLog log;
    log.Path = scratch.path() + "quiet.log";
    log.Enable();
    TQuietUserInterface quiet(log);
    quiet.SetLanguage(TLanguage::German);

    quiet.Show(TTextId::NoUsersSelected);
    quiet.Show(TTextId::ShortcutPathInvalid);
    EXPECT_EQ(ExitCodeOf(OfferRestart(quiet, TTextId::RestartQuestionAfterRemoval).end), kExitRestartNeeded);

    const auto box = [](const wchar_t* caption, TTextId id) {
        return FromWide(L"Message box \"" + std::wstring(caption) + L"\": " + Text(TLanguage::German, id)) + "\r\n";
    };
    EXPECT_EQ(test::ReadFile(log.Path),
              box(L"Keine Benutzer ausgew\u00e4hlt", TTextId::NoUsersSelected) + "Answered Yes\r\n" +
                  box(L"Verkn\u00fcpfungspfad ung\u00fcltig", TTextId::ShortcutPathInvalid) +
                  box(L"Neustart erforderlich", TTextId::RestartQuestionAfterRemoval) + "Answered No\r\n");
}

// What a removal came to, told as its last box and answered as the run's end,
// as the person answers the restart question.
TEST(MessageOutcome, TheRemovalsEndGivesItsBoxAndExitCode) {
    const struct {
        TRemovalEnd end;
        int personAnswers;
        const char* box;  // none: no box
        int restarts;
        int exitCode;
    } cases[] = {
        {TRemovalEnd::Removed, IDOK, "Uninstall Successful.", 0, kExitSuccess},
        {TRemovalEnd::DocumentMissing, IDOK, "Unable to locate uninstaller data", 0, kExitFailed},
        {TRemovalEnd::Declined, IDOK, nullptr, 0, kExitCancelled},
        {TRemovalEnd::RestartNeeded, IDYES, "restart", 1, kExitRestartStarted},
        {TRemovalEnd::RestartNeeded, IDNO, "restart", 0, kExitRestartNeeded},
        {TRemovalEnd::HotSyncRestartAdvised, IDOK, "HotSync", 0, kExitSuccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        test::TScriptedUserInterface screen;
        screen.answers = {c.personAnswers};
        const TRunOutcome outcome = TellRemovalEnd(screen, c.end);
        EXPECT_FALSE(outcome.message);  // told over the removal's window already
        EXPECT_EQ(EndRun(screen, outcome), c.exitCode);
        EXPECT_EQ(screen.restarts, c.restarts);
        ASSERT_EQ(screen.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_NE(screen.boxes[0].text.find(c.box), std::string::npos) << screen.boxes[0].text;
        }
    }
}

// /norestart: the removal's restart question is not put; the log says what it would have asked.
TEST(MessageOutcome, NoRestartLeavesTheRemovalsRestartToTheLog) {
    const test::TScratchDirectory scratch;
    TDebugLog log;
    log.Path = scratch.path() + "run.log";
    log.Enable();
    test::TScriptedUserInterface screen;
    screen.SetLanguage(TLanguage::German);
    screen.answers = {IDYES};

    EXPECT_EQ(EndRun(screen, TellRemovalEnd(screen, TRemovalEnd::RestartNeeded, log, true)), kExitRestartNeeded);
    EXPECT_TRUE(screen.boxes.empty());
    EXPECT_EQ(screen.restarts, 0);
    EXPECT_EQ(test::ReadFile(log.Path), "Not restarting (/norestart): " +
                                            FromWide(Text(TLanguage::German, TTextId::RestartQuestionAfterRemoval)) +
                                            "\r\n");
}

// The run's last box comes from its outcome, then the end's exit code: the
// codes deployment tools read.
TEST(MessageOutcome, TheOutcomeGivesTheLastBoxAndTheExitCode) {
    const struct {
        TRunOutcome outcome;
        const char* box;
        int exitCode;
    } cases[] = {
        {{}, nullptr, kExitSuccess},
        {Failed(TTextId::SettingsFileMissing), "settings file", kExitFailed},
        {{TRunEnd::Failed}, nullptr, kExitFailed},  // its box was shown on the way
        {{TRunEnd::Cancelled}, nullptr, kExitCancelled},
        {{TRunEnd::RestartNeeded}, nullptr, kExitRestartNeeded},
        {{TRunEnd::RestartStarted}, nullptr, kExitRestartStarted},
        {Told(TRunEnd::LaterVersionInstalled, TTextId::LaterVersionInstalled, {L"P", L"2.0", L"1.0"}), "2.0",
         kExitOtherVersion},
        {Told(TRunEnd::AnotherRunActive, TTextId::AnotherRunActive), "Another installation", kExitAnotherRun},
        {Told(TRunEnd::BadCommandLine, TTextId::LogNotWritable, {L"x:\\run.log"}), "x:\\run.log", kExitBadCommandLine},
        {{TRunEnd::CheckFoundErrors}, nullptr, kExitCheckFoundErrors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitCode);
        test::TScriptedUserInterface screen;
        EXPECT_EQ(EndRun(screen, c.outcome), c.exitCode);
        ASSERT_EQ(screen.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_NE(screen.boxes[0].text.find(c.box), std::string::npos) << screen.boxes[0].text;
        }
    }
}

// A box's caption decides nothing: the same captions with other kinds give
// the unattended answer of their kind.
TEST(MessageOutcome, CaptionsDoNotDecideTheUnattendedAnswer) {
    const struct {
        const wchar_t* caption;
        unsigned flags;
        TTextKind kind;
        int unattendedAnswer;
    } cases[] = {
        {L"Shortcut Path not valid", MB_OK | MB_ICONERROR, TTextKind::Error, IDOK},
        {L"Installation Aborted", MB_OK | MB_ICONERROR, TTextKind::PageError, IDOK},
        {L"Reboot Needed", MB_YESNO | MB_ICONQUESTION, TTextKind::Question, IDYES},
        {L"No Users Selected", MB_YESNO | MB_ICONQUESTION, TTextKind::RestartQuestion, IDNO},
        {L"Complete", MB_OK | MB_ICONERROR, TTextKind::Error, IDOK},
    };
    const TDebugLog log;
    for (const auto& c : cases) {
        SCOPED_TRACE(FromWide(c.caption));
        const TMessageBox box{L"text", c.caption, c.flags, c.kind};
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
