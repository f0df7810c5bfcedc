// Whole-file reading and writing through the system's file calls (no iostreams:
// they would add a good part of the engine's size).
#pragma once

#include <optional>
#include <string>

#include "base/WinHandles.h"

namespace tarvo {

// The file's bytes; none when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
enum class TWriteMode { Replace, Append };
// False when the file cannot be opened or written completely.
bool WriteFileBytes(const std::string& path, const std::string& bytes, TWriteMode mode = TWriteMode::Replace);
// The name a file written whole waits under beside path: always the same, so
// that what a run killed in the writing left is found and taken away.
inline std::string StagedNameOf(const std::string& path) { return path + ".new"; }
// Writes the bytes under StagedNameOf(path), then moves that over path in one
// step: a reader finds the earlier file or the new one, never one cut short.
// False, with the system's reason as the last error and nothing left staged,
// when it cannot.
bool WriteFileWhole(const std::string& path, const std::string& bytes);
// Makes a new file (never one that is there already) with the bytes and keeps
// it open: until the handle is closed, others may read it but not change,
// replace or delete it. Raises ETarvoError with the system's reason, or when
// what the held file holds is not what was written.
TFileHandle CreateHeldFile(const std::string& path, const std::string& bytes);

}  // namespace tarvo
