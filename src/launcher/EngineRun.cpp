/*
 * Passes the caller's arguments to the engine as raw text and waits for its exit code. ArgumentsOf
 * cuts the program's name off the command line and RunEngine puts the engine's quoted path in its
 * place, so quotes and blanks inside the arguments arrive unchanged. QuietRequested works apart
 * from this: it splits the whole line into words only to look at them.
 */
#include "launcher/EngineRun.h"

#include <windows.h>

#include <cwctype>

#include "launcher/SystemServices.h"
#include "base/WinHandles.h"

namespace tarvo::launcher {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::wstring ArgumentsOf(const std::wstring& commandLine) {
    // The program's name ends at the closing quote, or at the first blank.
    std::size_t at = 0;
    if (!commandLine.empty() && commandLine[0] == L'"') {
        // The search starts at 1 to pass the opening quote: "C:\a b\x.exe" /s gives /s. Without a
        // closing quote the whole line is the name, and the arguments are empty.
        at = commandLine.find(L'"', 1);
        at = at == std::wstring::npos ? commandLine.size() : at + 1;
    }
    while (at < commandLine.size() && !IsBlank(commandLine[at])) ++at;
    while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
    return commandLine.substr(at);
}

bool QuietRequested(const std::wstring& commandLine) {
    // Asked only when something went wrong, so the shell's library is loaded then.
    using TSplitCommandLine = LPWSTR*(WINAPI*)(LPCWSTR, int*);
    const TLibraryHandle shell = LoadSystemLibrary(L"shell32.dll");
    const auto split = GetEntryPoint<TSplitCommandLine>(shell.get(), "CommandLineToArgvW");
    int count = 0;
    LPWSTR* words = split ? split(commandLine.c_str(), &count) : nullptr;
    bool quiet = false;
    // Word 0 is the program's name. If the line could not be split, words is null and the answer
    // stays false.
    for (int i = 1; words && i < count; ++i) {
        std::wstring word = words[i];
        for (auto& c : word) c = static_cast<wchar_t>(std::towlower(c));
        quiet = quiet || word == L"/quiet" || word == L"-quiet" || word == L"/s" || word == L"-s";
    }
    LocalFree(words);
    return quiet;
}

std::optional<unsigned long> RunEngine(const std::wstring& enginePath, const std::wstring& arguments,
                                       std::wstring& problem) {
    std::wstring commandLine = L"\"" + enginePath + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer, not a
    // constant one.
    if (!CreateProcessW(enginePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        problem = SystemMessage(GetLastError());
        return std::nullopt;
    }
    const TKernelHandle child(process.hProcess);
    const TKernelHandle thread(process.hThread);
    DWORD exitCode = 0;
    if (WaitForSingleObject(child.get(), INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(child.get(), &exitCode)) {
        problem = SystemMessage(GetLastError());
        return std::nullopt;
    }
    return exitCode;
}

}  // namespace tarvo::launcher
