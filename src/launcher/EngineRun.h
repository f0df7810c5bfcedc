// Running the unpacked engine in place of the setup program.
#pragma once

#include <optional>
#include <string>

namespace tarvo::launcher {

// The arguments of a command line as they stand after the program's name
// (quoted or not) and the blanks that follow it, untouched.
std::wstring ArgumentsOf(const std::wstring& commandLine);

// Whether the command line asks for an unattended run (/quiet or /S, with / or
// -, in any letter case), as the engine reads it.
bool QuietRequested(const std::wstring& commandLine);

// Starts the engine with these arguments in the current working directory,
// waits for its end and answers its exit code; none when it cannot start.
std::optional<unsigned long> RunEngine(const std::wstring& enginePath, const std::wstring& arguments,
                                       std::wstring& problem);

}  // namespace tarvo::launcher
