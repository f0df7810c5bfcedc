#include "engine/InstallationJournal.h"

#include <windows.h>

#include "base/PrivateTempFolder.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"

namespace tarvo {

// Removes the backups only: steps still recorded are not undone, so a failed run must call
// RollBack itself.
TInstallationJournal::~TInstallationJournal() { RemoveBackups(); }

void TInstallationJournal::Record(std::string what, std::function<void()> undo) {
    steps_.push_back({std::move(what), std::move(undo)});
}

std::string TInstallationJournal::BackupFolder() {
    // Created on first use, so a run that replaces no file makes no folder.
    if (backupFolder_.empty()) backupFolder_ = CreatePrivateTempFolder();
    return backupFolder_;
}

void TInstallationJournal::RecordReplacement(const std::string& path) {
    const std::string backup = JoinPath(BackupFolder(), std::to_string(steps_.size()) + ".bak");
    if (!CopyFileW(ExtendedPath(path).c_str(), ExtendedPath(backup).c_str(), TRUE))
        throw ETarvoError("Cannot keep a copy of " + path + " before replacing it: " + SystemErrorText(GetLastError()));
    // Recorded only after the copy succeeded, so the step has a backup to read. The paths are
    // captured by value because the step runs after this call has returned.
    Record("restore " + path, [path, backup] {
        const std::wstring target = ExtendedPath(path);
        // CopyFileW cannot overwrite a read-only or hidden file, so the attributes are cleared
        // first.
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        // The copy keeps the original's attributes and times.
        if (!CopyFileW(ExtendedPath(backup).c_str(), target.c_str(), FALSE))
            throw ETarvoError(SystemErrorText(GetLastError()));
    });
}

void TInstallationJournal::RecordFileChange(const std::string& path) { RecordFileChange(path, FileExists(path)); }

void TInstallationJournal::RecordFileChange(const std::string& path, bool exists) {
    if (exists) {
        RecordReplacement(path);
    } else {
        Record("install " + path, [path] { DeleteInstalledFile(path); });
    }
}

void TInstallationJournal::RollBack(const TDebugLog& log) {
    // A log that cannot be written must not stop the undoing.
    const auto note = [&log](const std::string& text) {
        try {
            log.WriteLog(text);
        } catch (...) {
        }
    };
    note("Rolling back " + std::to_string(steps_.size()) + " changes");
    // Reverse order matters when changes build on each other: a file installed and later replaced
    // is first restored to its installed content, then deleted.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        try {
            step->Undo();
            note("Rolled back: " + step->What);
        } catch (const std::exception& e) {
            note("Could not roll back: " + step->What + ": " + e.what());
        }
    }
    // Steps that failed are dropped too, and their backups go next, so a second RollBack would not
    // retry them.
    steps_.clear();
    RemoveBackups();
}

void TInstallationJournal::Commit() {
    steps_.clear();
    RemoveBackups();
}

void TInstallationJournal::RemoveBackups() {
    RemovePrivateTempFolder(backupFolder_);
    backupFolder_.clear();
}

}  // namespace tarvo
