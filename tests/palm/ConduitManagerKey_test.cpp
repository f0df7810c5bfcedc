/*
 * Checks how FindConduitKey picks a conduit's entry from a small registry tree built for each test
 * under HKEY_CURRENT_USER. SetUp writes true entries next to decoys, the tests search them by file
 * name or class name for the native, Java and COM kinds, and TearDown deletes the whole tree. A
 * hit is answered as the full key path with a leading backslash, a miss as an empty string, and a
 * missing base key as an exception.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "base/WinHandles.h"
#include "palm/ConduitManagerKey.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// A made-up Conduit Manager key with its entries, removed afterwards.
class ConduitKey : public testing::Test {
protected:
    static constexpr const char* kBase = "Software\\TarvoTest\\Conduits";

    void SetUp() override {
        Entry("Conduits", {{"conduit", "game.dll"}});
        Entry("App1", {{"conduit", "game.dll"}});
        Entry("Application1", {{"conduit", "other.dll"}, {"COMClient", "C:\\Palm\\client.exe"}});
        // Differs from the searched "game.dll" in case and carries a directory, so it matches just
        // when file names are compared without case.
        Entry("Application12", {{"conduit", "C:\\Palm\\GAME.DLL"}});
        Entry("APPLICATION3", {{"ClassName", "com.vendor.SyncConduit"}, {"conduit", "jsync13.dll"}});
        Entry("Application4", {{"conduit", "comconduit.dll"}, {"COMClient", "C:\\Vendor\\Bridge.EXE"}});
        Entry("Application5", {});
    }
    void TearDown() override { test::DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\TarvoTest"); }

    static void Entry(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> values) {
        TRegistryKey key;
        // RegCreateKeyExA also creates missing parent keys, so kBase itself needs no step of its
        // own.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (std::string(kBase) + "\\" + name).c_str(), 0, nullptr, 0,
                                  KEY_WRITE, nullptr, key.receive(), nullptr),
                  ERROR_SUCCESS);
        for (const auto& [valueName, value] : values)
            RegSetValueExA(key.get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                           static_cast<DWORD>(strlen(value) + 1));
    }
};

TEST_F(ConduitKey, FindsTheApplicationEntryHoldingTheConduit) {
    const std::string expected = "\\Software\\TarvoTest\\Conduits\\Application12";
    // Conduits and App1 hold the same name but are no Conduit Manager entries.
    EXPECT_EQ(FindConduitKey(kBase, "game.dll", kNativeConduit), expected);
    // Backslashes around the base key and a directory before the conduit name make no difference
    // to the answer.
    EXPECT_EQ(FindConduitKey("\\Software\\TarvoTest\\Conduits\\", "D:\\Install\\Game.Dll", kNativeConduit), expected);
}

TEST_F(ConduitKey, KindChoosesTheValuesCompared) {
    const std::string base = "\\Software\\TarvoTest\\Conduits\\";
    EXPECT_EQ(FindConduitKey(kBase, "com.vendor.SyncConduit", kJavaConduit), base + "APPLICATION3");
    // A native search also reaches ClassName, here in another case; line by line below, the Java
    // and COM kinds stay with their own value.
    EXPECT_EQ(FindConduitKey(kBase, "com.vendor.syncconduit", kNativeConduit), base + "APPLICATION3");
    // APPLICATION3 does hold jsync13.dll, but in its conduit value, which a Java search leaves
    // out.
    EXPECT_EQ(FindConduitKey(kBase, "jsync13.dll", kJavaConduit), "");
    // The directories on both sides are dropped, so "$SYSDIR\bridge.exe" meets
    // "C:\Vendor\Bridge.EXE" as bridge.exe.
    EXPECT_EQ(FindConduitKey(kBase, "$SYSDIR\\bridge.exe", kComConduit), base + "Application4");
    EXPECT_EQ(FindConduitKey(kBase, "bridge.exe", kNativeConduit), base + "Application4");
    EXPECT_EQ(FindConduitKey(kBase, "comconduit.dll", kComConduit), "");
}

TEST_F(ConduitKey, NothingFoundLeavesTheResultEmpty) {
    EXPECT_EQ(FindConduitKey(kBase, "unknown.dll", kNativeConduit), "");
    // An entry without values is no match for a conduit without a name.
    EXPECT_EQ(FindConduitKey(kBase, "", kNativeConduit), "");
    EXPECT_EQ(FindConduitKey(kBase, "", kJavaConduit), "");
}

TEST_F(ConduitKey, MissingBaseKeyIsAnError) {
    try {
        FindConduitKey("Software\\TarvoTest\\NoSuchKey", "game.dll", kNativeConduit);
        FAIL() << "no error";
    } catch (const EConduitRegistryError& error) {
        EXPECT_EQ(error.Message(), "Problem Finding Registry Key");
    }
    // The search must not create the key it failed to open.
    EXPECT_FALSE(test::RegistryKeyExists(HKEY_CURRENT_USER, "Software\\TarvoTest\\NoSuchKey"));
}

}  // namespace
}  // namespace tarvo
