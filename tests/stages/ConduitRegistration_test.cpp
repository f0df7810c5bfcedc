// Registering conduits with the stand-in Conduit Manager: calls, order,
// arguments, the values it ends up with, and every failure.
#include <gtest/gtest.h>

#include "PalmStageFixture.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"
#include "changes/Changes.h"

namespace tarvo::test {
namespace {

using Lines = std::vector<std::string>;
// No test in this group writes a file at this path. The registration is checked only by the text
// it sends and the values it leaves, so it has to work without the library being there.
const std::string kLibrary = "C:\\Tarvo Test\\App\\tst.dll";

// Fills in only what a plain conduit has, leaving the optional texts empty and both kind pointers
// null. Registering the result unchanged takes three calls: install, name and priority. Tests add
// one setting at a time and expect its call on top of these.
TConduitSettings Conduit(const std::string& creatorId) {
    TConduitSettings conduit;
    conduit.creatorID = creatorId;
    conduit.fileName = kLibrary;
    conduit.priority = 2;
    return conduit;
}

std::unique_ptr<TJavaConduitSettings> Java(const std::string& classPath, const std::string& className) {
    auto java = std::make_unique<TJavaConduitSettings>();
    java->ClassPath = classPath;
    java->ClassName = className;
    return java;
}

std::unique_ptr<TComConduitSettings> Com(const std::string& client) {
    auto com = std::make_unique<TComConduitSettings>();
    com->COMClient = client;
    return com;
}

// The entry's key is looked up again on each call, so a value read after a second registration
// comes from the entry as it is then.
std::string Value(const std::string& creatorId, const char* name) {
    return standin::ReadStringValue(standin::ConduitEntryKey(creatorId), name);
}

class ConduitRegistration : public PalmStage {
protected:
    void SetUp() override {
        standin::TStandInSetup setup;
        setup.Users = {{"Alice"}};
        standin::InstallStandIn(setup);
        // This is what $userinstalldir expands to: "$userinstalldir\lib\tst.jar" becomes "C:\Tarvo
        // Test\App\lib\tst.jar".
        Engine().Plan.InstallDirectory = "C:\\Tarvo Test\\App";
        // The tests expect journals that begin with CmInstallCreator, so no call made while
        // binding may still be in the journal when this returns.
        Bind();
    }
};

// The two names are easily confused: fileName goes out through CmSetCreatorName and is stored as
// "conduit", while name goes out last, through CmSetCreatorTitle, and is stored as "title".
// Install, name and priority come first, then the optional texts in a fixed order.
TEST_F(ConduitRegistration, NativeConduitSendsEveryGivenTextInOrder) {
    TConduitSettings conduit = Conduit("Tst1");
    conduit.file = "tst.dat";
    conduit.directory = "Tst";
    conduit.remote = "TstDB";
    conduit.user = "Alice";
    conduit.info = "Info text";
    conduit.name = "Tst Conduit";
    installer_->RegisterConduit(conduit);

    // The whole list is compared, so an additional, missing or swapped call fails the test as much
    // as a wrong argument does.
    EXPECT_EQ(standin::ReadJournalCalls(),
              (Lines{"CmInstallCreator(\"Tst1\", 1)", "CmSetCreatorName(\"Tst1\", \"" + kLibrary + "\")",
                     "CmSetCreatorPriority(\"Tst1\", 2)", "CmSetCreatorFile(\"Tst1\", \"tst.dat\")",
                     "CmSetCreatorDirectory(\"Tst1\", \"Tst\")", "CmSetCreatorRemote(\"Tst1\", \"TstDB\")",
                     "CmSetCreatorUser(\"Tst1\", \"Alice\")", "CmSetCreatorInfo(\"Tst1\", \"Info text\")",
                     "CmSetCreatorTitle(\"Tst1\", \"Tst Conduit\")"}));
    // Stops here when there is no entry, since the reads below would then fail for a reason that
    // says nothing about the values.
    ASSERT_FALSE(standin::ConduitEntryKey("Tst1").empty());
    EXPECT_EQ(Value("Tst1", "conduit"), kLibrary);
    EXPECT_EQ(standin::ReadDwordValue(standin::ConduitEntryKey("Tst1"), "priority"), 2u);
    EXPECT_EQ(Value("Tst1", "title"), "Tst Conduit");
    EXPECT_EQ(Value("Tst1", "remote"), "TstDB");
    EXPECT_EQ(LogLines(), Lines{"Beginning conduit setup API calls"});
}

// The library's own name is sent first and then replaced by the engine's, which is why
// CmSetCreatorName appears twice. Macros are expanded in the class path only, and in small letters
// as well as capitals. The class name goes out as written, even with a macro in it.
TEST_F(ConduitRegistration, JavaConduitRunsInTheJSyncEngineWithItsClassPathExpanded) {
    TConduitSettings conduit = Conduit("Jav1");
    conduit.priority = -3;  // a 16-bit priority is widened with its sign
    conduit.JavaSettings = Java("$userinstalldir\\lib\\tst.jar;$SYSDIR\\x.jar;$PROGFILESDIR\\y.jar", "com.$SYSDIR.Tst");
    installer_->RegisterConduit(conduit);

    // Of the three parts, the first two expand and $PROGFILESDIR stays as it is, because the class
    // path does not know that macro. The system folder is asked for, as it differs between
    // machines.
    const std::string classPath =
        "C:\\Tarvo Test\\App\\lib\\tst.jar;" + JoinPath(GetSystemFolder(), "x.jar") + ";$PROGFILESDIR\\y.jar";
    EXPECT_EQ(standin::ReadJournalCalls(),
              (Lines{"CmInstallCreator(\"Jav1\", 1)", "CmSetCreatorName(\"Jav1\", \"" + kLibrary + "\")",
                     "CmSetCreatorName(\"Jav1\", \"jsync13.dll\")",
                     "CmSetCreatorValueString(\"Jav1\", \"ClassPath13\", \"" + classPath + "\")",
                     "CmSetCreatorValueString(\"Jav1\", \"ClassName\", \"com.$SYSDIR.Tst\")",
                     "CmSetCreatorPriority(\"Jav1\", -3)"}));
    EXPECT_EQ(Value("Jav1", "conduit"), "jsync13.dll");
    EXPECT_EQ(Value("Jav1", "ClassPath13"), classPath);
    EXPECT_EQ(Value("Jav1", "ClassName"), "com.$SYSDIR.Tst");
}

TEST_F(ConduitRegistration, ComConduitRunsInTheComEngineWithItsClientExpanded) {
    TConduitSettings conduit = Conduit("Com1");
    conduit.COMSettings = Com("$HotSyncDir\\tstclient.exe");
    installer_->RegisterConduit(conduit);

    EXPECT_EQ(standin::ReadJournalCalls(),
              (Lines{"CmInstallCreator(\"Com1\", 1)", "CmSetCreatorName(\"Com1\", \"" + kLibrary + "\")",
                     "CmSetCreatorName(\"Com1\", \"comconduit.dll\")",
                     "CmSetCreatorValueString(\"Com1\", \"COMClient\", \"C:\\Program Files\\Palm\\tstclient.exe\")",
                     "CmSetCreatorPriority(\"Com1\", 2)"}));
    EXPECT_EQ(Value("Com1", "conduit"), "comconduit.dll");
    EXPECT_EQ(Value("Com1", "COMClient"), "C:\\Program Files\\Palm\\tstclient.exe");
}

// Java's three calls come before the two for COM, and both kinds write the same "conduit" value,
// so the later one decides the engine. The Java values are not taken out again and stay in the
// entry beside the COM client.
TEST_F(ConduitRegistration, ConduitOfBothKindsEndsInTheComEngine) {
    TConduitSettings conduit = Conduit("Bth1");
    conduit.JavaSettings = Java("tst.jar", "com.example.Tst");
    conduit.COMSettings = Com("Tst.Client");
    installer_->RegisterConduit(conduit);

    EXPECT_EQ(standin::ReadJournalCalls(),
              (Lines{"CmInstallCreator(\"Bth1\", 1)", "CmSetCreatorName(\"Bth1\", \"" + kLibrary + "\")",
                     "CmSetCreatorName(\"Bth1\", \"jsync13.dll\")",
                     "CmSetCreatorValueString(\"Bth1\", \"ClassPath13\", \"tst.jar\")",
                     "CmSetCreatorValueString(\"Bth1\", \"ClassName\", \"com.example.Tst\")",
                     "CmSetCreatorName(\"Bth1\", \"comconduit.dll\")",
                     "CmSetCreatorValueString(\"Bth1\", \"COMClient\", \"Tst.Client\")",
                     "CmSetCreatorPriority(\"Bth1\", 2)"}));
    EXPECT_EQ(Value("Bth1", "conduit"), "comconduit.dll");
    EXPECT_EQ(Value("Bth1", "ClassName"), "com.example.Tst");
    EXPECT_EQ(Value("Bth1", "COMClient"), "Tst.Client");
}

// The second CmInstallCreator answers -1005 because the creator exists. As this run entered it,
// the registration goes on and writes the new library, priority and title into the same entry.
TEST_F(ConduitRegistration, CreatorInstalledTwiceIsWrittenOverAndKeepsWhatIsNotGiven) {
    TConduitSettings first = Conduit("Tst1");
    first.info = "old info";
    first.name = "Old Title";
    installer_->RegisterConduit(first);

    standin::ClearJournal();
    TConduitSettings second = Conduit("Tst1");
    second.fileName = "C:\\Other\\tst2.dll";
    second.priority = 5;
    second.name = "New Title";
    installer_->RegisterConduit(second);

    // ReadJournal gives each call with its answer, unlike ReadJournalCalls. The answer matters
    // here, because -1005 must show up and still not stop the calls after it.
    EXPECT_EQ(standin::ReadJournal(),
              (Lines{"CmInstallCreator(\"Tst1\", 1) = -1005", "CmSetCreatorName(\"Tst1\", \"C:\\Other\\tst2.dll\") = 0",
                     "CmSetCreatorPriority(\"Tst1\", 5) = 0", "CmSetCreatorTitle(\"Tst1\", \"New Title\") = 0"}));
    EXPECT_EQ(Value("Tst1", "conduit"), "C:\\Other\\tst2.dll");
    EXPECT_EQ(standin::ReadDwordValue(standin::ConduitEntryKey("Tst1"), "priority"), 5u);
    EXPECT_EQ(Value("Tst1", "title"), "New Title");
    EXPECT_EQ(Value("Tst1", "info"), "old info");  // not sent again, so the older value stays
}

// Entered by another program's installer, not by this run nor by the
// product's earlier installation: written over, it would go with this
// product's removal.
TEST_F(ConduitRegistration, AnotherProgramsCreatorIsRefusedAndKeepsItsEntry) {
    // Calling the bound functions directly enters the creator without the installer taking part,
    // so it cannot count the entry as its own.
    const auto& f = installer_->Palm.Functions;
    ASSERT_EQ(f.CmInstallCreator("Tst1", palm::kConduitTypeApplication), 0);
    ASSERT_EQ(f.CmSetCreatorName("Tst1", "C:\\Other\\theirs.dll"), 0);
    ASSERT_EQ(f.CmSetCreatorPriority("Tst1", 2), 0);
    standin::ClearJournal();

    TConduitSettings ours = Conduit("Tst1");
    // Differs from the priority 2 already entered, so that the check at the end would notice a
    // write.
    ours.priority = 5;
    try {
        installer_->RegisterConduit(ours);
        ADD_FAILURE() << "registered over another program's conduit";
    } catch (const EConduitRegistryError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Problem Registering Conduit: the creator ID Tst1 is another program's conduit, which is left as it "
                  "is");
    }
    // The refusal comes straight after the install call, before any setter, which is what leaves
    // the other program's library and priority as they were.
    EXPECT_EQ(standin::ReadJournal(), Lines{"CmInstallCreator(\"Tst1\", 1) = -1005"});
    EXPECT_EQ(Value("Tst1", "conduit"), "C:\\Other\\theirs.dll");
    EXPECT_EQ(standin::ReadDwordValue(standin::ConduitEntryKey("Tst1"), "priority"), 2u);
}

// With a function set to fail, its first call is the one refused. For the "java" rows that is the
// library's own name and the class path, so the later calls of these two functions need the next
// test.
TEST_F(ConduitRegistration, EachRefusedCallStopsWithItsMessage) {
    struct {
        const char* function;
        const char* kind;  // "java", "com" or "" for native
        const char* message;
    } const cases[] = {
        {"CmInstallCreator", "", "Problem Registering Conduit"},
        {"CmSetCreatorName", "java", "Problem Setting Conduit Path"},
        {"CmSetCreatorValueString", "java", "Problem Setting Conduit ClassPath"},
        {"CmSetCreatorValueString", "com", "Problem Setting Conduit COMClient"},
        {"CmSetCreatorPriority", "", "Problem Setting Conduit Priority"},
        {"CmSetCreatorFile", "", "Problem Setting Conduit File"},
        {"CmSetCreatorDirectory", "", "Problem Setting Conduit Directory"},
        {"CmSetCreatorRemote", "", "Problem Setting Conduit Remote Database"},
        {"CmSetCreatorUser", "", "Problem Setting Conduit User"},
        {"CmSetCreatorInfo", "", "Problem Setting Conduit Info"},
        {"CmSetCreatorTitle", "", "Problem Setting Conduit Title"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        standin::SetFailingFunctions({c.function});
        standin::ClearJournal();
        // Each round takes a new creator, Fl1 to Fl11, because a refused registration leaves its
        // entry behind and a reused ID would meet that entry.
        TConduitSettings conduit = Conduit("Fl" + std::to_string(++n));
        // All optional texts are given, so that whichever setter is set to fail is really reached.
        conduit.file = "f";
        conduit.directory = "d";
        conduit.remote = "r";
        conduit.user = "u";
        conduit.info = "i";
        conduit.name = "n";
        if (std::string(c.kind) == "java") conduit.JavaSettings = Java("p", "c");
        if (std::string(c.kind) == "com") conduit.COMSettings = Com("c");
        try {
            installer_->RegisterConduit(conduit);
            ADD_FAILURE() << "no error";
        } catch (const EConduitRegistryError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // The refused call is the last one made; what went before stays entered.
        const Lines journal = standin::ReadJournal();
        ASSERT_FALSE(journal.empty());
        // The opening bracket makes the whole function name match, and position 0 makes the line
        // begin with it. The last line of the journal must therefore be the refused call itself.
        EXPECT_EQ(journal.back().rfind(std::string(c.function) + "(", 0), 0u) << journal.back();
        EXPECT_TRUE(journal.back().ends_with(") = -1001")) << journal.back();
    }
}

// Functions that the registration calls several times with different arguments:
// refused for one argument only, so that each of those calls shows its own message.
int32_t WINAPI RefuseJSyncEngine(const char*, const char* libraryName) {
    // Stands in place of the bound function and answers 0 to other names without passing them on,
    // so these calls reach neither the journal nor the entry.
    return std::string(libraryName) == "jsync13.dll" ? -1 : 0;
}
int32_t WINAPI RefuseComEngine(const char*, const char* libraryName) {
    return std::string(libraryName) == "comconduit.dll" ? -1 : 0;
}
// Answers 7 instead of a negative number, to show that a positive answer stops the registration
// too.
int32_t WINAPI RefuseClassName(const char*, const char* valueName, const char*) {
    return std::string(valueName) == "ClassName" ? 7 : 0;
}

TEST_F(ConduitRegistration, LaterCallsOfTheSameFunctionHaveTheirOwnMessages) {
    auto& f = installer_->Palm.Functions;
    // A copy, taken before the loop overwrites the table that f refers to. The cases take the real
    // functions from it.
    const auto bound = f;
    struct {
        palm::TCmSetCreatorName setName;
        palm::TCmSetCreatorValueString setValue;
        const char* message;
    } const cases[] = {
        {RefuseJSyncEngine, bound.CmSetCreatorValueString, "Problem Setting Conduit Path"},
        {RefuseComEngine, bound.CmSetCreatorValueString, "Problem Setting Conduit Path"},
        {bound.CmSetCreatorName, RefuseClassName, "Problem Setting Conduit ClassName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Both functions are set in each round, which also puts back the one that the round before
        // had replaced.
        f.CmSetCreatorName = c.setName;
        f.CmSetCreatorValueString = c.setValue;
        standin::ClearJournal();
        TConduitSettings conduit = Conduit("Tst1");
        // Both kinds are given, so that the registration passes through the Java calls and reaches
        // the COM engine's name.
        conduit.JavaSettings = Java("p", "c");
        conduit.COMSettings = Com("c");
        try {
            installer_->RegisterConduit(conduit);
            ADD_FAILURE() << "no error";
        } catch (const EConduitRegistryError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // Nothing after the refused call: the priority is never sent.
        for (const auto& call : standin::ReadJournalCalls())
            EXPECT_EQ(call.find("CmSetCreatorPriority"), std::string::npos) << call;
    }
}

// Entered as a change, a creator the registration made new goes with the
// rollback, also when a later call was refused; one that was there stays.
TEST_F(ConduitRegistration, ARollbackTakesBackOnlyACreatorItMadeNew) {
    // Registered outside MakeChange, so the rollback's journal holds nothing about this creator's
    // first entry.
    TConduitSettings first = Conduit("Tst1");
    installer_->RegisterConduit(first);
    // The priority comes after install and name, so both registrations below fail when their entry
    // already exists.
    standin::SetFailingFunctions({"CmSetCreatorPriority"});
    for (const char* creator : {"Tst1", "Tst2"}) {
        SCOPED_TRACE(creator);
        TConduitSettings conduit = Conduit(creator);
        // The callback hands madeNewIn on to the registration, which links the new entry to the
        // recorded change. Tst1 was there before and Tst2 was not, and the rollback has to tell
        // them apart although both calls throw.
        EXPECT_THROW(MakeChange(*installer_, changes::ConduitEntered(kLibrary, creator,
                                                                     [&](HMODULE& madeNewIn) {
                                                                         installer_->RegisterConduit(
                                                                             conduit, conduit.fileName, &madeNewIn);
                                                                     })),
                     EConduitRegistryError);
        // Without this, a missing Tst2 at the end could also mean that it was never entered.
        EXPECT_FALSE(standin::ConduitEntryKey(creator).empty());
    }
    // The failing function stays set until it is changed, so it is cleared before the rollback
    // makes its own calls.
    standin::SetFailingFunctions({});
    installer_->Journal.RollBack(installer_->Log);
    EXPECT_FALSE(standin::ConduitEntryKey("Tst1").empty());
    EXPECT_TRUE(standin::ConduitEntryKey("Tst2").empty());
}

TEST(ConduitRegistrationUnbound, BindsPalmDesktopFirstWhenNothingIsBound) {
    standin::TStandInSetup setup;
    setup.Users = {{"Alice"}};
    standin::InstallStandIn(setup);
    {
        TScriptedUserInterface ui;
        TPalmInstaller installer(ui);
        TConduitSettings conduit = Conduit("Tst1");
        installer.RegisterConduit(conduit);
        const Lines calls = standin::ReadJournalCalls();
        ASSERT_FALSE(calls.empty());
        // Binding comes before the first conduit call, and the same step reads the HotSync users,
        // which is why Alice is in the list below.
        EXPECT_EQ(calls.front(), "CmGetHotSyncExecPath(*, 260)");
        EXPECT_EQ(calls.back(), "CmSetCreatorPriority(\"Tst1\", 2)");
        ASSERT_EQ(installer.Users.HotSyncUsers.size(), 1u);
        EXPECT_EQ(Value("Tst1", "conduit"), kLibrary);

        // Once bound, a second registration binds nothing again.
        standin::ClearJournal();
        TConduitSettings other = Conduit("Tst2");
        installer.RegisterConduit(other);
        EXPECT_EQ(standin::ReadJournalCalls().front(), "CmInstallCreator(\"Tst2\", 1)");
        EXPECT_EQ(installer.Users.HotSyncUsers.size(), 1u);
        EXPECT_TRUE(ui.boxes.empty());
    }
    EXPECT_EQ(standin::RemoveStandIn(), Lines{});
}

TEST(ConduitRegistrationUnbound, WithoutPalmDesktopTheRunEndsSayingSo) {
    standin::RemoveStandIn();
    TScriptedUserInterface ui;
    TPalmInstaller installer(ui);
    TConduitSettings conduit = Conduit("Tst1");
    // The missing Palm Desktop ends the run with one message box and does not come out as a
    // registry error.
    EXPECT_TRUE(EndsTheRun(ui, [&] { installer.RegisterConduit(conduit); }));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "This product needs Palm Desktop with HotSync Manager. Install Palm Desktop first, then start this "
              "setup again.");
    EXPECT_EQ(ui.boxes[0].caption, "Unable to install software");
}

}  // namespace
}  // namespace tarvo::test
