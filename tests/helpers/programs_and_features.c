/* Starts a product's removal as Windows' Programs and Features does: a 64-bit
   program that finds the product's list entry in either registry view (a
   32-bit engine's lies in the 32-bit one) and starts its command as written.
   programs_and_features <product name>: waits for the removal and exits with
   its code; 9009 when the command could not be started, 2 without an entry. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

static int ReadCommand(const char* product, REGSAM view, char* command, DWORD size) {
    char key[512];
    snprintf(key, sizeof key, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%s", product);
    HKEY entry;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE | view, &entry) != ERROR_SUCCESS) return 0;
    DWORD type = 0;
    const LONG read = RegQueryValueExA(entry, "UninstallString", NULL, &type, (BYTE*)command, &size);
    RegCloseKey(entry);
    return read == ERROR_SUCCESS && type == REG_SZ;
}

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    char command[2048] = {0};
    if (!ReadCommand(argv[1], KEY_WOW64_64KEY, command, sizeof command - 1) &&
        !ReadCommand(argv[1], KEY_WOW64_32KEY, command, sizeof command - 1))
        return 2;
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    if (!CreateProcessA(NULL, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &started)) {
        fprintf(stderr, "could not start %s: error %lu\n", command, GetLastError());
        return 9009;
    }
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hProcess);
    return (int)code;
}
