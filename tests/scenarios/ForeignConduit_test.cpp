// A conduit whose creator ID another program's conduit holds already: the
// installation is refused before that entry is touched, so the other program
// keeps its conduit; the product's own entry from an earlier installation of
// it is written over as before.
#include <windows.h>

#include <gtest/gtest.h>

#include "MachineSnapshot.h"
#include "PalmSetup.h"
#include "StandInState.h"
#include "ScenarioSupport.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "palm/PalmDesktopApi.h"

namespace tarvo::test {
namespace {

const std::string kTarget = "C:\\Tarvo Conduits";
constexpr char kProduct[] = "Conduit Product";
constexpr char kCreator[] = "TcFr";

// As the other program's installer enters its conduit, through the Conduit Manager.
void EnterForeignConduit() {
    const TLibraryHandle library(LoadLibraryA(JoinPath(standin::StandInHotSyncDirectory(), "CondMgr.dll").c_str()));
    ASSERT_TRUE(library);
    const auto install = GetEntryPoint<palm::TCmInstallCreator>(library.get(), "CmInstallCreator");
    const auto name = GetEntryPoint<palm::TCmSetCreatorName>(library.get(), "CmSetCreatorName");
    ASSERT_TRUE(install && name);
    ASSERT_EQ(install(kCreator, palm::kConduitTypeApplication), 0);
    ASSERT_EQ(name(kCreator, "C:\\Other Vendor\\theirs.dll"), 0);
}

class ForeignConduit : public testing::Test {
protected:
    void SetUp() override {
        standin::TStandInSetup palm;
        palm.Users = {{"Alice"}};
        standin::InstallStandIn(palm);
        product_.Write("conduit.dll", "the product's conduit");
        product_.Settings(std::string("<productName>") + kProduct +
                          "</productName><silentMode>true</silentMode>"
                          "<installationFile><fileName>conduit.dll</fileName><destination>" +
                          kTarget + "</destination><conduit><fileName>conduit.dll</fileName><creatorID>" + kCreator +
                          "</creatorID><priority>2</priority></conduit></installationFile>");
    }
    void TearDown() override {
        standin::RemoveStandIn();
        RemoveTree(kTarget);
    }

    TProductFolder product_;
    TMachineKept machine_{{kProduct}};
};

TEST_F(ForeignConduit, AnotherProgramsCreatorIsRefusedAndItsOwnIsWrittenOver) {
    struct {
        const char* name;
        bool foreign;  // else the product's own earlier installation entered it
    } const cases[] = {{"another program's", true}, {"the product's own", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // HotSync's own status values change with its restart, whatever the product does.
        const TSnapshotPlaces places{{kTarget},
                                     {},
                                     {{HKEY_CURRENT_USER, standin::kConduitManagerKey},
                                      {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
                                      {HKEY_LOCAL_MACHINE, kSharedDllsKey}}};
        if (c.foreign) EnterForeignConduit();
        const TMachineSnapshot before = TakeMachineSnapshot(places);

        const TRun install = Install(product_);
        if (!c.foreign) {
            ASSERT_TRUE(Install(product_).boxes.empty());
            EXPECT_EQ(standin::ReadStringValue(standin::ConduitEntryKey(kCreator), "conduit"),
                      kTarget + "\\conduit.dll");
        }
        const std::string removal = StoredUninstallCommand(kProduct);
        if (!removal.empty()) {
            TProgramUnderTest run(removal);
            // The removal asks, and for a conduit advises HotSync's restart.
            while (const auto box = run.WaitForBox(15000)) run.Press(AnswerOf(*box));
            EXPECT_EQ(run.WaitForExit(), 0);
        }

        if (c.foreign) {
            ASSERT_EQ(install.boxes.size(), 1u) << install.Texts();
            EXPECT_NE(
                install.boxes[0].text.find(std::string("the creator ID ") + kCreator + " is another program's conduit"),
                std::string::npos)
                << install.boxes[0].text;
            EXPECT_EQ(standin::ReadStringValue(standin::ConduitEntryKey(kCreator), "conduit"),
                      "C:\\Other Vendor\\theirs.dll");
        } else {
            EXPECT_TRUE(install.boxes.empty()) << install.Texts();
        }
        ExpectMachineAsBefore(before, places);
        TearDown();
    }
}

}  // namespace
}  // namespace tarvo::test
