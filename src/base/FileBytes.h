// Whole-file reading and writing through the system's file calls (no iostreams:
// they would add a good part of the engine's size).
#pragma once

#include <optional>
#include <string>

namespace tarvo {

// The file's bytes; none when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
enum class TWriteMode { Replace, Append };
// False when the file cannot be opened or written completely.
bool WriteFileBytes(const std::string& path, const std::string& bytes, TWriteMode mode = TWriteMode::Replace);

}  // namespace tarvo
