// Each way a killed run used to lose data or leave the machine broken, as a
// case of one shape: the run killed at a few instants around the step where it
// happened, then the list entry's removal, a new installation and its removal.
// The machine must then be as those runs leave it without a kill.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "KillSweep.h"
#include "base/Folders.h"
#include "support/PendingRenames.h"

namespace tarvo::test {
namespace {

struct TKillCase {
    const char* fault;
    std::function<TSweepScenario()> scenario;
    const char* step;  // the log line the instants follow; none: the moment the list entry is gone
    // A moment after the step the fault showed in, where the machine shows it; it
    // may never come (the run then ends unkilled).
    const char* moment = nullptr;
    std::function<bool()> reached{};
};

uint64_t DocumentSize() {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA((GetSystemFolder() + "\\Tarvo Sweep.un0").c_str(), GetFileExInfoStandard, &data))
        return UINT64_MAX;
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Right after the step, and a little later: the window each fault lay in is
// a fraction of a millisecond wide.
const std::vector<LONGLONG> kDelays = {0, 100, 300, 1000, 3000};

TEST(KillOrder, EveryFaultOfAKilledRunHoldsAtEachInstant) {
    const TPendingRenamesKept pending;
    const std::vector<TKillCase> cases = {
        // Named before its count was raised: the removal took another program's file.
        {"a foreign file in the system folder", [] { return DesktopScenario(2); }, "Installing SweepShared.dll to"},
        {"a foreign file in the product's folder", [] { return DesktopScenario(2); }, "Installing readme.txt to"},
        // Cut short, it stopped every later installation.
        {"the engine copy", [] { return DesktopScenario(2); }, "copying installer to system directory"},
        // Emptied while it was written again at the end.
        {"the document's last writing", [] { return DesktopScenario(400); }, "loading registry for uninstall init.",
         "the document is empty", [] { return DocumentSize() == 0; }},
        // A document and a count without a list entry.
        {"the start window", [] { return DesktopScenario(2); }, "starting the uninstall document"},
        // Copied before it was counted: kept for good.
        {"a new file in the system folder", [] { return DesktopScenario(2); }, "Installing SweepNew.dll to"},
        // The list entry named only the earlier installation's document.
        {"an installation over itself", OverItselfScenario, "Installing extra.txt to"},
        // The list entry went first, the rest could not be removed again.
        {"a removal", RemovalScenario, nullptr},
    };
    for (const auto& c : cases) {
        TKillSweep sweep(c.scenario());
        ASSERT_TRUE(sweep.ReferenceProblems().empty()) << c.fault << ": " << sweep.ReferenceProblems().front();
        std::vector<TKillInstant> instants;
        if (c.step) {
            const size_t step = sweep.StepOf(c.step);
            ASSERT_GT(step, 0u) << c.fault << ": no step " << c.step;
            for (const LONGLONG delay : kDelays) instants.push_back({step, delay});
            if (c.reached) instants.push_back({step, 0, c.moment, c.reached});
        } else {
            // A removal writes no steps: the moment its list entry goes.
            for (const LONGLONG delay : kDelays)
                instants.push_back({0, delay, "the list entry is gone", [] { return !ListEntryExists(); }});
        }
        TSweepTally tally;
        for (const auto& instant : instants) tally.Add(InstantText(instant), sweep.Try(instant));
        EXPECT_EQ(tally.held, tally.tried) << c.fault << ": " << tally.Summary() << "\n"
                                           << (tally.failures.empty() ? "" : tally.failures.front());
    }
}

}  // namespace
}  // namespace tarvo::test
