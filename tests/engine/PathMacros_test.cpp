/*
 * Checks how ExpandPathMacros replaces names such as $WINDIR with folder paths under the macro
 * sets Load, RunStart and Desktop. All tests but the last take the folder values from a
 * TFakeMacroEnvironment; the last passes a TPalmInstaller in its place. Names match in any letter
 * case, a name outside the chosen set stays in the text, and a replaced macro brings one backslash
 * after its value, whether or not the value already ends in one. Replacement runs in ordered
 * steps, so a macro inside a folder value is expanded only if a later step looks for it.
 */
#include "settings/PathMacros.h"

#include <gtest/gtest.h>

#include "engine/InstallerMacros.h"
#include "engine/TarvoTypes.h"
#include "base/Folders.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// Folder values of a made-up machine; counts how often each is asked for.
class TFakeMacroEnvironment : public TMacroEnvironment {
public:
    std::string system = "C:\\Windows\\System32";
    std::string windows = "C:\\Windows";
    std::string programFiles = "C:\\Program Files";
    // The only default value with a trailing backslash: both kinds must give a single delimiter,
    // so "$HotSyncDir\Add-on" becomes "C:\Palm\Add-on".
    std::string hotSync = "C:\\Palm\\";
    std::string install = "D:\\Apps\\Vendor";
    // Only the HotSync and installation lookups are counted, because the tests assert on how often
    // those two are made.
    int hotSyncLookups = 0;
    int installLookups = 0;

    std::string SystemFolder() override { return system; }
    std::string WindowsFolder() override { return windows; }
    std::string ProgramFilesFolder() override { return programFiles; }
    std::string HotSyncDirectory() override {
        ++hotSyncLookups;
        return hotSync;
    }
    std::string InstallDirectory() override {
        ++installLookups;
        return install;
    }
};

struct TMacroCase {
    TMacroSet set;
    const char* text;
    const char* expected;
};

class MacroTable : public testing::TestWithParam<TMacroCase> {};

TEST_P(MacroTable, Expands) {
    TFakeMacroEnvironment environment;
    EXPECT_EQ(ExpandPathMacros(GetParam().text, GetParam().set, environment), GetParam().expected);
}

constexpr TMacroSet kLoad = TMacroSet::Load;
constexpr TMacroSet kRunStart = TMacroSet::RunStart;
constexpr TMacroSet kDesktop = TMacroSet::Desktop;

// A bare name gets a backslash before whatever follows it: "$PROGFILESDIRVendor" gives "C:\Program
// Files", a backslash, then "Vendor". A backslash already after the name is taken together with
// it, so a text with two of them after $WINDIR loses one, gains one and still has two.
INSTANTIATE_TEST_SUITE_P(
    Sets, MacroTable,
    testing::Values(
        // Load set: folders and, when named, the HotSync directory.
        TMacroCase{kLoad, "$ProgFilesDir\\Vendor\\App", "C:\\Program Files\\Vendor\\App"},
        TMacroCase{kLoad, "$PROGFILESDIRVendor", "C:\\Program Files\\Vendor"},
        TMacroCase{kLoad, "$SYSDIR", "C:\\Windows\\System32\\"},
        TMacroCase{kLoad, "$windir\\Fonts;$SysDir\\drivers", "C:\\Windows\\Fonts;C:\\Windows\\System32\\drivers"},
        TMacroCase{kLoad, "$HotSyncDir\\Add-on", "C:\\Palm\\Add-on"}, TMacroCase{kLoad, "$HOTSYNCDIR", "C:\\Palm\\"},
        TMacroCase{kLoad, "$USERINSTALLDIR\\App", "$USERINSTALLDIR\\App"},
        TMacroCase{kLoad, "$PALMUSERDIR\\App", "$PALMUSERDIR\\App"},
        TMacroCase{kLoad, "C:\\Plain\\Path", "C:\\Plain\\Path"}, TMacroCase{kLoad, "", ""},
        // Run-start set: the same without the condition, still no installation directory.
        TMacroCase{kRunStart, "$HOTSYNCDIR\\Vendor", "C:\\Palm\\Vendor"},
        TMacroCase{kRunStart, "$hotsyncdirVendor", "C:\\Palm\\Vendor"},
        TMacroCase{kRunStart, "$PROGFILESDIR\\Vendor", "C:\\Program Files\\Vendor"},
        TMacroCase{kRunStart, "$WINDIR", "C:\\Windows\\"},
        TMacroCase{kRunStart, "$USERINSTALLDIR\\x", "$USERINSTALLDIR\\x"},
        // Desktop set: the installation directory, no Program Files.
        TMacroCase{kDesktop, "$USERINSTALLDIR\\bin\\a.exe", "D:\\Apps\\Vendor\\bin\\a.exe"},
        TMacroCase{kDesktop, "$UserInstallDir", "D:\\Apps\\Vendor\\"},
        TMacroCase{kDesktop, "$PROGFILESDIR\\Vendor", "$PROGFILESDIR\\Vendor"},
        TMacroCase{kDesktop, "$HOTSYNCDIR\\icon.ico", "C:\\Palm\\icon.ico"},
        TMacroCase{kDesktop, "$SYSDIR\\a;$sysdir\\b;$SYSDIRc",
                   "C:\\Windows\\System32\\a;C:\\Windows\\System32\\b;C:\\Windows\\System32\\c"},
        TMacroCase{kDesktop, "$PALMUSERDIR\\Vendor", "$PALMUSERDIR\\Vendor"},
        // A doubled delimiter in the text stays doubled: only the macro's own is absorbed.
        TMacroCase{kDesktop, "$WINDIR\\\\x", "C:\\Windows\\\\x"}));

