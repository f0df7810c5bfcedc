// Binding the stand-in Palm Desktop: where each library comes from, the optional
// feature sets, and every failure with its closing box.
#include <gtest/gtest.h>

#include <algorithm>

#include "PalmSetup.h"
#include "run/CommandLineSwitches.h"
#include "run/EntryPoint.h"
#include "engine/TarvoTypes.h"
#include "base/FileBytes.h"
#include "base/TextUtils.h"
#include "palm/LibraryBinding.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

using standin::TLibraryPlace;
using standin::TStandInSetup;

const char* const kHint = ".  Installation archive may be incomplete or corrupted.";
const char* const kPalmDesktopMissing =
    "This product needs Palm Desktop with HotSync Manager. Install Palm Desktop first, then start this setup again.";
// Keeps its trailing backslash, since file names are appended to it directly and the bound
// HotSyncDirectory is compared with it as it stands.
const std::string kHotSync = "C:\\Program Files\\Palm\\";

// For a null module Windows gives the path of the running program, so a library that was not bound
// fails the path comparison instead of yielding an empty text.
std::string ModulePath(HMODULE module) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(module, path, MAX_PATH);
    return path;
}

class Binding : public testing::Test {
protected:
    void TearDown() override {
        installer_.reset();
        standin::RemoveStandIn();
    }
    TStandInSetup TwoUsers() {
        TStandInSetup setup;
        setup.Users = {{"Alice", 0, "", {{"Card A"}}}, {"Bob", 0, "", {}}};
        return setup;
    }
    TPalmInstaller& Engine() {
        installer_ = std::make_unique<TPalmInstaller>(ui_);
        return *installer_;
    }
    void AddFile(const std::string& destination, bool notifier = false) {
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = "f.prc";
        file->destination = destination;
        file->registerAsNotifier = notifier;
        installer_->Settings.InstallerFiles.push_back(std::move(file));
    }
    // Binds and expects the run to end with exactly one box.
    void ExpectRunEnds(const std::string& text, const std::string& caption) {
        EXPECT_TRUE(EndsTheRun(ui_, [&] { installer_->InitializeLibraries(); }));
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.boxes[0].text, text);
        EXPECT_EQ(ui_.boxes[0].caption, caption);
        EXPECT_EQ(ui_.boxes[0].flags, static_cast<unsigned>(MB_OK | MB_ICONERROR));
    }

    // Declared before the installer that works with it, so it is destroyed after it.
    TScriptedUserInterface ui_;
    std::unique_ptr<TPalmInstaller> installer_;
};

TEST_F(Binding, AFullPalmDesktopBindsEverythingAndListsItsUsers) {
    standin::InstallStandIn(TwoUsers());
    auto& engine = Engine();
    engine.InitializeLibraries();
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_EQ(engine.Palm.HotSyncDirectory, kHotSync);
    EXPECT_TRUE(engine.Palm.UserDataAvailable);
    EXPECT_TRUE(engine.Palm.CardsAvailable);
    EXPECT_TRUE(engine.Palm.NotifiersAvailable);
    ASSERT_EQ(engine.Users.HotSyncUsers.size(), 2u);
    EXPECT_EQ(engine.Users.HotSyncUsers[0].UserIndex, 0);
    EXPECT_EQ(engine.Users.HotSyncUsers[0].UserName, "Alice");
    EXPECT_EQ(engine.Users.HotSyncUsers[1].UserName, "Bob");
    // The Conduit Manager of the HotSync directory wins over the one the search found.
    EXPECT_TRUE(SameText(ModulePath(engine.Palm.ConduitManager.get()), kHotSync + "CondMgr.dll"));
    // The install aide needs a library of its own beside it: loaded from its directory.
    EXPECT_TRUE(SameText(ModulePath(engine.Palm.InstallAide.get()), kHotSync + "InstAide.dll"));

    const auto calls = standin::ReadJournalCalls();
    ASSERT_GE(calls.size(), 2u);
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test. The size assertion above keeps the index valid.
    EXPECT_EQ(calls[0].rfind("CmGetHotSyncExecPath", 0), 0u) << calls[0];
    // The opening parenthesis belongs to the prefix, so functions whose names merely begin the
    // same are not counted. Two users give four calls.
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("PltGetUser(", 0) == 0; }),
        4);
}

