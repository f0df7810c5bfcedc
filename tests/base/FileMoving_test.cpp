// Moving a file of the run's own into place: what lands, the access list it
// takes there, and when it is copied instead.
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include "base/FileMoving.h"
#include "base/WinHandles.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

std::string AccessListText(const std::string& path) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoA(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                              nullptr, &descriptor) != ERROR_SUCCESS)
        return "(unreadable)";
    LPSTR text = nullptr;
    std::string list = "(unreadable)";
    if (ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                             &text, nullptr)) {
        list = text;
        LocalFree(text);
    }
    LocalFree(descriptor);
    return list;
}

// A file with the access list of a private unpacking folder of its own, as a
// folder's files get it on Windows.
void WritePrivateFile(const std::string& path, const std::string& content) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;FA;;;SY)(A;;FA;;;BA)", SDDL_REVISION_1,
                                                                     &descriptor, nullptr));
    SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
    TFileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, &security, CREATE_NEW, 0, nullptr));
    LocalFree(descriptor);
    ASSERT_TRUE(file.valid()) << path;
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(FileMoving, MovedFilesTakeTheAccessListOfTheirNewFolder) {
    test::TScratchDirectory unpacked, installed;
    const std::string madeThere = installed.Write("made there.txt", "");
    TMovedFileAccess access;
    // The second file in the folder takes the list the first one was given.
    for (const std::string name : {"first.dat", "second.dat"}) {
        SCOPED_TRACE(name);
        WritePrivateFile(unpacked.path() + name, "bytes of " + name);
        ASSERT_NE(AccessListText(unpacked.path() + name), AccessListText(madeThere));
        EXPECT_TRUE(MoveNewInstallFile(unpacked.path() + name, installed.path() + name, access));
        EXPECT_FALSE(Exists(unpacked.path() + name));
        EXPECT_EQ(test::ReadFile(installed.path() + name), "bytes of " + name);
        EXPECT_EQ(AccessListText(installed.path() + name), AccessListText(madeThere));
    }
}

// Each case twice: as the first file moved into its folder, and once the
// folder's access list is known.
class FileMovingTwice : public testing::Test {
protected:
    // Moves a file of its own into the folder, so that its list is known.
    void MakeListKnown(const std::string& name) {
        unpacked_.Write("known " + name, "");
        ASSERT_TRUE(
            MoveNewInstallFile(unpacked_.path() + "known " + name, installed_.path() + "known " + name, access_));
    }

    test::TScratchDirectory unpacked_, installed_;
    TMovedFileAccess access_;
};

TEST_F(FileMovingTwice, ATargetThatIsThereIsLeftAsItIsAndSoIsTheSource) {
    for (const std::string name : {"tides.txt", "more tides.txt"}) {
        SCOPED_TRACE(name);
        const std::string source = unpacked_.Write(name, "new");
        const std::string target = installed_.Write(name, "the user's");
        EXPECT_FALSE(MoveNewInstallFile(source, target, access_));
        EXPECT_EQ(test::ReadFile(source), "new");
        EXPECT_EQ(test::ReadFile(target), "the user's");
        MakeListKnown(name);
    }
}

// A source the system will not move (here one held open without leave to
// delete it; on Windows also one on another volume) is copied, and stays.
TEST_F(FileMovingTwice, ASourceThatCannotBeMovedIsCopied) {
    for (const std::string name : {"tides.txt", "more tides.txt"}) {
        SCOPED_TRACE(name);
        const std::string source = unpacked_.Write(name, "tides");
        const std::string target = installed_.path() + name;
        {
            const TFileHandle held(
                CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
            ASSERT_TRUE(held.valid());
            EXPECT_TRUE(MoveNewInstallFile(source, target, access_));
        }
        EXPECT_EQ(test::ReadFile(source), "tides");
        EXPECT_EQ(test::ReadFile(target), "tides");
        MakeListKnown(name);
    }
}

}  // namespace
}  // namespace tarvo
