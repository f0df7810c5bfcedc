// What a run came to, as each road and each early stop returns it. The program
// alone turns it into the exit code (run/ExitCodes.h) and the run's last box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TextIds.h"

namespace tarvo {

class TUserInterface;

enum class TRunEnd : uint8_t {
    Succeeded,              // installed or removed, the help or the check's report shown
    RestartNeeded,          // succeeded; a restart is needed and was not done
    RestartStarted,         // succeeded; the restart has begun
    Cancelled,              // the person stopped it, or declined the removal
    Failed,                 // undone, or stopped before anything changed
    LaterVersionInstalled,  // stopped before anything changed
    AnotherRunActive,
    BadCommandLine,
    CheckFoundErrors,  // /check: the settings have an error
};

// A box of the catalogue with its arguments.
struct TRunMessage {
    TTextId id;
    std::vector<std::wstring> arguments;
};

struct TRunOutcome {
    TRunOutcome() = default;
    TRunOutcome(TRunEnd end, std::optional<TRunMessage> message = std::nullopt)
        : end(end), message(std::move(message)) {}

    TRunEnd end = TRunEnd::Succeeded;
    // The box that tells it, shown as the run's last; none when the road told
    // it on its way (over its own window, or on the wizard's page).
    std::optional<TRunMessage> message;
};

// The end with the box that tells it.
TRunOutcome Told(TRunEnd end, TTextId message, std::vector<std::wstring> arguments = {});
TRunOutcome Failed(TTextId reason, std::vector<std::wstring> arguments = {});

// Shows the outcome's box, when it has one, and answers the process exit code.
int EndRun(TUserInterface& ui, const TRunOutcome& outcome);

}  // namespace tarvo