TEST_F(Binding, OptionalFeatureSetsFollowWhatPalmDesktopOffers) {
    struct {
        const char* name;
        TLibraryPlace userData;
        const char* variant;
        bool userDataAvailable;
        bool cardsAvailable;
    } cases[] = {
        {"no UserData.dll at all", TLibraryPlace::Nowhere, "", false, false},
        {"UserData.dll only on the search path", TLibraryPlace::SystemDirectory, "", true, false},
        {"user data without card functions", TLibraryPlace::HotSyncDirectory, "no-cards", true, false},
    };
    // The product is a plain handheld file, so a missing feature set must clear its flag without a
    // box, and both users must still be listed. With UserData.dll in the system directory, for
    // example, user data is available but cards are not, although the variant is the ordinary one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto setup = TwoUsers();
        setup.UserData = c.userData;
        setup.Variant = c.variant;
        standin::InstallStandIn(setup);
        auto& engine = Engine();
        AddFile("$PALM_DEVICE");
        engine.InitializeLibraries();
        EXPECT_TRUE(ui_.boxes.empty());
        EXPECT_EQ(engine.Palm.UserDataAvailable, c.userDataAvailable);
        EXPECT_EQ(engine.Palm.CardsAvailable, c.cardsAvailable);
        EXPECT_EQ(engine.Users.HotSyncUsers.size(), 2u);
        installer_.reset();
    }
}

