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
// Makes a new file (never one that is there already) with the bytes and keeps
// it open: until the handle is closed, others may read it but not change,
// replace or delete it. Raises ETarvoError with the system's reason, or when
// what the held file holds is not what was written.
TFileHandle CreateHeldFile(const std::string& path, const std::string& bytes);

}  // namespace tarvo
