// The kill sweep: the desktop product's installation, one over an earlier
// installation and its removal, the Palm product's installation and removal,
// and a packed setup program, each killed after every step of its log and at
// instants spread over it. TARVO_KILLSWEEP_INSTANTS asks for more instants per
// step (scripts/killsweep).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "KillSweep.h"
#include "support/PendingRenames.h"

namespace tarvo::test {
namespace {

// Delays after a step, in microseconds: the first n of these.
std::vector<LONGLONG> Delays(size_t n) {
    static const LONGLONG kSpread[] = {0, 1000, 3000, 200, 500, 2000, 5000, 100, 50, 8000};
    std::vector<LONGLONG> delays;
    for (size_t i = 0; i < n; ++i)
        delays.push_back(kSpread[i % std::size(kSpread)] + 10 * static_cast<LONGLONG>(i / std::size(kSpread)));
    return delays;
}

struct TSweptRun {
    const char* name;
    std::function<TSweepScenario()> scenario;
};

const TSweptRun kRuns[] = {
    {"installation", [] { return DesktopScenario(4); }},
    {"installation_over_an_earlier_one", OverItselfScenario},
    {"removal", RemovalScenario},
    {"Palm_product", PalmScenario},
    {"Palm_products_removal", PalmRemovalScenario},
    {"packed_setup_program", PackedScenario},
};

class KillSweep : public testing::TestWithParam<TSweptRun> {
protected:
    static void TearDownTestSuite() { std::printf("%s\n", total_.Summary().c_str()); }
    static TSweepTally total_;
};
TSweepTally KillSweep::total_;

TEST_P(KillSweep, EveryInstantOfTheRunLeavesAMachineTheNextRunsClean) {
    const TPendingRenamesKept pending;
    const size_t perStep = InstantsPerStep(1);
    const char* name = GetParam().name;
    TKillSweep sweep(GetParam().scenario());
    ASSERT_TRUE(sweep.ReferenceProblems().empty()) << name << ": " << sweep.ReferenceProblems().front();
    TSweepTally tally;
    for (const auto& instant : SweepInstants(sweep, Delays(perStep), 6 * perStep)) {
        const auto differences = sweep.Try(instant);
        tally.Add(InstantText(instant), differences);
        total_.Add(std::string(name) + ", " + InstantText(instant), differences);
    }
    std::printf("%s: %s\n", name, tally.Summary().c_str());
    for (const auto& failure : tally.failures) ADD_FAILURE() << name << ", " << failure;
}

INSTANTIATE_TEST_SUITE_P(Runs, KillSweep, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<TSweptRun>& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace tarvo::test
