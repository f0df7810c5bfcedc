#include "engine/OtherProductsLevels.h"

#include "base/Registry.h"
#include "base/RegistryItems.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/RegistryNames.h"
#include "engine/RecordEntry.h"
#include "engine/UninstallListEntry.h"
#include "xml/XmlDocument.h"

namespace tarvo {
namespace {

// The form levels are compared in: "C:\Palm\" and "c:\palm" both become "C:\PALM".
std::string LevelName(const std::string& path) { return UpperCase(ExcludeTrailingPathDelimiter(path)); }

// The made levels one document records; a document that cannot be read adds none.
void AddMadeLevels(const std::string& documentPath, std::set<std::string>& made) {
    if (documentPath.empty() || !FileExists(documentPath)) return;
    try {
        for (const auto& entry : RecordEntries(TXmlDocument::LoadFromFile(documentPath).Root())) {
            // A key counts only when its recorded path parses as a registry place; directories are
            // taken as recorded.
            const bool madeKey = entry.IsDeletionOf(kDeletionRegistryKey) && ParseRegistryPlace(entry.DeletionPath());
            if (entry.IsDeletionOf(kDeletionDirectory) || madeKey) made.insert(LevelName(entry.DeletionPath()));
        }
    } catch (const ETarvoError&) {
    }
}

// path itself and every level above it, the deepest first.
std::vector<std::string> LevelsOf(std::string path) {
    // "C:\Palm\Add\" gives "C:\Palm\Add", "C:\Palm" and "C:".
    std::vector<std::string> levels;
    path = ExcludeTrailingPathDelimiter(path);
    while (!path.empty()) {
        levels.push_back(path);
        const std::string::size_type cut = path.rfind('\\');
        if (cut == std::string::npos) break;
        path = path.substr(0, cut);
    }
    return levels;
}

}  // namespace

void TOtherProductsLevels::Read() {
    const TRegistryKey list = OpenRegistryKey(HKEY_LOCAL_MACHINE, RegistryKeyName(kUninstallListKey));
    // Without a readable list made_ stays as it was, and no error is raised.
    if (!list) return;
    for (const auto& product : RegistrySubkeyNames(list.get())) AddMadeLevels(ProductDocumentPath(product), made_);
}

std::vector<std::string> TOtherProductsLevels::TakeDirectories(const std::string& directory) {
    std::vector<std::string> taken;
    if (made_.empty()) return taken;
    for (const auto& level : LevelsOf(directory)) {
        const std::string name = LevelName(level);
        // The level must be recorded, not handed out before, and still present. One that is absent
        // now is not marked taken, so a later call can still return it.
        if (made_.count(name) && !taken_.count(name) && DirectoryExists(level)) {
            taken_.insert(name);
            taken.push_back(ExcludeTrailingPathDelimiter(level));
        }
    }
    return taken;
}

std::vector<std::string> TOtherProductsLevels::TakeKeys(HKEY root, const std::string& key) {
    std::vector<std::string> taken;
    if (made_.empty()) return taken;
    for (const auto& level : LevelsOf(key)) {
        // The walk covers the key path without its root; the root is added here because recorded
        // names are full places, and the returned text carries it too.
        const std::string text = RegistryPlaceText(root, level);
        const std::string name = LevelName(text);
        if (made_.count(name) && !taken_.count(name) && RegistryKeyPresent(root, level)) {
            taken_.insert(name);
            taken.push_back(text);
        }
    }
    return taken;
}

}  // namespace tarvo
