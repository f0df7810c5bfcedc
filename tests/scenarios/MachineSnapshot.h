// The machine as a removal can leave it: every file and directory of drive C:
// and every key and value (with its data) below HKLM\Software and HKCU\Software.
// The temporary folders, the engine copy the removal ran from and the shell's
// own bookkeeping are left out: they change whatever the product does.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace tarvo::test {

using TMachineSnapshot = std::set<std::string>;
TMachineSnapshot TakeMachineSnapshot();

// "+ item" for what after adds, "- item" for what it lost.
std::vector<std::string> SnapshotDifferences(const TMachineSnapshot& before, const TMachineSnapshot& after);

}  // namespace tarvo::test
