/*
 * Tests ShellExecuteAndWait by starting exit_with.exe, whose arguments tell it how long to sleep,
 * which file to record its directory and arguments in, and which code to end with. When told to
 * wait, the call answers the program's exit code; without waiting it answers 0, and a failed start
 * gives -1 either way. The record file is how a test learns what the program received, or that it
 * has got that far.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Programs.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

constexpr int kDefaultShow = 10;

std::string ExitWith() { return test::BinaryDirectory() + "exit_with.exe"; }

TEST(ShellExecuteAndWait, AnswersTheExitCode) {
    EXPECT_EQ(ShellExecuteAndWait("", ExitWith(), "7", "", kDefaultShow, true), 7);
    EXPECT_EQ(ShellExecuteAndWait("open", ExitWith(), "0", "", kDefaultShow, true), 0);
    // Windows keeps exit codes unsigned: -3 is stored as 4294967293 and must come back as a
    // negative int.
    EXPECT_EQ(ShellExecuteAndWait("", ExitWith(), "--sleep 500 -3", "", kDefaultShow, true), -3);
    // The code that also means "still running" must not keep the caller waiting.
    EXPECT_EQ(ShellExecuteAndWait("", ExitWith(), "259", "", kDefaultShow, true), 259);
}

TEST(ShellExecuteAndWait, HandsOverParametersAndDirectory) {
    test::TScratchDirectory scratch;
    const std::string record = scratch.path() + "record.txt";
    // Not the scratch directory: Wine lets go of a finished program's working
    // directory only a moment after the program has ended.
    const std::string directory = ExcludeTrailingPathDelimiter(test::BinaryDirectory());
    // The quotes keep "second one" a single argument; the record holds the working directory, then
    // one argument per line.
    EXPECT_EQ(ShellExecuteAndWait("", ExitWith(), "--record \"" + record + "\" 4 first \"second one\"", directory,
                                  kDefaultShow, true),
              4);
    EXPECT_EQ(test::ReadFile(record), directory + "\nfirst\nsecond one\n");
}

TEST(ShellExecuteAndWait, WithoutWaitingAnswersZero) {
    test::TScratchDirectory scratch;
    const std::string record = scratch.path() + "late.txt";
    EXPECT_EQ(
        ShellExecuteAndWait("", ExitWith(), "--sleep 1000 --record \"" + record + "\" 9", "", kDefaultShow, false), 0);
    // The program sleeps a full second before it writes the record, so finding no file shows that
    // the call came back early.
    EXPECT_FALSE(FileExists(record));
    // Let it finish before its directory goes.
    EXPECT_TRUE(test::AwaitFile(record));
}

TEST(ShellExecuteAndWait, ProgramThatCannotStartAnswersMinusOne) {
    test::TScratchDirectory scratch;
    EXPECT_EQ(ShellExecuteAndWait("", scratch.path() + "missing.exe", "", "", kDefaultShow, true), -1);
    EXPECT_EQ(ShellExecuteAndWait("", scratch.path() + "missing.exe", "", "", kDefaultShow, false), -1);
    EXPECT_EQ(ShellExecuteAndWait("", "", "", "", kDefaultShow, true), -1);
}

// Counts the messages it receives.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window data holds a pointer to the test's counter, set before the first WM_APP is
    // posted.
    if (message == WM_APP) ++*reinterpret_cast<int*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(ShellExecuteAndWait, KeepsMessagesFlowingWhileItWaits) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = CountingProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TarvoLauncherTest";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    int received = 0;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received));
    // Posting just queues the message. The test has no message loop of its own, so the count rises
    // only if the waiting call dispatches it.
    PostMessageA(window, WM_APP, 0, 0);

    EXPECT_EQ(ShellExecuteAndWait("", ExitWith(), "--sleep 500 1", "", kDefaultShow, true), 1);
    EXPECT_EQ(received, 1);
    DestroyWindow(window);
    UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

}  // namespace
}  // namespace tarvo
