// Shared pieces of the test suites.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/UserInterface.h"
#include "engine/TarvoTypes.h"

namespace tarvo::test {

// Records every box and restart; answers boxes from a script (IDOK when it runs out).
class TScriptedUserInterface : public TUserInterface {
public:
    struct TBox {
        std::string text;
        std::string caption;
        unsigned flags;
        HWND owner = nullptr;  // the owner window set when the box was shown
    };

    // Kept in the system code page, as the tests compare them.
    int ShowBox(const TMessageBox& box) override;
    void RestartSystem() override { ++restarts; }

    std::deque<int> answers;
    std::vector<TBox> boxes;
    int restarts = 0;
};

// A fresh directory under the prefix's temporary folder, removed with everything in it.
class TScratchDirectory {
public:
    TScratchDirectory();
    ~TScratchDirectory();
    TScratchDirectory(const TScratchDirectory&) = delete;
    TScratchDirectory& operator=(const TScratchDirectory&) = delete;

    const std::string& path() const { return path_; }  // ends with a delimiter
    // Writes a file below the directory (creating subdirectories) and answers its full path.
    std::string Write(const std::string& relativeName, const std::string& content) const;

private:
    std::string path_;
};

// An engine whose program lies in productDirectory (the product's files go
// there), with its debug log on, written there as install.log.
std::unique_ptr<TPalmInstaller> MakeTestEngine(TUserInterface& ui, const std::string& productDirectory);

// The directory holding the test executables and every helper program they use.
std::string BinaryDirectory();
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
void RemoveTree(const std::string& path);
// The names of a directory's entries, without "." and "..".
std::vector<std::string> DirectoryEntries(const std::string& directory);
// The lines of a text, without their line breaks (CR LF or LF).
std::vector<std::string> SplitLines(const std::string& text);
// Waits up to 30 s until a program started without waiting has written and closed a file.
bool AwaitFile(const std::string& path);

// Starts a program and waits for it; answers its exit code (or -1 when it cannot start).
struct TProcessResult {
    DWORD exitCode = static_cast<DWORD>(-1);
    bool started = false;
};
TProcessResult RunProgram(const std::string& commandLine, const std::string& workingDirectory = "",
                          DWORD timeoutMs = 60000);

// Runs step; when it ends the run (ERunEnded), shows the reason's box through ui
// as the program does and answers true.
bool EndsTheRun(TUserInterface& ui, const std::function<void()>& step);

// Registry helpers for checks.
bool RegistryKeyExists(HKEY root, const std::string& key);
std::string ReadRegistryString(HKEY root, const std::string& key, const std::string& name);
void DeleteRegistryTree(HKEY root, const std::string& key);
std::optional<DWORD> ReadRegistryDword(HKEY root, const std::string& key, const std::string& name);

// The machine's shared-use counts, one value per file path.
constexpr char kSharedDllsKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
inline std::optional<DWORD> SharedDllCount(const std::string& path) {
    return ReadRegistryDword(HKEY_LOCAL_MACHINE, kSharedDllsKey, path);
}

}  // namespace tarvo::test
