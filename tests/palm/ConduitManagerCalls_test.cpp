// The Conduit Manager's optional calls through the binding: what each asks the
// stand-in, and that a library without them is passed over.
#include <windows.h>

#include <gtest/gtest.h>

#include "PalmSetup.h"
#include "base/WinHandles.h"
#include "palm/ConduitManagerCalls.h"
#include "palm/PalmDesktopApi.h"

namespace tarvo::test {
namespace {

using namespace tarvo::standin;
using Lines = std::vector<std::string>;

constexpr char kNotifier[] = R"(C:\Program Files\Palm\notify.dll)";
constexpr char kUnknown[] = R"(C:\Program Files\Palm\other.dll)";

class ConduitManagerCalls : public testing::Test {
protected:
    void SetUp() override {
        InstallStandIn({});
        // LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR needs a full path, which is why the directory is put in
        // front of the name; dependencies are then looked for beside the DLL and in the system
        // directory.
        conduitManager_.reset(LoadLibraryExA((StandInHotSyncDirectory() + "CondMgr.dll").c_str(), nullptr,
                                             LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
        ASSERT_TRUE(conduitManager_);
    }
    void TearDown() override {
        conduitManager_.reset();
        EXPECT_EQ(RemoveStandIn(), Lines{});
    }
    HMODULE conduitManager() const { return conduitManager_.get(); }

    TLibraryHandle conduitManager_;
};

TEST_F(ConduitManagerCalls, NotifiersAreFoundAndOnlyAFoundOneIsUnregistered) {
    ASSERT_EQ(GetEntryPoint<palm::TNmRegister>(conduitManager(), "NmRegister")(kNotifier), 0);
    EXPECT_TRUE(NotifierEntered(conduitManager(), kNotifier));
    EXPECT_FALSE(NotifierEntered(conduitManager(), kUnknown));
    // Drops the lines of the registration and the two lookups, so the comparison below sees just
    // the calls that follow.
    ClearJournal();

    // The unknown path goes first, while notify.dll is still registered: the lookup then fails
    // because the path is unknown, not because the list is empty.
    UnregisterFoundNotifier(conduitManager(), kUnknown);
    UnregisterFoundNotifier(conduitManager(), kNotifier);
    EXPECT_EQ(RegisteredNotifiers(), Lines{});
    EXPECT_EQ(ReadJournalCalls(), (Lines{
                                      R"(NmFind("C:\Program Files\Palm\other.dll"))",
                                      R"(NmFind("C:\Program Files\Palm\notify.dll"))",
                                      R"(NmUnregister("C:\Program Files\Palm\notify.dll"))",
                                  }));
    // Asked without looking first, as a rollback does.
    ClearJournal();
    UnregisterNotifierEntry(conduitManager(), kNotifier);
    EXPECT_EQ(ReadJournalCalls(), Lines{R"(NmUnregister("C:\Program Files\Palm\notify.dll"))"});
}

TEST_F(ConduitManagerCalls, ACreatorIsRemovedByItsId) {
    ASSERT_EQ(GetEntryPoint<palm::TCmInstallCreator>(conduitManager(), "CmInstallCreator")("Tst1", 1), 0);
    ASSERT_FALSE(ConduitEntryKey("Tst1").empty());
    RemoveConduitEntry(conduitManager(), "Tst1");
    EXPECT_EQ(ConduitEntryKey("Tst1"), "");
}

// A Conduit Manager without these calls: nothing is asked and nothing fails.
TEST(ConduitManagerCallsMissing, ALibraryWithoutTheCallsIsPassedOver) {
    // kernel32.dll is loaded in any Windows process and exports none of these calls.
    // GetModuleHandleA adds no reference, so the handle must not be freed.
    const HMODULE without = GetModuleHandleA("kernel32.dll");
    ASSERT_NE(without, nullptr);
    EXPECT_FALSE(NotifierEntered(without, kNotifier));
    EXPECT_NO_THROW(UnregisterFoundNotifier(without, kNotifier));
    EXPECT_NO_THROW(UnregisterNotifierEntry(without, kNotifier));
    EXPECT_NO_THROW(RemoveConduitEntry(without, "Tst1"));
}

}  // namespace
}  // namespace tarvo::test
