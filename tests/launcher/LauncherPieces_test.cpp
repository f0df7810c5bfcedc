// The packed setup program's pieces in process: member names, the check sum,
// the cabinet behind the image, and the private folder it is unpacked into.
#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>

#include <string>

#include "base/PrivateTempFolder.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/Folders.h"
#include "launcher/Crc32.h"
#include "launcher/MemberNames.h"
#include "launcher/MemberPlaces.h"
#include "launcher/Payload.h"
#include "support/TestSupport.h"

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

// With two members to a folder: the third and later members of a folder go to
// small folders of at most two, never shared with another folder's; the
// settings, a name the code page cannot spell and the files of small folders
// stay where they are named.
TEST(MemberPlaces, SpreadsOnlyWhatFollowsAFullFolderAndSaysWhereItWent) {
    const tarvo::test::TScratchDirectory scratch;
    const std::wstring folder = ToWide(scratch.path());
    TMemberPlaces places(folder, true, 2);
    const struct {
        const wchar_t* relative;
        bool spread;
    } cases[] = {
        {L"a.txt", false},        {L"b.txt", false},
        {L"c.txt", true},         {L"settings.xml", false},
        {L"data\\1.dat", false},  {L"DATA\\2.dat", false},
        {L"data\\c.txt", true},   {L"data\\3.dat", true},
        {L"data\\5.dat", true},   {L"data\\\x4e2d.txt", false},
        {L"deep\\er\\x", false},  {L"other\\3.dat", false},
        {L"other\\c.txt", false}, {L"other\\more\\3.dat", false},
    };
    std::vector<std::wstring> spreadPlaces;
    for (const auto& c : cases) {
        const std::wstring place = places.PlaceOf(c.relative);
        const std::wstring named = folder + c.relative;
        EXPECT_EQ(place != named, c.spread) << FromWide(c.relative) << " at " << FromWide(place);
        EXPECT_EQ(place.compare(0, folder.size(), folder), 0) << FromWide(place);
        // The folders it needs are there: the member can be made.
        ASSERT_TRUE(TFileHandle(CreateFileW(place.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)).valid())
            << FromWide(place);
        if (c.spread) spreadPlaces.push_back(place);
    }
    // c.txt alone; data's c.txt in a new small folder, 3.dat beside it, and
    // 5.dat in a third, the second being full.
    ASSERT_EQ(spreadPlaces.size(), 4u);
    const auto folderOf = [](const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); };
    EXPECT_NE(folderOf(spreadPlaces[0]), folderOf(spreadPlaces[1]));
    EXPECT_EQ(folderOf(spreadPlaces[1]), folderOf(spreadPlaces[2]));
    EXPECT_NE(folderOf(spreadPlaces[2]), folderOf(spreadPlaces[3]));
    EXPECT_EQ(folderOf(folderOf(spreadPlaces[0])), folderOf(folderOf(spreadPlaces[3])));

    ASSERT_EQ(places.Spread().size(), 4u);
    EXPECT_EQ(places.Spread()[0].named, folder + L"c.txt");
    EXPECT_EQ(places.Spread()[0].placed, spreadPlaces[0]);
    EXPECT_EQ(places.Spread()[3].named, folder + L"data\\5.dat");
    EXPECT_EQ(places.Spread()[3].placed, spreadPlaces[3]);

    // A name given twice in a row lands where the first is made already, so
    // the cabinet is found damaged.
    ASSERT_TRUE(CreateDirectoryW((folder + L"twice").c_str(), nullptr));
    TMemberPlaces twice(folder + L"twice\\", true, 2);
    for (const wchar_t* relative : {L"x\\a", L"x\\b"}) {
        const std::wstring first = twice.PlaceOf(relative);
        ASSERT_TRUE(TFileHandle(CreateFileW(first.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)).valid());
        EXPECT_EQ(twice.PlaceOf(relative), first) << FromWide(relative);
    }
    EXPECT_EQ(twice.Spread().size(), 2u);

    TMemberPlaces unspread(folder + L"data\\", false, 2);
    for (const wchar_t* relative : {L"n1", L"n2", L"n3", L"n4"})
        EXPECT_EQ(unspread.PlaceOf(relative), folder + L"data\\" + relative);
    EXPECT_TRUE(unspread.Spread().empty());
}

