// tarvo-check: Tarvo.exe /check on Linux, from the same settings sources, on
// the stand-in machine (StandInMachine.cpp). The report goes to standard
// output with Linux line ends; exit code 0 when the product passes, 1 when it
// does not, 2 for a wrong command line.
#include <cstdio>
#include <string>
#include <vector>

#include "StandInMachine.h"
#include "settings/SettingsCheckReport.h"

int main(int argc, char** argv) {
    bool strict = false;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--strict" || argument == "/strict")
            strict = true;
        else
            folders.push_back(argument);
    }
    if (folders.size() != 1) {
        std::fprintf(stderr, "usage: %s [--strict] PRODUCT_DIR\n", argc > 0 ? argv[0] : "tarvo-check");
        return 2;
    }
    std::vector<std::string> report;
    const bool passed = tarvo::CheckProductSettings(tarvo::StandInPathOf(folders[0]), report, strict);
    for (const auto& line : report) std::printf("%s\n", line.c_str());
    return passed ? 0 : 1;
}
