// Holds a file open without sharing, so that the file is "in use" for everyone else.
//   hold_file <file> <event name>
// Sets the event "<event name>.held" once the file is held, then keeps it until
// "<event name>.release" is set (two minutes at most, so that no test leaves it behind).
// Exit codes: 0 released, 1 wrong arguments, 2 file not opened, 3 never released.
#include <windows.h>

#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    const std::string events = argv[2];
    HANDLE held = CreateEventA(nullptr, TRUE, FALSE, (events + ".held").c_str());
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, (events + ".release").c_str());
    if (!held || !release) return 1;
    HANDLE file =
        CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    SetEvent(held);
    const bool released = WaitForSingleObject(release, 120000) == WAIT_OBJECT_0;
    CloseHandle(file);
    CloseHandle(release);
    CloseHandle(held);
    return released ? 0 : 3;
}
