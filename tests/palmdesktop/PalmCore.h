// PalmCore.dll: the install queues' file handling, shared by the libraries that
// lie in the HotSync directory. Not part of the interface the engine calls, so
// its calls are not journaled.
#pragma once

#include <windows.h>

#include <cstdint>

extern "C" {
// A plain C call: the decoration of stdcall names would differ between the
// import library and its users on i686.
// Copies the file into the directory, creating the directory first; 0 on success.
__declspec(dllimport) int32_t PcQueueFile(const char* directory, const char* sourcePath);
}
