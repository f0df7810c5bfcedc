// The demo's desktop program.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    MessageBoxA(nullptr, "Tides Viewer: the demo's desktop program.", "Tides Viewer", MB_OK);
    return 0;
}
