/*
 * Exports one C-named function that returns the fixed value 42.
 */
#include <windows.h>

extern "C" __declspec(dllexport) int PlantedMarker() { return 42; }
