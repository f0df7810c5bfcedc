// Starting programs and waiting for them, and the one message pump.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace tarvo {

// The show mode every program of an installation starts with.
constexpr int kShowDefault = SW_SHOWDEFAULT;
// Dispatches this thread's pending window messages, so that its
// windows stay responsive.
void ProcessPendingMessages();
// Dispatches one message. A top-level window with WS_EX_CONTROLPARENT gets the
// dialog keys (Tab, Enter, Esc, "&" accelerators) for itself and its controls.
void DispatchWindowMessage(MSG& message);
// Answers the exit code, 0 when not waiting, -1 when the program cannot be
// started or its exit code cannot be read.
int32_t ShellExecuteAndWait(const std::string& verb, const std::string& file, const std::string& parameters,
                            const std::string& directory, int showMode, bool wait);

}  // namespace tarvo
