// The demo's post-install program: records the arguments it was given beside itself.
#include <windows.h>

#include <fstream>
#include <string>

int main(int argc, char** argv) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string log = path;
    log = log.substr(0, log.find_last_of('\\') + 1) + "TidesSetup.log";
    std::ofstream out(log, std::ios::app);
    out << "TidesSetup ran with:";
    for (int i = 1; i < argc; ++i) out << " [" << argv[i] << "]";
    out << "\n";
    return 0;
}
