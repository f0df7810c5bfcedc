// Putting files in place and removing them, now or at the next system start.
#pragma once

#include <string>

namespace tarvo {

// What became of a file that is put in place or deleted.
enum class TFileResult { kDeferredToRestart, kDoneNow, kFailed };
using enum TFileResult;

bool IsFileInUse(const std::string& path);
void ShellCopyFile(const std::string& source, const std::string& target);
// One file by the system's direct copy, which gives the contents, attributes and
// times the shell's operation gives at a fraction of its cost; a read-only target
// is overwritten, as the shell does it. What the direct copy refuses (a missing
// directory, a target that is a directory) goes to ShellCopyFile, whose
// handling and error then stand.
void CopyOneFile(const std::string& source, const std::string& target);
TFileResult CopyInstallFile(const std::string& source, const std::string& target);
// The same, but a failure raises ETarvoError with its reason, and a copy that
// is shorter or longer than its source is a failure.
TFileResult CopyInstallFileChecked(const std::string& source, const std::string& target);
// The same for a caller that has just looked whether the target is there.
TFileResult CopyInstallFileChecked(const std::string& source, const std::string& target, bool targetExists);
// Copies and checks as CopyInstallFileChecked does, onto a target that is not
// there: false, with nothing changed, when it is there; any other refusal raises
// the system's reason and leaves no part of the file. It looks for the target
// once, in the copy: a look for a name that is missing searches the whole directory.
bool CopyNewInstallFile(const std::string& source, const std::string& target);
// A name in target's folder that nothing has yet, for a new file to wait
// under beside target (random: no one can take it beforehand).
std::string FreshNameBeside(const std::string& target);
// Puts source over the file at target whole: copied and checked under the
// name staged (from FreshNameBeside), then moved over target in one step, so a
// run stopped during the copy leaves target as it was. A failure raises
// ETarvoError with its reason and leaves nothing under staged; a file found
// there is someone else's and stays.
void ReplaceFileWhole(const std::string& source, const std::string& target, const std::string& staged);
// Has the system put source over target at its next start (target is in use);
// raises ETarvoError when it cannot.
void ReplaceFileAtNextStart(const std::string& source, const std::string& target);
// The system's list of replacements and deletions for the next start: texts,
// each ending with a NUL. Taking back removes entries added to it and deletes
// the waiting copies they name.
std::string PendingRenames();
void TakeBackPendingRenames(const std::string& added);
// Takes the file's deletion at the next start off the system's list; answers
// whether one was there. Raises ETarvoError when the list cannot be changed.
bool CancelPendingDeletion(const std::string& path);
// Whether the system's list deletes the file at the next start.
bool DeletionPending(const std::string& path);
// A read-only file is made writable first: the product made it, and it goes.
TFileResult DeleteFileOrDefer(const std::string& path);
// Also a read-only one, and one of a long path.
void RemoveEmptyDirectory(const std::string& path);
// Deletes a file this installation placed, read-only or not; raises ETarvoError
// when it stays.
void DeleteInstalledFile(const std::string& path);

}  // namespace tarvo
