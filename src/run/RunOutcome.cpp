#include "run/RunOutcome.h"

#include <utility>

#include "base/UserInterface.h"
#include "run/ExitCodes.h"

namespace tarvo {

TRunOutcome Told(TRunEnd end, TTextId message, std::vector<std::wstring> arguments) {
    return {end, TRunMessage{message, std::move(arguments)}};
}

TRunOutcome Failed(TTextId reason, std::vector<std::wstring> arguments) {
    return Told(TRunEnd::Failed, reason, std::move(arguments));
}

int EndRun(TUserInterface& ui, const TRunOutcome& outcome) {
    if (outcome.message) ui.Show(outcome.message->id, outcome.message->arguments);
    return ExitCodeOf(outcome.end);
}

}  // namespace tarvo
