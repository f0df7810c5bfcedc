// The levels of a folder or key that other products' installations made enter
// this installation's record as well, so that the last removal takes them.
#include "base/RegistryItems.h"
#include "changes/Changes.h"
#include "engine/TarvoTypes.h"

namespace tarvo {

void TPalmInstaller::RecordFoldersOthersMade(const std::string& folder) {
    for (const auto& level : OtherProductsLevels.TakeDirectories(folder))
        MakeChange(*this, changes::DirectoryTakenOver(level));
}

void TPalmInstaller::RecordKeysOthersMade(HKEY root, const std::string& key) {
    for (const auto& level : OtherProductsLevels.TakeKeys(root, key))
        MakeChange(*this, changes::RegistryKeyTakenOver(level));
}

}  // namespace tarvo
