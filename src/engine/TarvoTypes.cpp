/*
 * Sets up the installer object and answers questions about the product's files from its settings
 * and plan. Construction ends in an exception when the system folder is marked read-only or its
 * attributes cannot be read. ProductFile and PlaceSpreadFilesBack share the SpreadFiles map: the
 * first looks up where a file lies, the second moves the files home and empties the map.
 */
#include "engine/TarvoTypes.h"

#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"

namespace tarvo {
std::string RunningProgramPath() {
    char path[MAX_PATH] = {};
    // The length leaves out the end mark; a failed call returns 0 and so gives an empty path.
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

namespace {

void CheckSystemDirectoryWritable() {
    const DWORD attributes = GetFileAttributesA(GetSystemFolder().c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY)) throw ESystemFolderReadOnly();
}

}  // namespace

// The check runs once the members are built; when it raises, they are released but the
// destructor's body is not run.
TPalmInstaller::TPalmInstaller(TUserInterface& ui) : UI(ui), Run{{}, RunningProgramPath()} {
    CheckSystemDirectoryWritable();
}

// Members release the libraries (conduit manager, install aide, user data) and the model.
TPalmInstaller::~TPalmInstaller() = default;

std::string TRunEnvironment::ProgramDirectory() const { return ExtractFilePath(ProgramPath); }

std::string TRunEnvironment::ProductFile(const std::string& fileName) const {
    const std::string named = PathBeside(ProgramDirectory(), fileName);
    if (SpreadFiles.empty()) return named;
    // The lookup key has to be made as the map's keys are: full path, upper case. A file not in
    // the map lies where it is named.
    const auto spread = SpreadFiles.find(UpperCase(FullPath(named)));
    return spread == SpreadFiles.end() ? named : spread->second;
}

// Each pair is erased only after its move, so after a failure ProductFile still finds the files
// not yet moved.
void TRunEnvironment::PlaceSpreadFilesBack() {
    for (auto spread = SpreadFiles.begin(); spread != SpreadFiles.end(); spread = SpreadFiles.erase(spread)) {
        // Its folder holds the files unpacked before it, so it is there.
        const std::string& placed = spread->second;
        // The key is in upper case, so the file name is taken from placed, which keeps its own
        // letters.
        const std::string named = ExtractFilePath(spread->first) + ExtractFileName(placed);
        // MoveFileA does not replace a file that is already there; that raises as well.
        if (!MoveFileA(placed.c_str(), named.c_str()))
            throw ETarvoError("Cannot move " + placed + " to " + named + ": " + SystemErrorText(GetLastError()));
    }
}

bool TPalmInstaller::UsesPalmDevice() const {
    for (const auto& file : Settings.InstallerFiles) {
        if (file->IsHandheldFile()) return true;
    }
    return false;
}

static bool UsesMacro(const TPalmInstaller& installer, const char* macro) {
    if (ContainsText(installer.Plan.InstallDirectory, macro)) return true;
    for (const auto& file : installer.Settings.InstallerFiles) {
        if (ContainsText(file->destination, macro)) return true;
    }
    return false;
}

bool TPalmInstaller::UsesHotSyncDirectory() const { return UsesMacro(*this, "$HOTSYNCDIR"); }

bool TPalmInstaller::UsesPalmUserDirectory() const { return UsesMacro(*this, "$PALMUSERDIR"); }

bool TPalmInstaller::UsesHotSyncPaths() const { return UsesHotSyncDirectory() || UsesPalmUserDirectory(); }

// Counts a conduit only when the plan wants its file, while HasNotifiers goes by the settings
// alone.
bool TPalmInstaller::HasConduits() const {
    const auto& files = Settings.InstallerFiles;
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i]->conduit && IsFileWanted(i)) return true;
    }
    return false;
}

bool TPalmInstaller::IsFileWanted(size_t fileIndex) const {
    return Plan.IsFileWanted(fileIndex, Settings.InstallerFiles);
}

bool TPalmInstaller::HasNotifiers() const {
    for (const auto& file : Settings.InstallerFiles) {
        if (file->registerAsNotifier) return true;
    }
    return false;
}

}  // namespace tarvo
