// The setup program scripts/pack makes: this launcher with the product's files
// as a cabinet behind it. It unpacks them into a private temporary folder, runs
// the engine from there with its own command line, removes the folder and ends
// with the engine's exit code. A damaged download installs nothing: 1603.
#include <windows.h>

#include <optional>
#include <string>

#include "launcher/CabinetUnpacker.h"
#include "launcher/EngineRun.h"
#include "launcher/Payload.h"
#include "launcher/PrivateFolder.h"
#include "launcher/SystemServices.h"
#include "base/WinHandles.h"

namespace tarvo::launcher {
namespace {

constexpr unsigned long kExitFailed = 1603;  // as the engine's: the installation failed

// Downloads sit beside whatever else was downloaded: no library is loaded from
// beside the program or from the working directory.
void RestrictLibrarySearch() {
    using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (const auto restrict = GetEntryPoint<TSetDefaultDllDirectories>(kernel, "SetDefaultDllDirectories"))
        if (restrict(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
    SetDllDirectoryW(L"");
}

std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

std::wstring Damaged(const std::wstring& reason) {
    return L"This setup program is damaged: " + reason + L".\nNothing was installed. Please download it again.";
}

std::wstring CannotUnpack(const std::wstring& reason) {
    return L"This setup program could not unpack its files: " + reason + L".\nNothing was installed.";
}

std::wstring Refusal(const TUnpackResult& result) {
    switch (result.failure) {
    case TUnpackFailure::MemberOutside:
        return L"This setup program holds a file whose name leads out of its folder: " + result.detail +
               L"\nNothing was installed.";
    case TUnpackFailure::CannotWrite:
        return CannotUnpack(result.detail);
    default:
        return Damaged(result.detail);
    }
}

// The engine's exit code; none when the run never got to it, and problem says why.
std::optional<unsigned long> Launch(const std::wstring& commandLine, std::wstring& problem) {
    const std::wstring program = ProgramPath();
    TFileHandle file(CreateFileW(program.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    std::wstring reason;
    if (!file) {
        problem = Damaged(L"it cannot read itself: " + SystemMessage(GetLastError()));
        return std::nullopt;
    }
    const auto place = LocatePayload(file.get(), reason);
    if (!place || !PayloadIntact(file.get(), *place, reason)) {
        problem = Damaged(reason);
        return std::nullopt;
    }
    file.reset();
    auto folder = TPrivateFolder::Create(reason);
    if (!folder) {
        problem = CannotUnpack(reason);
        return std::nullopt;
    }
    const TUnpackResult unpacked = UnpackCabinet(program, *place, folder->path());
    if (unpacked.failure != TUnpackFailure::None) {
        problem = Refusal(unpacked);
        return std::nullopt;
    }
    const std::wstring engine = folder->path() + L"Tarvo.exe";
    if (GetFileAttributesW(engine.c_str()) == INVALID_FILE_ATTRIBUTES) {
        problem = Damaged(L"it holds no Tarvo.exe");
        return std::nullopt;
    }
    const auto exitCode = RunEngine(engine, ArgumentsOf(commandLine), reason);
    if (!exitCode) problem = L"This setup program could not start Tarvo.exe: " + reason;
    return exitCode;
}

void ShowProblem(const std::wstring& text) {
    using TMessageBox = int(WINAPI*)(HWND, LPCWSTR, LPCWSTR, UINT);
    // Only a failure shows a box: the window libraries are loaded for it alone.
    const TLibraryHandle user = LoadSystemLibrary(L"user32.dll");
    if (const auto box = GetEntryPoint<TMessageBox>(user.get(), "MessageBoxW"))
        box(nullptr, text.c_str(), L"Tarvo Setup", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace
}  // namespace tarvo::launcher

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace tarvo::launcher;
    RestrictLibrarySearch();
    const std::wstring commandLine = GetCommandLineW();
    std::wstring problem;
    const auto exitCode = Launch(commandLine, problem);
    if (exitCode) return static_cast<int>(*exitCode);
    if (!QuietRequested(commandLine)) ShowProblem(problem);
    return static_cast<int>(kExitFailed);
}
