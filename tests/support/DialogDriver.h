// Reads and answers the message boxes of another process, for black-box runs of
// Tarvo.exe under a real display.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace tarvo::test {

struct TSeenBox {
    std::string caption;
    std::string text;
    std::string icon;                  // "error", "information", "question", "warning" or "none"
    std::vector<std::string> buttons;  // captions in window order
    HWND owner = nullptr;              // the window the box belongs to, if any
};

// Whether the box is the removal's question, in any language of the catalogue:
// a person who started the removal answers it Yes.
bool IsRemovalQuestion(const TSeenBox& box);

// A running program whose boxes the test reads and answers.
class TProgramUnderTest {
public:
    explicit TProgramUnderTest(const std::string& commandLine, const std::string& workingDirectory = "");
    // The program that the running process parentId starts (waited for up to
    // timeoutMs; not started() when none came).
    static TProgramUnderTest StartedBy(DWORD parentId, DWORD timeoutMs = 20000);
    TProgramUnderTest(TProgramUnderTest&& other) noexcept;
    ~TProgramUnderTest();
    TProgramUnderTest(const TProgramUnderTest&) = delete;
    TProgramUnderTest& operator=(const TProgramUnderTest&) = delete;

    bool started() const { return process_ != nullptr; }
    DWORD processId() const { return processId_; }
    // The next box of the program; none when the program ended first or the time ran out.
    std::optional<TSeenBox> WaitForBox(DWORD timeoutMs = 20000);
    // Presses the button of the box last returned by WaitForBox ("OK", "&Yes", "&No", ...).
    void Press(const std::string& buttonCaption);
    // Waits for the end; answers the exit code or -1 on time-out (the program is then killed).
    long WaitForExit(DWORD timeoutMs = 30000);

private:
    TProgramUnderTest() = default;
    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    HWND box_ = nullptr;
};

}  // namespace tarvo::test