// The delimiter is added even to an empty value, so "$PROGFILESDIR\App" becomes "\App", which
// starts at the root of the current drive, and not the relative "App".
TEST(PathMacros, EmptyValueBecomesALoneBackslash) {
    TFakeMacroEnvironment environment;
    environment.hotSync = "";
    environment.programFiles = "";
    EXPECT_EQ(ExpandPathMacros("$HOTSYNCDIR\\icons\\a.ico", kDesktop, environment), "\\icons\\a.ico");
    EXPECT_EQ(ExpandPathMacros("$PROGFILESDIR\\App", kLoad, environment), "\\App");
    EXPECT_EQ(ExpandPathMacros("$PROGFILESDIR", kRunStart, environment), "\\");
}

TEST(PathMacros, ValueIsNotScannedAgainWithinItsStep) {
    // "$WINDIR" brings in "$WINDIR\": once replaced it stays, and no later step of
    // the load set names it again.
    TFakeMacroEnvironment environment;
    // The value names its own macro, so a scan that went back over replaced text would find
    // $WINDIR again each time and never finish.
    environment.windows = "$WINDIR";
    EXPECT_EQ(ExpandPathMacros("$WINDIRx", kLoad, environment), "$WINDIR\\x");
}

TEST(PathMacros, LaterStepsExpandWhatAnEarlierValueBroughtIn) {
    TFakeMacroEnvironment environment;
    // The text first becomes "$SYSDIR\App\x"; the desktop set looks for $SYSDIR after that and
    // completes the path. Changing the order of the steps would change this result.
    environment.install = "$SYSDIR\\App";
    EXPECT_EQ(ExpandPathMacros("$USERINSTALLDIR\\x", kDesktop, environment), "C:\\Windows\\System32\\App\\x");
    // Program Files naming the HotSync directory: the HotSync steps come after it in the load set...
    environment.programFiles = "$HOTSYNCDIR\\PF";
    // Goes from "$PROGFILESDIR\x" to "$HOTSYNCDIR\PF\x" and then to "C:\Palm\PF\x".
    EXPECT_EQ(ExpandPathMacros("$PROGFILESDIR\\x", kLoad, environment), "C:\\Palm\\PF\\x");
    // ...but the bare $PROGFILESDIR step runs after them, so its HotSync text stays.
    EXPECT_EQ(ExpandPathMacros("$PROGFILESDIRx", kLoad, environment), "$HOTSYNCDIR\\PF\\x");
}

TEST(PathMacros, LoadSetLooksUpHotSyncOnlyWhenTheTextNamesIt) {
    TFakeMacroEnvironment environment;
    // The returned text is ignored, as only the lookup counter matters here.
    ExpandPathMacros("$PROGFILESDIR\\Vendor", kLoad, environment);
    EXPECT_EQ(environment.hotSyncLookups, 0);
    EXPECT_EQ(ExpandPathMacros("$hotSyncDir\\a", kLoad, environment), "C:\\Palm\\a");
    // A lower bound, so the load set is free to ask more than once for one text.
    EXPECT_GE(environment.hotSyncLookups, 1);
}

TEST(PathMacros, ValuesAreReadAfreshAtEachExpansion) {
    TFakeMacroEnvironment environment;
    EXPECT_EQ(ExpandPathMacros("$USERINSTALLDIR\\a", kDesktop, environment), "D:\\Apps\\Vendor\\a");
    environment.install = "E:\\Elsewhere\\";
    EXPECT_EQ(ExpandPathMacros("$USERINSTALLDIR\\a", kDesktop, environment), "E:\\Elsewhere\\a");
    // Exactly one lookup for each of the two expansions, so no value is kept from one call to the
    // next.
    EXPECT_EQ(environment.installLookups, 2);
}

TEST(PathMacros, EngineEnvironmentUsesTheMachineAndTheEngine) {
    test::TScriptedUserInterface ui;
    TPalmInstaller installer(ui);
    // The installer itself serves as the macro environment: $USERINSTALLDIR comes from its Plan
    // and $HOTSYNCDIR from its Palm settings.
    installer.Plan.InstallDirectory = "C:\\Target";
    installer.Palm.HotSyncDirectory = "C:\\HotSync";
    const std::string system = GetSystemFolder();
    const std::string windows = GetWindowsFolder();
    EXPECT_EQ(ExpandPathMacros("$USERINSTALLDIR\\a;$HOTSYNCDIR\\b;$SYSDIR\\c;$WINDIR\\d", kDesktop, installer),
              "C:\\Target\\a;C:\\HotSync\\b;" + system + "\\c;" + windows + "\\d");
    EXPECT_EQ(ExpandPathMacros("$PROGFILESDIR\\x", kRunStart, installer), GetProgramFilesFolder() + "\\x");
    installer.Plan.InstallDirectory = "C:\\Changed\\";
    EXPECT_EQ(ExpandPathMacros("$USERINSTALLDIR", kDesktop, installer), "C:\\Changed\\");
}

}  // namespace
}  // namespace tarvo
