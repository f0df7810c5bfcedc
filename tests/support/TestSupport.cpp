#include "support/TestSupport.h"

#include <shlobj.h>

#include <fstream>
#include <sstream>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FileCopying.h"
#include "base/FilePaths.h"

namespace tarvo::test {

int TScriptedUserInterface::ShowBox(const TMessageBox& box) {
    // The box is recorded before an answer is chosen, so it is kept even when the script has run
    // out.
    boxes.push_back({FromWide(box.text), FromWide(box.caption), box.flags, OwnerWindow()});
    if (answers.empty()) return IDOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

TScratchDirectory::TScratchDirectory() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    static unsigned counter = 0;
    for (;;) {
        path_ = IncludeTrailingPathDelimiter(temp) + "tarvo-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++counter) + "\\";
        // Creation fails when the name is taken, for instance by a leftover of an earlier process
        // with the same id; the loop then tries the next number. The static counter keeps
        // directories of one process apart.
        if (CreateDirectoryA(path_.c_str(), nullptr)) break;
    }
}

TScratchDirectory::~TScratchDirectory() { RemoveTree(path_); }

std::string TScratchDirectory::Write(const std::string& relativeName, const std::string& content) const {
    const std::string full = path_ + relativeName;
    const std::string directory = ExtractFilePath(full);
    // Creates all missing levels at once; a directory that already exists does no harm.
    SHCreateDirectoryExA(nullptr, ExcludeTrailingPathDelimiter(directory).c_str(), nullptr);
    WriteFile(full, content);
    return full;
}

bool EndsTheRun(TUserInterface& ui, const std::function<void()>& step) {
    try {
        step();
    } catch (const ERunEnded& e) {
        ui.Show(e.Reason(), e.Arguments());
        return true;
    }
    return false;
}

std::unique_ptr<TPalmInstaller> MakeTestEngine(TUserInterface& ui, const std::string& productDirectory) {
    auto engine = std::make_unique<TPalmInstaller>(ui);
    engine->Run.ProgramPath = productDirectory + "Tarvo.exe";
    engine->Log.Path = productDirectory + "install.log";
    engine->Log.Enable();
    return engine;
}

std::string BinaryDirectory() {
    char path[MAX_PATH] = {};
    // A null module means the running executable, so the answer does not depend on the current
    // directory.
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return ExtractFilePath(path);
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps CR LF as it is on disk, so tests compare the exact bytes.
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // getline removes only the LF. "a\r\nb\r\n" gives "a" and "b", and the final break adds no
        // empty line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool AwaitFile(const std::string& path) {
    for (int i = 0; i < 300; ++i) {
        // Existing is not enough, since the writer may still hold the file open.
        if (FileExists(path) && !IsFileInUse(path)) return true;
        Sleep(100);
    }
    return false;
}

std::vector<std::string> DirectoryEntries(const std::string& directory) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    TFindHandle find(FindFirstFileA(JoinPath(directory, "*").c_str(), &entry));
    // A directory that cannot be searched gives the same empty list as one without entries.
    if (!find) return names;
    do {
        const std::string name = entry.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(find.get(), &entry));
    return names;
}

void RemoveTree(const std::string& path) {
    const std::string directory = ExcludeTrailingPathDelimiter(path);
    WIN32_FIND_DATAA entry;
    TFindHandle find(FindFirstFileA((directory + "\\*").c_str(), &entry));
    if (find) {
        do {
            const std::string name = entry.cFileName;
            if (name == "." || name == "..") continue;
            const std::string child = directory + "\\" + name;
            // A read-only attribute would make the deletion fail, so it is cleared first.
            SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileA(child.c_str());
        } while (FindNextFileA(find.get(), &entry));
    }
    // An open search handle keeps the directory in use, so it is closed before the removal.
    find.reset();
    RemoveDirectoryA(directory.c_str());
}

TProcessResult RunProgram(const std::string& commandLine, const std::string& workingDirectory, DWORD timeoutMs) {
    TProcessResult result;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string mutableLine = commandLine;
    if (!CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &process))
        return result;
    // These owners close both handles on each way out below.
    TKernelHandle processHandle(process.hProcess);
    TKernelHandle threadHandle(process.hThread);
    result.started = true;
    if (WaitForSingleObject(processHandle.get(), timeoutMs) != WAIT_OBJECT_0) {
        // After a time-out started is true and exitCode keeps its initial -1; after a failed
        // start, started is false.
        TerminateProcess(processHandle.get(), 999);
        return result;
    }
    GetExitCodeProcess(processHandle.get(), &result.exitCode);
    return result;
}

bool RegistryKeyExists(HKEY root, const std::string& key) {
    TRegistryKey opened;
    return RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, opened.receive()) == ERROR_SUCCESS;
}

std::string ReadRegistryString(HKEY root, const std::string& key, const std::string& name) {
    char value[2048] = {};
    // One byte is held back so the zeroed buffer stays terminated. A string too long for it makes
    // the call fail and gives an empty result.
    DWORD size = sizeof value - 1;
    if (RegGetValueA(root, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) return {};
    return value;
}

void DeleteRegistryTree(HKEY root, const std::string& key) { RegDeleteTreeA(root, key.c_str()); }

std::optional<DWORD> ReadRegistryDword(HKEY root, const std::string& key, const std::string& name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    // A value of another type fails too. A stored 0 is returned as 0 and so stays distinct from a
    // missing value.
    if (RegGetValueA(root, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

}  // namespace tarvo::test
