/*
 * Turns the Windows calls for loading a system library and for explaining an error code into
 * results that callers can use without managing buffers.
 */
#include "launcher/SystemServices.h"

#include <windows.h>

namespace tarvo::launcher {

TLibraryHandle LoadSystemLibrary(const wchar_t* name) {
    wchar_t system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    // A result of MAX_PATH or more is the size needed, not a length written, so no path is built
    // from it.
    if (length == 0 || length >= MAX_PATH) return TLibraryHandle();
    return TLibraryHandle(LoadLibraryW((std::wstring(system) + L"\\" + name).c_str()));
}

std::wstring SystemMessage(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // A code without a system text reads as its number, such as "error 5"; LocalFree accepts the
    // null pointer that is left then.
    std::wstring message = length ? std::wstring(text, length) : L"error " + std::to_wstring(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message;
}

}  // namespace tarvo::launcher
