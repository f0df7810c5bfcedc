// The summary page's lines: what the installation will put where.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TextCatalogue.h"

namespace tarvo {

class TPalmInstallerFile;
class TInstallerUser;

// The run's choices as the summary reads them. Texts are in the system code
// page, as the engine holds them.
struct TSummaryChoices {
    std::string InstallDirectory;
    std::string ShortcutFolder;
    const std::vector<TInstallerUser>& InstallerUsers;
    const std::vector<std::unique_ptr<TPalmInstallerFile>>& InstallerFiles;
    // Each installer user's cards, in the order the card choices count them.
    std::vector<std::vector<std::string>> UserCards;
    int64_t BytesNeeded = 0;
};

// The lines in the person's language, UTF-8: the installation folder when a
// desktop file goes anywhere, the Start menu folder when a shortcut is made,
// each HotSync user with the files for the handheld and for each card, and the
// space needed.
std::vector<std::string> SummaryLines(TLanguage language, const TSummaryChoices& choices);

}  // namespace tarvo
