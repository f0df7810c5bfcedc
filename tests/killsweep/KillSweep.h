// Runs killed at chosen instants, each followed by what a person does next: the
// list entry's removal (started again while the entry stays), a new
// installation and its removal. Then the machine must be as the same runs leave
// it without a kill: files by their contents, the registry by its values.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MachineSnapshot.h"
#include "ScenarioSupport.h"

namespace tarvo::test {

// Killed once the run's log has logLines lines (0: from the start of the run)
// and what moment names holds, delayMicroseconds later.
struct TKillInstant {
    size_t logLines = 0;
    LONGLONG delayMicroseconds = 0;
    std::string moment{};
    std::function<bool()> reached{};
};

struct TSweepScenario {
    std::string productName;
    // From whatever a run left to the machine the scenario starts from.
    std::function<void()> cleanBase;
    // From that machine to the one the killed run meets (an earlier installation).
    std::function<void()> prepare;
    // The killed run's command line and folder; the quiet and log switches are added.
    std::function<std::string()> killedCommand;
    std::string killedDirectory;
    // The product installed again after the kill, and removed; the folders the
    // scenario's runs need, kept while it lasts.
    std::string installCommand;
    std::string installDirectory;
    std::vector<std::shared_ptr<TProductFolder>> folders;
    TSnapshotPlaces places;
    std::vector<std::string> hashedTrees;  // every file below them by its contents
    std::vector<std::string> hashedFiles;
    // More of the machine to compare, as items of the snapshot.
    std::function<std::vector<std::string>()> observed{};
    // What of the product the machine lacks after the run without a kill (after
    // prepare, for a removal): the sweep must kill runs that do what they claim.
    std::function<std::vector<std::string>()> missingAfterRun{};
    std::function<std::vector<std::string>()> missingAfterPrepare{};
    // Moments of a run between or without steps of its log (a removal, the
    // unpacking of a setup program), as the machine shows them.
    std::vector<std::pair<std::string, std::function<bool()>>> moments{};
};

class TKillSweep {
public:
    // Runs the scenario once without a kill: the machine it ends with, the
    // killed run's log and its length.
    explicit TKillSweep(TSweepScenario scenario);
    ~TKillSweep();

    // What went wrong in the runs without a kill: none, or the sweep means nothing.
    const std::vector<std::string>& ReferenceProblems() const { return problems_; }
    const std::vector<std::string>& ReferenceLog() const { return log_; }
    const TSweepScenario& Scenario() const { return scenario_; }
    LONGLONG ReferenceMicroseconds() const { return duration_; }
    // The first line of the reference log holding text, counted from one; 0 when none.
    size_t StepOf(const std::string& text) const;
    // One instant: what differs from the reference afterwards (empty: it held).
    std::vector<std::string> Try(const TKillInstant& instant);

private:
    std::vector<std::string> FollowUp();
    void AddMissing(const std::function<std::vector<std::string>()>& missing, const std::string& when);
    TMachineSnapshot Snapshot() const;

    TSweepScenario scenario_;
    std::string logPath_;
    std::vector<std::string> log_;
    std::vector<std::string> problems_;
    LONGLONG duration_ = 0;
    TMachineSnapshot reference_;
};

// "N of M instants held", and a line for each instant that did not.
struct TSweepTally {
    size_t held = 0;
    size_t tried = 0;
    std::vector<std::string> failures;
    void Add(const std::string& instant, const std::vector<std::string>& differences);
    std::string Summary() const;
};

// Instants at every step of the log and every moment (with each of delays),
// and count more spread evenly over the run's whole length.
std::vector<TKillInstant> SweepInstants(const TKillSweep& sweep, const std::vector<LONGLONG>& delays, size_t count);
std::string InstantText(const TKillInstant& instant);

// How many instants per step the long sweep asks for (TARVO_KILLSWEEP_INSTANTS);
// fallback when it is not set.
size_t InstantsPerStep(size_t fallback);

// The products the sweeps kill: a desktop product that places a file over
// another program's counted library in the system folder, a new one there, and
// one beside another program's file in its own folder, with a registry value;
// files adds more. The second version adds a file, a folder and a value.
TSweepScenario DesktopScenario(int files);
TSweepScenario OverItselfScenario();
TSweepScenario RemovalScenario();
// The Palm product: two HotSync users of the stand-in Palm Desktop, the first
// with a card; handheld files for both and onto the card, a conduit that is a
// notifier too, and a registry file.
TSweepScenario PalmScenario();
TSweepScenario PalmRemovalScenario();
// The desktop product as a setup program packed by scripts/pack
// (tests/launcher/packing.sh), killed while it unpacks and installs; no
// unpacking folder may stay after the next runs.
TSweepScenario PackedScenario();
// Whether the product has an entry in the list of installed programs.
bool ListEntryExists();

}  // namespace tarvo::test
