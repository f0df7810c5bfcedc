/*
 * Tests what stands between the command line and an installation: how a switch loses its leading
 * character, whether the rights test passes and with which box, how a privilege is switched, and
 * where libraries are looked for. The rights tests hand ParseCommandLine's result to
 * CheckInstallRights and read the boxes from a scripted interface. The privilege and library tests
 * act on the running process itself, so their effects are not confined to a local object.
 */
#include <gtest/gtest.h>

#include "base/LibrarySearch.h"
#include "base/SystemRights.h"
#include "run/CommandLineSwitches.h"
#include "run/RightsCheck.h"
#include "base/TarvoErrors.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

TEST(StripSwitch, RemovesOneLeadingSwitchCharacter) {
    struct {
        const char* name;
        const char* argument;
        const char* stripped;
    } cases[] = {
        {"dash", "-u", "u"},
        {"slash", "/u", "u"},
        {"two dashes", "--u", "-u"},
        {"none", "u", "u"},
        {"empty", "", ""},
        {"only a slash", "/", ""},
        {"inner kept", "a/b", "a/b"},
        {"forceadmin", "/forceadmin", "forceadmin"},
    };
    // One character goes and no more: "--u" gives "-u", and a lone "/" gives the empty string.
    for (const auto& c : cases) EXPECT_EQ(StripSwitch(c.argument), c.stripped) << c.name;
}

TEST(CheckInstallRights, ForceAdminWarnsAndPasses) {
    TScriptedUserInterface ui;
    EXPECT_TRUE(CheckInstallRights(ui, ParseCommandLine({"/forceadmin"})));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "Warning: Forcing administrative install.\n\rIf you do not have administrative privileges on this "
              "machine\n\rthe installation may fail.");
    EXPECT_EQ(ui.boxes[0].caption, "Tarvo");
    EXPECT_EQ(ui.boxes[0].flags, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
}

TEST(CheckInstallRights, ForceAdminIsCaseSensitiveAndTheNormalTestRuns) {
    // Every Wine user is an administrator, so the normal test passes without a box.
    TScriptedUserInterface ui;
    // The name differs in case from "forceadmin" and so counts as absent; had it matched, ui would
    // hold the warning box that the test above expects.
    EXPECT_TRUE(CheckInstallRights(ui, ParseCommandLine({"ForceAdmin"})));
    EXPECT_TRUE(CheckInstallRights(ui, ParseCommandLine({})));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(EnablePrivilege, SwitchesAKnownPrivilegeAndRaisesForAnUnknownName) {
    EXPECT_TRUE(EnablePrivilege("SeShutdownPrivilege", true));
    EXPECT_TRUE(EnablePrivilege("SeShutdownPrivilege", false));
    EXPECT_THROW(EnablePrivilege("SeNoSuchPrivilege", true), ETarvoError);
}

TEST(RestrictLibrarySearch, APlantedLibraryBesideTheProgramIsNotLoaded) {
    const std::string planted = "tarvo_planted.dll";
    // It is there, and the application directory would find it.
    HMODULE found = LoadLibraryExA(planted.c_str(), nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
    ASSERT_NE(found, nullptr) << "the planted library must lie beside the test program";
    // The handle must go before the next load: LoadLibraryA returns a module already loaded under
    // the same name without searching any folder.
    FreeLibrary(found);

    RestrictLibrarySearch();
    HMODULE loaded = LoadLibraryA(planted.c_str());
    EXPECT_EQ(loaded, nullptr);
    if (loaded) FreeLibrary(loaded);
    // System libraries still load by name.
    HMODULE system = LoadLibraryA("version.dll");
    EXPECT_NE(system, nullptr);
    if (system) FreeLibrary(system);
}

}  // namespace
}  // namespace tarvo::test
