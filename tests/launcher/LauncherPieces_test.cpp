// The launcher's pieces in process: member names, the check sum, the private
// folder and the engine's command line.
#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>

#include <string>

#include "base/WinHandles.h"
#include "launcher/Crc32.h"
#include "launcher/EngineRun.h"
#include "launcher/MemberNames.h"
#include "launcher/PrivateFolder.h"

namespace tarvo::launcher {
namespace {

TEST(MemberNames, KeepsNamesInsideTheFolderAndRefusesEveryWayOut) {
    struct TCase {
        const wchar_t* name;
        const wchar_t* expected;  // nullptr: refused
    } cases[] = {
        {L"Tarvo.exe", L"Tarvo.exe"},
        {L"sub\\deeper\\t\x00e9 b.txt", L"sub\\deeper\\t\x00e9 b.txt"},
        {L"sub/file.txt", L"sub\\file.txt"},
        {L"..a.txt", L"..a.txt"},
        {L"console.txt", L"console.txt"},
        {L"..\\evil.dll", nullptr},
        {L"sub\\..\\..\\evil.dll", nullptr},
        {L"../evil.dll", nullptr},
        {L"\\Windows\\evil.dll", nullptr},
        {L"\\\\server\\share\\evil.dll", nullptr},
        {L"C:\\evil.dll", nullptr},
        {L"C:evil.dll", nullptr},
        {L"file.txt:stream", nullptr},
        {L"...\\evil.dll", nullptr},
        {L".. \\evil.dll", nullptr},
        {L".\\file.txt", nullptr},
        {L"sub\\\\file.txt", nullptr},
        {L"sub\\", nullptr},
        {L"", nullptr},
        {L"NUL", nullptr},
        {L"sub\\com1.txt", nullptr},
        {L"a\x0001.txt", nullptr},
        {L"what?.txt", nullptr},
    };
    for (const auto& c : cases) {
        const auto path = MemberPathInFolder(c.name);
        if (c.expected) {
            ASSERT_TRUE(path.has_value()) << "refused: " << testing::PrintToString(std::wstring(c.name));
            EXPECT_EQ(*path, c.expected);
        } else {
            EXPECT_FALSE(path.has_value()) << "kept: " << testing::PrintToString(std::wstring(c.name));
        }
    }
}

TEST(Crc32, IsZipsAndContinuesOverPieces) {
    const std::string text = "123456789";
    EXPECT_EQ(UpdateCrc32(0, text.data(), text.size()), 0xCBF43926u);
    EXPECT_EQ(UpdateCrc32(UpdateCrc32(0, text.data(), 5), text.data() + 5, 4), 0xCBF43926u);
    EXPECT_EQ(UpdateCrc32(0, text.data(), 0), 0u);
}

TEST(EngineCommandLine, PassesTheArgumentsAsTheyStand) {
    struct TCase {
        const wchar_t* line;
        const wchar_t* arguments;
    } cases[] = {
        {L"\"C:\\Mes t\x00e9l\x00e9" L"chargements\\Setup.exe\" /quiet /log \"C:\\a b.log\"", L"/quiet /log \"C:\\a b.log\""},
        {L"Setup.exe  \"x\"\"y\"  \\\"z", L"\"x\"\"y\"  \\\"z"},
        {L"\"C:\\Setup.exe\"", L""},
        {L"C:\\Setup.exe", L""},
        {L"\"C:\\Set up.exe\"\t/S", L"/S"},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgumentsOf(c.line), c.arguments);
}

TEST(EngineCommandLine, QuietAsTheEngineReadsIt) {
    EXPECT_TRUE(QuietRequested(L"Setup.exe /QUIET"));
    EXPECT_TRUE(QuietRequested(L"Setup.exe /log x.log -s"));
    EXPECT_FALSE(QuietRequested(L"Setup.exe /log /quiet.log"));
    EXPECT_FALSE(QuietRequested(L"\"C:\\quiet\\Setup.exe\" /u \"doc\""));
    EXPECT_FALSE(QuietRequested(L"/quiet"));  // the program's own name
}

// The folder's access list, as the system reads it back.
// (Whether it is protected from inheritance Wine does not report back; the
// entries show that nothing of the temporary folder's list came along.)
struct TFolderAccess {
    int entries = 0;
    bool userMayWrite = false;
    bool othersMayWrite = false;
};

TFolderAccess ReadAccess(const std::wstring& folder) {
    TFolderAccess access;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                              nullptr, &descriptor) != ERROR_SUCCESS)
        return access;
    TKernelHandle token;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.receive());
    unsigned char user[256];
    DWORD size = sizeof user;
    GetTokenInformation(token.get(), TokenUser, user, size, &size);
    const PSID userSid = reinterpret_cast<TOKEN_USER*>(user)->User.Sid;
    unsigned char system[SECURITY_MAX_SID_SIZE];
    DWORD systemSize = sizeof system;
    CreateWellKnownSid(WinLocalSystemSid, nullptr, system, &systemSize);
    for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (!GetAce(dacl, i, &ace)) continue;
        ++access.entries;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        const PSID sid = const_cast<DWORD*>(&allowed->SidStart);
        const bool writes = allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE && (allowed->Mask & FILE_WRITE_DATA);
        if (EqualSid(sid, userSid)) access.userMayWrite = access.userMayWrite || writes;
        else if (!EqualSid(sid, system)) access.othersMayWrite = access.othersMayWrite || writes;
    }
    LocalFree(descriptor);
    return access;
}

TEST(PrivateFolder, IsNewUnderTheTemporaryFolderOnlyTheUserMayWriteAndGoesWithItsContent) {
    wchar_t temporary[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temporary);
    std::wstring problem;
    std::wstring path;
    {
        auto folder = TPrivateFolder::Create(problem);
        ASSERT_TRUE(folder.has_value()) << testing::PrintToString(problem);
        path = folder->path();
        EXPECT_EQ(path.rfind(std::wstring(temporary) + kFolderPrefix, 0), 0u) << testing::PrintToString(path);
        EXPECT_EQ(path.size(), wcslen(temporary) + wcslen(kFolderPrefix) + 16 + 1);
        const auto second = TPrivateFolder::Create(problem);
        ASSERT_TRUE(second.has_value());
        EXPECT_NE(second->path(), path);

        const TFolderAccess access = ReadAccess(path);
        EXPECT_EQ(access.entries, 2);
        EXPECT_TRUE(access.userMayWrite);
        EXPECT_FALSE(access.othersMayWrite);

        ASSERT_TRUE(CreateDirectoryW((path + L"sub").c_str(), nullptr));
        const std::wstring readOnly = path + L"sub\\kept.txt";
        TFileHandle(CreateFileW(readOnly.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_READONLY, nullptr));
        ASSERT_NE(GetFileAttributesW(readOnly.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << "the folder stayed";
}

}  // namespace
}  // namespace tarvo::launcher
