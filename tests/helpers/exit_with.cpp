// Ends with a chosen exit code, for tests of programs that are started and waited for.
//   exit_with [--sleep <ms>] [--record <file>] <code> [arguments...]
// --sleep waits before ending; --record writes, just before the end, the working
// directory on the first line and then every argument after the code, one per line.
// Exit code 1000 means wrong arguments.
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    DWORD sleepMs = 0;
    std::string record;
    int next = 1;
    for (; next + 1 < argc; next += 2) {
        const std::string option = argv[next];
        if (option == "--sleep")
            sleepMs = std::strtoul(argv[next + 1], nullptr, 10);
        else if (option == "--record")
            record = argv[next + 1];
        else
            break;
    }
    if (next >= argc) return 1000;
    const int code = std::atoi(argv[next]);
    Sleep(sleepMs);
    if (!record.empty()) {
        char directory[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, directory);
        std::ofstream out(record, std::ios::binary | std::ios::trunc);
        out << directory << "\n";
        for (int i = next + 1; i < argc; ++i) out << argv[i] << "\n";
    }
    return code;
}
