// The system folder's two names for a 32-bit program on 64-bit Windows: the
// system shows it SysWOW64 as system32, and what outlives the process names
// where the files lie.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/Folders.h"
#include "base/TextUtils.h"

namespace tarvo {
namespace {

std::string RedirectedSystemFolder() {
    char path[MAX_PATH] = {};
    return std::string(path, GetSystemDirectoryA(path, MAX_PATH));
}

TEST(SystemFolder, IsNamedWhereItLies) {
    const std::string lying = GetSystemFolder();
    const std::string redirected = RedirectedSystemFolder();
    const std::string windows = GetWindowsFolder();
    struct TCase {
        std::string path;
        std::string underWow64;  // elsewhere every path stays as it is
    };
    const TCase cases[] = {
        {redirected + "\\Tarvo.exe", lying + "\\Tarvo.exe"},
        {redirected + "\\vendor\\shared.dll", lying + "\\vendor\\shared.dll"},
        {UpperCase(redirected) + "\\TARVO.EXE", lying + "\\TARVO.EXE"},
        {redirected, lying},
        {lying + "\\Tarvo.exe", lying + "\\Tarvo.exe"},
        // Left unredirected by Windows for 32-bit programs too.
        {redirected + "\\drivers\\etc\\hosts", redirected + "\\drivers\\etc\\hosts"},
        {redirected + "\\spool\\x.dat", redirected + "\\spool\\x.dat"},
        {redirected + "\\catroot2", redirected + "\\catroot2"},
        // Only the folder itself, not a name that starts like it.
        {redirected + "x\\Tarvo.exe", redirected + "x\\Tarvo.exe"},
        {redirected + "\\driversx\\a.sys", lying + "\\driversx\\a.sys"},
        {windows + "\\win.ini", windows + "\\win.ini"},
        {"C:\\Program Files\\Vendor\\a.exe", "C:\\Program Files\\Vendor\\a.exe"},
        // Relative paths name no folder of their own, wherever the run stands.
        {"Tarvo.exe", "Tarvo.exe"},
        {"..\\system32\\Tarvo.exe", "..\\system32\\Tarvo.exe"},
    };
    // Started from the system folder, as an elevated program often is.
    char working[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, working);
    ASSERT_TRUE(SetCurrentDirectoryA(redirected.c_str()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SpelledWhereItLies(c.path), RunsUnderWow64() ? c.underWow64 : c.path);
    }
    SetCurrentDirectoryA(working);
    if (RunsUnderWow64()) {
        EXPECT_TRUE(SameText(lying, windows + "\\SysWOW64")) << lying;
        EXPECT_EQ(OtherSystemFolderSpelling(lying + "\\a.dll"), redirected + "\\a.dll");
        EXPECT_EQ(OtherSystemFolderSpelling(redirected + "\\a.dll"), lying + "\\a.dll");
    } else {
        EXPECT_TRUE(SameText(lying, redirected));
        EXPECT_EQ(OtherSystemFolderSpelling(lying + "\\a.dll"), "");
    }
    EXPECT_EQ(OtherSystemFolderSpelling(windows + "\\win.ini"), "");
}

}  // namespace
}  // namespace tarvo
