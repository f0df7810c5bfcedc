// The yardstick for the removal benchmark: deletes the files of a folder
// named file1.dat to fileN.dat, one DeleteFileW each, and nothing else: no
// look for links, no counts, no record.
#include <windows.h>

#include <cstdlib>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const std::wstring folder = std::wstring(argv[1]) + L"\\file";
    const long count = std::wcstol(argv[2], nullptr, 10);
    int missed = 0;
    for (long i = 1; i <= count; ++i)
        if (!DeleteFileW((folder + std::to_wstring(i) + L".dat").c_str())) ++missed;
    return missed == 0 ? 0 : 1;
}