TEST_F(Binding, FailuresEndTheRunWithTheirBox) {
    struct {
        const char* name;
        std::function<void(TStandInSetup&)> prepare;
        std::function<void()> afterSetup;
        const char* destination;
        bool notifier;
        std::string text;
        const char* caption;
    } cases[] = {
        // The engine finds HotSync Manager only through a Conduit Manager on the search path.
        {"no Conduit Manager on the search path", [](TStandInSetup& s) { s.CondMgrInSystemDirectory = false; }, [] {},
         "x", false, kPalmDesktopMissing, "Unable to install software"},
        {"a Conduit Manager that will not load", [](TStandInSetup&) {},
         [] { ASSERT_TRUE(WriteFileBytes(JoinPath(GetSystemFolder(), "CondMgr.dll"), "not a library")); }, "x", false,
         std::string("Problem calling intial library") + kHint, "Tarvo Error"},
        {"HotSync directory gone", [](TStandInSetup&) {},
         [] {
             RegSetKeyValueA(HKEY_CURRENT_USER, standin::kStateKey, standin::kHotSyncPathValue, REG_SZ,
                             "C:\\NoSuchPalm", 13);
         },
         "x", false, "Unable to locate HotSync installation directory.  Check your Palm software installation.",
         "Unable to install software"},
        {"install aide missing", [](TStandInSetup&) {}, [] { DeleteFileA((kHotSync + "InstAide.dll").c_str()); }, "x",
         false, "Problem calling install aide library from " + kHotSync + "InstAide.dll" + kHint, "Tarvo Error"},
        {"notifier without NmRegister", [](TStandInSetup& s) { s.Variant = "no-notifiers"; }, [] {}, "x", true,
         std::string("Unable to register notifiers with this version of the Palm Desktop.  Please upgrade your Palm "
                     "Desktop before installing this product.") +
             kHint,
         "Tarvo Error"},
        {"user directories without UserData.dll", [](TStandInSetup& s) { s.UserData = TLibraryPlace::Nowhere; }, [] {},
         "$PALMUSERDIR\\Vendor", false,
         std::string("Unable to load UserData.dll functions\ninstallation requires Palm Desktop 3.1 or higher") + kHint,
         "Tarvo Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.boxes.clear();
        auto setup = TwoUsers();
        c.prepare(setup);
        standin::InstallStandIn(setup);
        c.afterSetup();
        Engine();
        AddFile(c.destination, c.notifier);
        ExpectRunEnds(c.text, c.caption);
        installer_.reset();
    }
}

// The counterpart of the failing notifier case: the same variant, but no file asks to be
// registered, so binding succeeds and just reports the feature as absent.
TEST_F(Binding, ANotifierFreeProductInstallsWithoutNmRegister) {
    auto setup = TwoUsers();
    setup.Variant = "no-notifiers";
    standin::InstallStandIn(setup);
    auto& engine = Engine();
    AddFile("$PALM_DEVICE");
    engine.InitializeLibraries();
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_FALSE(engine.Palm.NotifiersAvailable);
}

TEST_F(Binding, AConduitManagerBesideTheEngineIsNeverLoaded) {
    auto setup = TwoUsers();
    // Without the copy in the system directory, a handle could come from the planted file, which
    // the usual Windows search would find beside the program.
    setup.CondMgrInSystemDirectory = false;
    standin::InstallStandIn(setup);
    const std::string planted = BinaryDirectory() + "CondMgr.dll";
    ASSERT_TRUE(CopyFileA((kHotSync + "CondMgr.dll").c_str(), planted.c_str(), FALSE));
    // Even with the engine's own directory on the PATH.
    char oldPath[32767] = {};
    GetEnvironmentVariableA("PATH", oldPath, sizeof oldPath);
    // The directory goes to the front of PATH, so a search that used PATH would meet the planted
    // file first.
    SetEnvironmentVariableA("PATH", (ExcludeTrailingPathDelimiter(BinaryDirectory()) + ";" + oldPath).c_str());
    EXPECT_EQ(LoadPalmLibraryByName("CondMgr.dll"), nullptr);
    // The environment belongs to the whole process, so later tests would otherwise search this
    // directory too. The check above is an EXPECT, so a failure there still reaches this and the
    // deletion.
    SetEnvironmentVariableA("PATH", oldPath);
    DeleteFileA(planted.c_str());
}

TEST_F(Binding, TheLoaderLooksUpTheHotSyncDirectoryTheSameWay) {
    standin::InstallStandIn(TwoUsers());
    TPalmBinding palm;
    EXPECT_EQ(LookUpHotSyncDirectory(palm), kHotSync);
    // The lookup leaves the Conduit Manager it used in the binding it was given, besides returning
    // the directory.
    EXPECT_TRUE(palm.ConduitManager.valid());
}

TEST_F(Binding, TheEntryPointBindsOnlyWhenTheSettingsNeedPalmDesktop) {
    standin::InstallStandIn(TwoUsers());
    TScratchDirectory product;
    const std::string file = product.Write("readme.txt", "text");
    struct {
        const char* name;
        std::string destination;
        bool binds;
    } cases[] = {
        {"desktop file", "C:\\Vendor", false},
        {"handheld file", "$Palm_Device", true},
        {"HotSync path", "$HOTSYNCDIR\\Docs", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standin::ClearJournal();
        product.Write("settings.xml", "<s><productName>P</productName><installationFile><fileName>" + file +
                                          "</fileName><destination>" + c.destination +
                                          "</destination></installationFile></s>");
        TScriptedUserInterface ui;
        try {
            TScriptedWizardHost wizard;
            RunTarvo(ui, wizard, ParseCommandLine({}), product.path() + "Tarvo.exe");
        } catch (const std::exception&) {
            // the later stages are not what this test looks at
        }
        EXPECT_EQ(!standin::ReadJournalCalls().empty(), c.binds);
    }
}

}  // namespace
}  // namespace tarvo::test
