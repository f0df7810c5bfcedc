// Runs a program, prints every message box it shows and answers it: "Yes" to
// the removal's question, "No" when the box offers it (never a restart), else
// its first button.
//   runanswering [--what-it-starts] PROGRAM [ARGUMENTS...]
// With --what-it-starts the boxes answered are those of the program PROGRAM
// starts (a removal started by Programs and Features, say).
#include <cstdio>
#include <string>

#include "support/DialogDriver.h"

int main(int argc, char** argv) {
    int first = 1;
    const bool whatItStarts = argc > 1 && std::string(argv[1]) == "--what-it-starts";
    if (whatItStarts) ++first;
    std::string commandLine;
    for (int i = first; i < argc; ++i) {
        if (i > first) commandLine += ' ';
        commandLine += '"' + std::string(argv[i]) + '"';
    }
    tarvo::test::TProgramUnderTest starter(commandLine);
    if (!starter.started()) {
        std::printf("could not start %s\n", commandLine.c_str());
        return 1;
    }
    tarvo::test::TProgramUnderTest started =
        whatItStarts ? tarvo::test::TProgramUnderTest::StartedBy(starter.processId()) : std::move(starter);
    if (!started.started()) std::printf("%s started no program\n", commandLine.c_str());
    while (auto box = started.WaitForBox(120000)) {
        std::printf("Message box \"%s\" (%s icon): %s\n", box->caption.c_str(), box->icon.c_str(), box->text.c_str());
        std::string answer = box->buttons.empty() ? "OK" : box->buttons.front();
        for (const auto& button : box->buttons)
            if (button == "&No" && !tarvo::test::IsRemovalQuestion(*box)) answer = button;
        std::printf("    answered %s\n", answer.c_str());
        started.Press(answer);
    }
    const long exitCode = (whatItStarts ? starter : started).WaitForExit(120000);
    std::printf("exit code %ld\n", exitCode);
    return 0;
}
