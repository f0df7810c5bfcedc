// Keeps Wine's desktop process alive for the length of a benchmark, as the
// logged-on session keeps it on Windows. Without it every GUI program measured
// would pay for starting the desktop, which a Windows machine never does.
#include <windows.h>

int main() {
    GetDesktopWindow();
    Sleep(INFINITE);
    return 0;
}
