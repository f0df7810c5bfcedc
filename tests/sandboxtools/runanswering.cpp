// Runs a program, prints every message box it shows and answers it: "No" when
// the box offers it (never a restart), else its first button.
#include <cstdio>
#include <string>

#include "support/DialogDriver.h"

int main(int argc, char** argv) {
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += '"' + std::string(argv[i]) + '"';
    }
    tarvo::test::TProgramUnderTest program(commandLine);
    if (!program.started()) {
        std::printf("could not start %s\n", commandLine.c_str());
        return 1;
    }
    while (auto box = program.WaitForBox(120000)) {
        std::printf("Message box \"%s\" (%s icon): %s\n", box->caption.c_str(), box->icon.c_str(), box->text.c_str());
        std::string answer = box->buttons.empty() ? "OK" : box->buttons.front();
        for (const auto& button : box->buttons)
            if (button == "&No") answer = button;
        std::printf("    answered %s\n", answer.c_str());
        program.Press(answer);
    }
    const long exitCode = program.WaitForExit(120000);
    std::printf("exit code %ld\n", exitCode);
    return 0;
}
