/* A library that registers itself: DllRegisterServer and DllUnregisterServer
 * append "<function> <library path>" and a line feed to the value "Calls" of
 * HKEY_CURRENT_USER\Software\TarvoTests\SelfRegistration, then answer E_FAIL
 * when that key's DWORD "Fail" is not 0, else S_OK. Built without
 * TARVO_SELF_REGISTERING it has neither function. */
#include <windows.h>

#include <string.h>

#define RECORD_KEY "Software\\TarvoTests\\SelfRegistration"

int tarvo_self_registration_marker = 1;

#ifdef TARVO_SELF_REGISTERING

static HMODULE ThisLibrary(void) {
    HMODULE module = NULL;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       (LPCSTR)&tarvo_self_registration_marker, &module);
    return module;
}

static HRESULT Record(const char* function) {
    HKEY key = NULL;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, RECORD_KEY, 0, NULL, 0, KEY_READ | KEY_WRITE, NULL, &key, NULL) !=
        ERROR_SUCCESS)
        return E_UNEXPECTED;

    char calls[8192] = "";
    DWORD size = sizeof calls - 1;
    if (RegQueryValueExA(key, "Calls", NULL, NULL, (BYTE*)calls, &size) != ERROR_SUCCESS) calls[0] = '\0';
    calls[sizeof calls - 1] = '\0';

    char path[MAX_PATH] = "";
    GetModuleFileNameA(ThisLibrary(), path, MAX_PATH);
    if (strlen(calls) + strlen(function) + strlen(path) + 3 < sizeof calls) {
        strcat(calls, function);
        strcat(calls, " ");
        strcat(calls, path);
        strcat(calls, "\n");
        RegSetValueExA(key, "Calls", 0, REG_SZ, (const BYTE*)calls, (DWORD)strlen(calls) + 1);
    }

    DWORD fail = 0;
    size = sizeof fail;
    if (RegQueryValueExA(key, "Fail", NULL, NULL, (BYTE*)&fail, &size) != ERROR_SUCCESS) fail = 0;
    RegCloseKey(key);
    return fail ? E_FAIL : S_OK;
}

HRESULT STDAPICALLTYPE DllRegisterServer(void) { return Record("DllRegisterServer"); }
HRESULT STDAPICALLTYPE DllUnregisterServer(void) { return Record("DllUnregisterServer"); }

#endif