// Every program is read as the engine reads itself at start: only what
// scripts/pack put behind an image counts as a product.
TEST(Payload, OnlyWhatLiesBehindTheImageIsAProductAndADamagedOneIsNoPlainEngine) {
    const std::string packages = tarvo::test::BinaryDirectory() + "launcher-packages\\";
    const struct {
        std::string file;
        bool packed;
        bool found;
    } cases[] = {
        {tarvo::test::BinaryDirectory() + "tests_launcher.exe", false, false},  // with its symbol table
        {packages + "signed-engine.exe", false, false},
        {packages + "demo.exe", true, true},
        {packages + "signed.exe", true, true},
        {packages + "truncated.exe", true, false},
        {packages + "signed-truncated.exe", true, false},
    };
    for (const auto& c : cases) {
        const TFileHandle file(
            CreateFileA(c.file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(file.valid()) << c.file;
        const TPayloadSearch search = FindPayload(file.get());
        EXPECT_EQ(search.packed, c.packed) << c.file;
        EXPECT_EQ(search.place.has_value(), c.found) << c.file << ": " << FromWide(search.problem);
        if (search.place) {
            EXPECT_GT(search.place->size, 0u);
        }
    }
}

// The folder's access list, as the system reads it back.
// (Whether it is protected from inheritance Wine does not report back; the
// entries show that nothing of the temporary folder's list came along.)
struct TFolderAccess {
    int entries = 0;
    bool othersMayWrite = false;  // anyone but the system, administrators and the user
};

bool IsSid(PSID sid, WELL_KNOWN_SID_TYPE type) {
    unsigned char known[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof known;
    return CreateWellKnownSid(type, nullptr, known, &size) && EqualSid(sid, known);
}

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
    for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (!GetAce(dacl, i, &ace)) continue;
        ++access.entries;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        const PSID sid = const_cast<DWORD*>(&allowed->SidStart);
        const bool writes = allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE && (allowed->Mask & FILE_WRITE_DATA);
        const bool trusted =
            EqualSid(sid, userSid) || IsSid(sid, WinLocalSystemSid) || IsSid(sid, WinBuiltinAdministratorsSid);
        access.othersMayWrite = access.othersMayWrite || (writes && !trusted);
    }
    LocalFree(descriptor);
    return access;
}

TEST(PrivateFolder, IsNewUnderTheTemporaryFolderOnlyTrustedOnesMayWriteAndGoesWithItsContent) {
    const std::string temporary = GetTempFolder();
    std::string path;
    {
        const TPrivateTempFolder folder(kUnpackingFolderPrefix);
        path = folder.Path();
        EXPECT_TRUE(tarvo::StartsWith(path, temporary + kUnpackingFolderPrefix)) << path;
        EXPECT_EQ(path.size(), temporary.size() + strlen(kUnpackingFolderPrefix) + 16);
        const TPrivateTempFolder second(kUnpackingFolderPrefix);
        EXPECT_NE(second.Path(), path);

        const TFolderAccess access = ReadAccess(ToWide(path));
        EXPECT_GE(access.entries, 2);
        EXPECT_FALSE(access.othersMayWrite);

        ASSERT_TRUE(CreateDirectoryA((path + "\\sub").c_str(), nullptr));
        const std::string readOnly = path + "\\sub\\kept.txt";
        TFileHandle(
            CreateFileA(readOnly.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_READONLY, nullptr));
        ASSERT_NE(GetFileAttributesA(readOnly.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << "the folder stayed";
}

}  // namespace
}  // namespace tarvo::launcher
