#include <windows.h>

#include <gtest/gtest.h>

#include "base/FileBytes.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/SharedUseCounts.h"
#include "base/TarvoErrors.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// A file in a scratch directory whose shared-use value is removed afterwards.
class SharedDlls : public testing::Test {
protected:
    // Some tests end with the value already removed. The call then just returns an error code,
    // which is of no interest here.
    void TearDown() override { RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, test::kSharedDllsKey, file.c_str()); }
    test::TScratchDirectory scratch;
    // Must stay below scratch: members are initialized in the order of their declaration, and this
    // initializer writes into that directory.
    std::string file = scratch.Write("shared.dll", "library");
};

TEST_F(SharedDlls, CountsUpAndDownUntilTheLastUserIsGone) {
    AddSharedDllReference(file);
    // The first reference creates the value.
    EXPECT_EQ(test::SharedDllCount(file), 1u);
    AddSharedDllReference(file);
    EXPECT_EQ(test::SharedDllCount(file), 2u);
    ReleaseSharedDll(file);
    EXPECT_EQ(test::SharedDllCount(file), 1u);
    EXPECT_TRUE(FileExists(file));
    ReleaseSharedDll(file);
    EXPECT_EQ(test::SharedDllCount(file), std::nullopt);
    EXPECT_FALSE(FileExists(file));
}

TEST_F(SharedDlls, ReleaseWithoutCountDeletesTheFile) {
    // A file that was never counted is treated as having had one user, so a single release deletes
    // it.
    ReleaseSharedDll(file);
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(test::SharedDllCount(file), std::nullopt);
    // A file that is gone already leaves nothing to do.
    EXPECT_NO_THROW(ReleaseSharedDll(file));
}

TEST_F(SharedDlls, CountOfZeroMeansTheLastUserIsGone) {
    // Taking one from an unsigned 0 would give 4294967295 and keep the file for good, so a stored
    // 0 must end like a count of 1.
    const DWORD zero = 0;
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, test::kSharedDllsKey, file.c_str(), REG_DWORD, &zero, sizeof zero);
    ReleaseSharedDll(file);
    EXPECT_EQ(test::SharedDllCount(file), std::nullopt);
    EXPECT_FALSE(FileExists(file));
}

// A 32-bit engine on 64-bit Windows counts a system file under SysWOW64, an
// earlier build counted it under system32: one file, and each count is a user.
TEST(SharedDllsInTheSystemFolder, BothNamesOfAFileCountItsUsers) {
    if (!RunsUnderWow64()) GTEST_SKIP() << "the system folder has one name here";
    const std::string lying = JoinPath(GetSystemFolder(), "tarvo-two-names.dll");
    const std::string earlier = OtherSystemFolderSpelling(lying);
    ASSERT_FALSE(earlier.empty());
    ASSERT_TRUE(WriteFileBytes(lying, "library"));
    AddSharedDllReference(lying);
    const DWORD one = 1;
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, test::kSharedDllsKey, earlier.c_str(), REG_DWORD, &one, sizeof one);

    // Counted again by this build: under the name it was counted by first.
    AddSharedDllReference(earlier);
    EXPECT_EQ(test::SharedDllCount(earlier), 2u);
    EXPECT_EQ(SharedUseCount(earlier), 2);
    ReleaseSharedDll(earlier);
    ReleaseSharedDll(lying);
    EXPECT_EQ(test::SharedDllCount(lying), std::nullopt);
    EXPECT_TRUE(FileExists(lying)) << "the earlier build's product still uses it";
    ReleaseSharedDll(earlier);
    EXPECT_EQ(test::SharedDllCount(earlier), std::nullopt);
    EXPECT_FALSE(FileExists(lying));
    DeleteFileA(lying.c_str());
}

TEST_F(SharedDlls, CountOfAnotherTypeIsAnError) {
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, test::kSharedDllsKey, file.c_str(), REG_SZ, "2", 2);
    EXPECT_THROW(AddSharedDllReference(file), ETarvoError);
    EXPECT_THROW(ReleaseSharedDll(file), ETarvoError);
    // With an unreadable count nobody knows who still uses the file, so the failed release must
    // leave it in place.
    EXPECT_TRUE(FileExists(file));
}

}  // namespace
}  // namespace tarvo
