// Whole products installed and removed by Tarvo.exe run for real: a product's
// folder, its runs with every box read and answered, and what a run leaves in
// the system directory, the list of installed programs and the next start.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "support/DialogDriver.h"
#include "support/PendingRenames.h"
#include "support/TestSupport.h"

namespace tarvo::test {

// A vendor's folder: the built engine under the name the vendor ships it as,
// settings.xml and the product's files.
class TProductFolder {
public:
    explicit TProductFolder(const std::string& engineName = "Tarvo.exe");
    const std::string& path() const { return folder_.path(); }
    const std::string& Engine() const { return engine_; }
    std::string Write(const std::string& name, const std::string& content) const {
        return folder_.Write(name, content);
    }
    // A built helper (a library, a program) as one of the product's files.
    void CopyBuilt(const std::string& built, const std::string& name) const;
    // settings.xml with this body inside its root.
    void Settings(const std::string& body) const;

private:
    TScratchDirectory folder_;
    std::string engine_;
};

// The answer a person gives a box: OK, Yes to the removal's question (the
// person started it), or else its last button (No to a restart question).
std::string AnswerOf(const TSeenBox& box);

// What a person saw of one run: every box, each answered as AnswerOf says.
struct TRun {
    std::vector<TSeenBox> boxes;
    long exitCode = -1;
    std::string Texts() const;  // the boxes' texts, one a line, for messages
};
TRun RunAnswering(const std::string& commandLine, const std::string& workingDirectory = "");

// A program run with no one at the screen: the titles of the visible top-level
// windows it showed while it ran, polled from here every few milliseconds, and
// its exit code.
struct TUnattendedRun {
    std::set<std::string> windows;
    DWORD exitCode = static_cast<DWORD>(-1);
    DWORD startError = 0;  // why the program did not start
};
// pollMs: how often the windows are looked at; a window shown for a moment
// needs a short one.
TUnattendedRun RunUnattended(const std::string& commandLine, const std::string& workingDirectory, DWORD pollMs = 10);
TRun Install(const TProductFolder& product);
// Runs a stored uninstall command and expects its question, then the plain success box.
void RemoveSuccessfully(const std::string& command);

std::string ListEntryKey(const std::string& productName);
std::string StoredUninstallCommand(const std::string& productName);
std::string DocumentPath(const std::string& productName, int number = 0);
// The machine's deletions and replacements for the next start, "|" between paths.
std::string PendingOperations();

// The stand-in Palm Desktop with one HotSync user, and the system's shared-use
// key as a machine that has used it holds it (a fresh Wine prefix has none).
void PrepareMachineWithUser(const std::string& user);

// Puts back what the engine leaves outside the test's own folders: the engine
// copy and its count, the next start's list, and each named product's documents
// and list entry.
class TMachineKept {
public:
    explicit TMachineKept(std::vector<std::string> productNames) : products_(std::move(productNames)) {}
    ~TMachineKept();
    TMachineKept(const TMachineKept&) = delete;
    TMachineKept& operator=(const TMachineKept&) = delete;

private:
    TPendingRenamesKept pending_;
    std::vector<std::string> products_;
};

}  // namespace tarvo::test
