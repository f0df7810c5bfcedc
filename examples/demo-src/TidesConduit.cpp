// The demo's conduit library: HotSync would call into it; the demo only needs it to exist.
#include <windows.h>

extern "C" __declspec(dllexport) long GetConduitName(char* name, WORD size) {
    lstrcpynA(name, "Tides Logbook", size);
    return 0;
}
