// The folders and registry keys that installations of other products made, as
// their uninstall documents record them. A level that one of them made and this
// installation finds is recorded by this one too: a vendor's folder or key that
// only its products' installations made then goes with the last of them,
// whatever the order of their removal (only an empty level is ever removed).
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo {

class TOtherProductsLevels {
public:
    // Reads every document the list of installed programs names, before this
    // run's own document is entered there.
    void Read();
    // The folder's levels, the folder itself included, that are there, that
    // another installation made and that this run has not recorded yet; each
    // is answered once a run.
    std::vector<std::string> TakeDirectories(const std::string& directory);
    // The same for the key and the keys above it, as "<root name>\<key>".
    std::vector<std::string> TakeKeys(HKEY root, const std::string& key);

private:
    std::set<std::string> made_;   // upper case, without a trailing delimiter
    std::set<std::string> taken_;  // likewise
};

}  // namespace tarvo
