// A self-registered library for the removal tests. Its DllUnregisterServer
// writes a line to the stand-in Palm Desktop's call journal, so that a test sees
// it in order with the Conduit Manager's calls:
//     DllUnregisterServer("<this library's path>") = <result>
// It answers E_FAIL when the library's file name holds "fails", else S_OK.
// Built without TARVO_UNREGISTERING it has no entry point at all.
#include <windows.h>

#include <string>

#include "Journal.h"
#include "base/TextUtils.h"

extern "C" {
int tarvo_unregistering_marker = 1;
}

#ifdef TARVO_UNREGISTERING

namespace {

std::string ThisLibraryPath() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&tarvo_unregistering_marker), &module);
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    return std::string(path, length);
}

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
    const std::string path = ThisLibraryPath();
    const bool fails = tarvo::ContainsText(tarvo::ExtractFileName(path), "fails");
    const HRESULT result = fails ? E_FAIL : S_OK;
    tarvo::standin::TJournalLine("DllUnregisterServer").Text(path.c_str()).Answer([&] {
        return static_cast<int32_t>(result);
    });
    return result;
}

#endif
