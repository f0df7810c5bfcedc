// Prints what each shell link given on the command line points at.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CoInitialize(nullptr);
    for (int i = 1; i < argc; ++i) {
        IShellLinkA* link = nullptr;
        IPersistFile* file = nullptr;
        if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                    reinterpret_cast<void**>(&link))))
            return 1;
        // Both pointers belong to one link object: file loads it from disk, and link then reads
        // its fields.
        link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
        wchar_t wide[MAX_PATH] = {};
        // IPersistFile takes wide strings only; the length -1 converts the terminating zero as
        // well.
        MultiByteToWideChar(CP_ACP, 0, argv[i], -1, wide, MAX_PATH);
        char target[MAX_PATH] = {}, arguments[1024] = {}, directory[MAX_PATH] = {};
        // A file that cannot be loaded is reported and the loop goes on; only a failure to create
        // the link object ends the program with 1.
        if (SUCCEEDED(file->Load(wide, STGM_READ))) {
            link->GetPath(target, MAX_PATH, nullptr, 0);
            link->GetArguments(arguments, sizeof arguments);
            link->GetWorkingDirectory(directory, MAX_PATH);
            std::printf("%s\n    -> %s %s  (starts in %s)\n", argv[i], target, arguments, directory);
        } else {
            std::printf("%s\n    -> (not a readable shortcut)\n", argv[i]);
        }
        // Each pass creates a new link object, so both references go before the next.
        file->Release();
        link->Release();
    }
    CoUninitialize();
    return 0;
}
