/*
 * Builds product folders, runs the engine on them and records what a person would see. Install and
 * RemoveSuccessfully both go through RunAnswering, which presses the button AnswerOf picks for
 * each box until no more come; RunUnattended presses nothing and collects the visible windows of
 * the process instead. An installation has to come first, since StoredUninstallCommand reads the
 * command for the removal from the list entry it leaves in the registry. TMachineKept deletes such
 * leftovers when it is destroyed.
 */
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PalmSetup.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/Folders.h"

namespace tarvo::test {

// Members are initialized in the order of their declaration, so folder_ has to be declared before
// engine_, which is built from its path.
TProductFolder::TProductFolder(const std::string& engineName) : engine_(folder_.path() + engineName) {
    CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), engine_.c_str(), FALSE);
}

void TProductFolder::CopyBuilt(const std::string& built, const std::string& name) const {
    CopyFileA((BinaryDirectory() + built).c_str(), (path() + name).c_str(), FALSE);
}

void TProductFolder::Settings(const std::string& body) const { Write("settings.xml", "<s>" + body + "</s>"); }

std::string TRun::Texts() const {
    std::string texts;
    for (const auto& box : boxes) texts += box.caption + ": " + box.text + "\n";
    return texts;
}

// OK wins wherever it is offered and also stands in when no buttons were found. Of "&Yes" and
// "&No", the removal question gets the first, any other box the last, so an unexpected question is
// answered "&No".
std::string AnswerOf(const TSeenBox& box) {
    const auto& buttons = box.buttons;
    const bool hasOk = std::find(buttons.begin(), buttons.end(), "OK") != buttons.end();
    if (hasOk || buttons.empty()) return "OK";
    return IsRemovalQuestion(box) ? buttons.front() : buttons.back();
}

TRun RunAnswering(const std::string& commandLine, const std::string& workingDirectory) {
    TRun run;
    TProgramUnderTest program(commandLine, workingDirectory);
    if (!program.started()) return run;
    while (auto box = program.WaitForBox(15000)) {
        run.boxes.push_back(*box);
        program.Press(AnswerOf(*box));
    }
    run.exitCode = program.WaitForExit();
    return run;
}

namespace {

struct TWindowSearch {
    DWORD processId;
    std::set<std::string>* titles;
};

BOOL CALLBACK NoteVisibleWindow(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<TWindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // A visible window without a title is noted as [], so it too makes the set non-empty. The set
    // keeps one entry per title however often the polling meets it.
    if (owner == search.processId && IsWindowVisible(window)) {
        char title[256] = {};
        GetWindowTextA(window, title, sizeof title);
        search.titles->insert(std::string("[") + title + "]");
    }
    return TRUE;
}

}  // namespace

TUnattendedRun RunUnattended(const std::string& commandLine, const std::string& workingDirectory, DWORD pollMs) {
    TUnattendedRun run;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessA takes a writable buffer, which the const commandLine cannot give, hence the
    // copy.
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &process)) {
        run.startError = GetLastError();
        return run;
    }
    const TKernelHandle child(process.hProcess);
    const TKernelHandle thread(process.hThread);
    TWindowSearch search{process.dwProcessId, &run.windows};
    // Often enough that a window shown for a moment is seen; a minute at most.
    for (int waited = 0; waited < 6000; ++waited) {
        EnumWindows(NoteVisibleWindow, reinterpret_cast<LPARAM>(&search));
        if (WaitForSingleObject(child.get(), pollMs) == WAIT_OBJECT_0) break;
    }
    // A process still running after the last round is ended by force and reported as 0xFFFFFFFF,
    // so that a test expecting 0 fails.
    if (!GetExitCodeProcess(child.get(), &run.exitCode) || run.exitCode == STILL_ACTIVE) {
        TerminateProcess(child.get(), 1);
        run.exitCode = static_cast<DWORD>(-1);
    }
    return run;
}

TRun Install(const TProductFolder& product) { return RunAnswering("\"" + product.Engine() + "\"", product.path()); }

void RemoveSuccessfully(const std::string& command) {
    const TRun run = RunAnswering(command);
    // ASSERT returns from this function only, so the calling test goes on after a failure; here it
    // keeps the indexing below within the list.
    ASSERT_EQ(run.boxes.size(), 2u) << command << "\n" << run.Texts();
    EXPECT_TRUE(IsRemovalQuestion(run.boxes[0])) << run.Texts();
    EXPECT_EQ(run.boxes[1].text, "Uninstall Successful.");
    EXPECT_EQ(run.boxes[1].caption, "Complete");
    EXPECT_EQ(run.exitCode, 0);
}

std::string ListEntryKey(const std::string& productName) {
    return "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + productName;
}

std::string StoredUninstallCommand(const std::string& productName) {
    return ReadRegistryString(HKEY_LOCAL_MACHINE, ListEntryKey(productName), "UninstallString");
}

std::string DocumentPath(const std::string& productName, int number) {
    return JoinPath(GetSystemFolder(), productName + ".un" + std::to_string(number));
}

std::string PendingOperations() {
    char value[8192] = {};
    DWORD size = sizeof value - 2;
    RegGetValueA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Session Manager",
                 "PendingFileRenameOperations", RRF_RT_REG_MULTI_SZ, nullptr, value, &size);
    // Null characters divide the strings of the value, and the explicit length keeps them in text.
    // As bars they can be searched and printed: one and two, stored with their closing nulls, read
    // one|two||.
    std::string text(value, size);
    std::replace(text.begin(), text.end(), '\0', '|');
    return text;
}

void PrepareMachineWithUser(const std::string& user) {
    standin::TStandInSetup setup;
    setup.Users = {{user}};
    standin::InstallStandIn(setup);
    TRegistryKey shared;
    // Creates the key, or opens an existing one with its values untouched, so a snapshot taken
    // afterwards finds it in place.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, nullptr, 0, KEY_READ, nullptr, shared.receive(),
                              nullptr),
              ERROR_SUCCESS);
}

TMachineKept::~TMachineKept() {
    const std::string engineCopy = JoinPath(GetSystemFolder(), "Tarvo.exe");
    DeleteFileA(engineCopy.c_str());
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedDllsKey, engineCopy.c_str());
    for (const auto& product : products_) {
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, ListEntryKey(product));
        // Covers .un0 to .un4; for a number that was not used DeleteFileA just fails.
        for (int number = 0; number < 5; ++number) DeleteFileA(DocumentPath(product, number).c_str());
    }
}

}  // namespace tarvo::test
