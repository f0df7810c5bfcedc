// The places a removal can leave something in, as they are: every file and
// directory below the given folders, the entries directly in the given flat
// folders (such as C:\ or the system directory), and every key and value (with
// its data) below the given registry keys. The engine copy the removal ran from
// and the shell's own bookkeeping are left out: they change whatever the product does.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::test {

using TMachineSnapshot = std::set<std::string>;
struct TSnapshotPlaces {
    std::vector<std::string> Trees;
    std::vector<std::string> FlatFolders;
    std::vector<std::pair<HKEY, std::string>> Keys;
};
TMachineSnapshot TakeMachineSnapshot(const TSnapshotPlaces& places);

// Every file and directory below the given folders, each file with a hash of its contents.
TMachineSnapshot TakeContentSnapshot(const std::vector<std::string>& trees);
void ExpectContentsAsBefore(const TMachineSnapshot& before, const std::vector<std::string>& trees);

// "+ item" for what after adds, "- item" for what it lost.
std::vector<std::string> SnapshotDifferences(const TMachineSnapshot& before, const TMachineSnapshot& after);
// A test failure for each difference between before and the places now.
void ExpectMachineAsBefore(const TMachineSnapshot& before, const TSnapshotPlaces& places);

// The keys any installation writes to: the stand-in Palm Desktop's, the list of
// installed programs and the shared-use counts.
std::vector<std::pair<HKEY, std::string>> InstallationKeys();

}  // namespace tarvo::test
