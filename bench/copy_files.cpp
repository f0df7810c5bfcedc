// The yardstick for the installation benchmark: copies every *.dat file of a
// folder into another, one by one, with the shell's file copy and the same flags
// as the engine.
#include <windows.h>
#include <shellapi.h>

#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string source = std::string(argv[1]) + "\\";
    const std::string target = std::string(argv[2]) + "\\";
    CreateDirectoryA(argv[2], nullptr);
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((source + "*.dat").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return 1;
    do {
        std::string from = source + entry.cFileName + '\0';
        std::string to = target + entry.cFileName + '\0';
        SHFILEOPSTRUCTA operation{};
        operation.wFunc = FO_COPY;
        operation.pFrom = from.c_str();
        operation.pTo = to.c_str();
        operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR;
        operation.lpszProgressTitle = "Updating Files";
        if (SHFileOperationA(&operation) != 0) return 1;
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return 0;
}
