// The command line's reading, and the unattended roads run in-process: their
// boxes go to the log, never to the seam the person would see.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "EntryCases.h"
#include "run/CommandLineSwitches.h"
#include "run/EntryPoint.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

TEST(CommandLine, ReadsTheDeploymentSwitchesAndTheRunMode) {
    using TArguments = std::vector<std::string>;
    // The run mode: the removal with its document, or forceadmin.
    struct TMode {
        bool removal;
        std::string document;
        bool forceAdmin;
        bool operator==(const TMode&) const = default;
    };
    const TMode install{false, "", false};
    const TMode forced{false, "", true};
    const auto removal = [](const std::string& document) { return TMode{true, document, false}; };
    struct TCase {
        TArguments arguments;
        bool quiet, noRestart, help;
        std::string logPath;
        TMode mode;
        bool refused;
    } const cases[] = {
        // Without a deployment switch the engine reads the arguments as it always did:
        // the first one chooses the road, the second is the removal's document.
        {{"--u", "x", "FORCEADMIN"}, false, false, false, "", install, false},
        {{}, false, false, false, "", install, false},
        {{"x", "u"}, false, false, false, "", install, false},
        {{"u"}, false, false, false, "", removal(""), false},
        {{"u", "C:\\p.un0", "more"}, false, false, false, "", removal("C:\\p.un0"), false},
        {{"forceadmin", "u"}, false, false, false, "", forced, false},
        {{"/u", "C:\\a b.un0"}, false, false, false, "", removal("C:\\a b.un0"), false},
        {{"-QUIET", "/S", "/NoRestart"}, true, true, false, "", install, false},
        {{"/log", "C:\\x.log", "/u", "C:\\p.un0", "-quiet"},
         true,
         false,
         false,
         "C:\\x.log",
         removal("C:\\p.un0"),
         false},
        {{"/quiet", "forceadmin"}, true, false, false, "", forced, false},
        {{"/quiet", "/forceadmin"}, true, false, false, "", forced, false},
        {{"/?"}, false, false, true, "", install, false},
        {{"-Help", "/quiet"}, true, false, true, "", install, false},
        {{"/quiet", "/x"}, true, false, false, "", install, true},
        {{"/quiet", "stray"}, true, false, false, "", install, true},
        {{"/quiet", "/log"}, true, false, false, "", install, true},
        {{"/quiet", "/u"}, true, false, false, "", install, true},
        // /u takes any letter case, as the other switches do.
        {{"/quiet", "/U", "C:\\p.un0"}, true, false, false, "", removal("C:\\p.un0"), false},
        {{"-U", "C:\\p.un0"}, false, false, false, "", removal("C:\\p.un0"), false},
        // A value that is missing, or a switch in its place, is a bad command line.
        {{"/u", "/quiet"}, true, false, false, "", install, true},
        {{"/log", "/quiet"}, true, false, false, "", install, true},
        {{"/u"}, false, false, false, "", install, true},
        // A lone unknown switch too; a word after two dashes stays a word.
        {{"/frobnicate"}, false, false, false, "", install, true},
        {{"-ForceAdmin"}, false, false, false, "", install, true},
        {{"/check", "/u", "C:\\p.un0"}, false, false, false, "", install, true},
        // /strict belongs to /check.
        {{"/strict"}, false, false, false, "", install, true},
        {{"/quiet", "/u", "C:\\p.un0", "forceadmin"}, true, false, false, "", install, true},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& argument : c.arguments) shown += "[" + argument + "]";
        SCOPED_TRACE(shown);
        const TCommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.quiet, c.quiet);
        EXPECT_EQ(line.noRestart, c.noRestart);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.logPath, c.logPath);
        EXPECT_EQ(line.refusal.has_value(), c.refused) << FromWide(RefusalReason(line, TLanguage::English));
        if (!c.refused) {
            EXPECT_TRUE((TMode{line.removal, line.removalDocument, line.forceAdmin} == c.mode))
                << line.removal << " [" << line.removalDocument << "] " << line.forceAdmin;
        }
    }
}

TEST(CommandLine, CheckTakesAnOptionalFolder) {
    const struct {
        std::vector<std::string> arguments;
        std::string folder;
        std::string logPath;
        bool strict;
    } cases[] = {
        {{"/check"}, "", "", false},
        {{"/CHECK", "C:\\Product"}, "C:\\Product", "", false},
        {{"-check", "/log", "C:\\c.log"}, "", "C:\\c.log", false},
        {{"/log", "C:\\c.log", "/check", "D:\\P Q"}, "D:\\P Q", "C:\\c.log", false},
        {{"/check", "/Strict"}, "", "", true},
        {{"/check", "C:\\Product", "-strict"}, "C:\\Product", "", true},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.arguments);
        EXPECT_TRUE(line.check) << c.arguments[0];
        EXPECT_EQ(line.checkFolder, c.folder);
        EXPECT_EQ(line.logPath, c.logPath);
        EXPECT_EQ(line.strict, c.strict);
        EXPECT_FALSE(line.refusal) << FromWide(RefusalReason(line, TLanguage::English));
    }
}

TEST(CommandLine, AllowDowngradeIsASwitchOfItsOwn) {
    const struct {
        std::vector<std::string> arguments;
        bool allowDowngrade;
    } cases[] = {
        {{"/allowdowngrade"}, true},
        {{"/quiet", "-AllowDowngrade", "/log", "C:\\a.log"}, true},
        {{"/quiet"}, false},
        // Without a switch the engine's own words stay as they are: a word is no switch.
        {{"allowdowngrade"}, false},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.allowDowngrade, c.allowDowngrade) << c.arguments[0];
        EXPECT_FALSE(line.refusal) << FromWide(RefusalReason(line, TLanguage::English));
    }
}

TEST(CommandLine, DirAndGroupTakeTheirFolders) {
    const struct {
        std::vector<std::string> arguments;
        std::string directory, group;
        std::optional<TTextId> refusal;
    } cases[] = {
        {{"/dir", "D:\\Apps\\Tides", "/quiet"}, "D:\\Apps\\Tides", "", std::nullopt},
        {{"-GROUP", "Vendor\\Tides", "/Dir", "C:\\T"}, "C:\\T", "Vendor\\Tides", std::nullopt},
        {{"/dir"}, "", "", TTextId::DirNeedsFolder},
        {{"/dir", "/quiet"}, "", "", TTextId::DirNeedsFolder},
        {{"/group", ""}, "", "", TTextId::GroupNeedsFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const TCommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.installDirectory, c.directory);
        EXPECT_EQ(line.shortcutFolder, c.group);
        EXPECT_EQ(line.refusal, c.refusal);
    }
}

// Tags match in any letter case ("Ja", "pt-br"). An empty tag counts as a missing one and gives
// LangNeedsTag, while a tag that is there but unknown gives UnknownLanguage and is kept in
// refusedArgument.
TEST(CommandLine, LangChoosesALanguageOrRefusesTheCommandLine) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<TLanguage> language;
        std::optional<TTextId> refusal;
        std::string refusedArgument;
    } cases[] = {
        {{"/quiet"}, std::nullopt, std::nullopt, ""},
        {{"/lang", "de"}, TLanguage::German, std::nullopt, ""},
        {{"-LANG", "Ja", "/quiet"}, TLanguage::Japanese, std::nullopt, ""},
        {{"/u", "C:\\p.un0", "/Lang", "pt-br"}, TLanguage::BrazilianPortuguese, std::nullopt, ""},
        {{"/lang"}, std::nullopt, TTextId::LangNeedsTag, ""},
        {{"/lang", "/quiet"}, std::nullopt, TTextId::LangNeedsTag, ""},
        {{"/lang", ""}, std::nullopt, TTextId::LangNeedsTag, ""},
        {{"/lang", "xx"}, std::nullopt, TTextId::UnknownLanguage, "xx"},
        // The first fault is the one told.
        {{"/lang", "fr", "/lang", "sv", "/x"}, std::nullopt, TTextId::UnknownLanguage, "sv"},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.arguments);
        SCOPED_TRACE(c.arguments.back());
        // A refused /lang leaves no language behind, not even one read earlier: "/lang", "fr",
        // "/lang", "sv" ends with nullopt and not French. The later "/x" changes neither the
        // refusal nor refusedArgument.
        EXPECT_EQ(line.language, c.language);
        EXPECT_EQ(line.refusal, c.refusal);
        EXPECT_EQ(line.refusedArgument, c.refusedArgument);
    }
}

// A leading backslash is enough for a name to stay as it is, even without a drive or server. An
// empty name stays empty and does not turn into the directory itself.
TEST(PathBeside, RelativeNamesLieInTheDirectoryAndFullPathsStay) {
    // The literal is split because a \x escape takes in as many hex digits as follow. Written in
    // one piece, the "c" of "ct" would join \xfc and change the character.
    const std::string directory =
        "\\\\server\\share\\Prod\xfc"
        "ct\\";
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"tides.prc", directory + "tides.prc"},
        {"sub\\tides.prc", directory + "sub\\tides.prc"},
        {"C:\\Vendor\\tides.prc", "C:\\Vendor\\tides.prc"},
        {"\\\\other\\share\\tides.prc", "\\\\other\\share\\tides.prc"},
        {"\\Vendor\\tides.prc", "\\Vendor\\tides.prc"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PathBeside(directory, c.name), c.path) << c.name;
}

class QuietRoads : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), engine_.c_str(), FALSE)); }
    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"/log", log_});
        return RunTarvo(ui_, wizard_, ParseCommandLine(arguments), engine_);
    }
    std::string Log() const { return ReadFile(log_); }

    // This member has to stay ahead of engine_ and log_, whose initialisers call product_.path();
    // members are initialised in the order of their declaration.
    TScratchDirectory product_;
    std::string engine_ = product_.path() + "Tarvo.exe";
    std::string log_ = product_.path() + "run.log";
    TScriptedUserInterface ui_;
    TScriptedWizardHost wizard_;
};

TEST_F(QuietRoads, EveryBoxGoesToTheLogWithItsExitCode) {
    const std::string unableToLoad = "The installer setting file was unable to load.  \n\r";
    const struct {
        const char* name;
        const char* document;  // nullptr: no settings.xml
        std::vector<std::string> arguments;
        int exitCode;
        std::string logged;
    } cases[] = {
        {"a settings error",
         "<installationFile><fileName>a.txt</fileName></installationFile>",
         {"/quiet"},
         1603,
         "Message box \"Installation Aborted\": " + unableToLoad +
             "Error in Installation Settings: Line 1, column 1, productName: Product Name must be defined."},
        {"a shortcut folder the wizard refuses stops the walk",
         "<productName>Q</productName><shortCutDefaults><defaultShortCutPath>Bad|Folder</defaultShortCutPath>"
         "</shortCutDefaults><installationFile><fileName>a.txt</fileName><destination>C:\\Tarvo Quiet"
         "</destination></installationFile>",
         {"/quiet"},
         1603,
         "Message box \"Tarvo\": The unattended installation cannot go on from the page \"Select a Shortcut "
         "Location\": it needs a choice that its defaults do not make."},
        {"the removal of a missing document",
         nullptr,
         {"/u", "C:\\gone.un0", "/S"},
         1603,
         "Message box \"Error\": Unable to locate uninstaller data"},
        {"a handheld product without Palm Desktop",
         "<productName>Q</productName><installationFile><fileName>a.txt</fileName><destination>$PALM_DEVICE"
         "</destination></installationFile>",
         {"/quiet"},
         1603,
         "Message box \"Unable to install software\": This product needs Palm Desktop with HotSync Manager. Install "
         "Palm Desktop first, then start this setup again."},
        {"the switches", nullptr, {"/quiet", "/?"}, 0, "Message box \"Tarvo\": " + SwitchesHelpText()},
        {"a /dir the folder page refuses",
         "<productName>Q</productName><installationFile><fileName>a.txt</fileName><destination>C:\\Tarvo Quiet"
         "</destination></installationFile>",
         {"/quiet", "/dir", "Tarvo Quiet"},
         1639,
         "Message box \"Tarvo\": The folder given with /dir cannot be used: Please enter a full path"},
        {"an unknown switch",
         nullptr,
         {"/quiet", "/passive"},
         1639,
         "Message box \"Tarvo\": Unknown command-line argument: /passive"},
    };
    product_.Write("a.txt", "a");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileA((product_.path() + "settings.xml").c_str());
        DeleteFileA(log_.c_str());
        if (c.document) product_.Write("settings.xml", std::string("<s>") + c.document + "</s>");

        EXPECT_EQ(Run(c.arguments), c.exitCode);

        EXPECT_TRUE(ui_.boxes.empty()) << ui_.boxes.front().text;
        EXPECT_EQ(wizard_.shown, 0);
        EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
    }
    EXPECT_FALSE(DirectoryExists("C:\\Tarvo Quiet"));
}

// /log continues a file; the settings' own log switch does not start it anew.
TEST_F(QuietRoads, TheLogFileIsAppendedToWhateverTheSettingsSay) {
    // The document turns the log on but has no productName, so the run ends with a settings error
    // after the log has been opened.
    product_.Write("settings.xml", "<s><genDebugLog>true</genDebugLog></s>");
    WriteFile(log_, "earlier run\r\n");

    EXPECT_EQ(Run({"/quiet"}), 1603);

    const std::vector<std::string> lines = SplitLines(Log());
    // A short log ends the test here, before lines[0] and lines[1] are read.
    ASSERT_GE(lines.size(), 5u) << Log();
    EXPECT_EQ(lines[0], "earlier run");
    EXPECT_EQ(lines[1], "Beginning Install");
    // Both /log and genDebugLog ask for a log, yet the opening line may appear only once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Beginning Install"), 1);
}

TEST_F(QuietRoads, ALogInAFolderThatDoesNotExistIsABadCommandLine) {
    // Run passes log_ as the value of /log, so the path has to be changed before the call.
    log_ = product_.path() + "no such folder\\run.log";
    EXPECT_EQ(Run({}), 1639);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    // Without /quiet the refusal reaches the scripted interface. The text is compared whole, so
    // the list of switches must not follow it, as it does for an unknown switch.
    EXPECT_EQ(ui_.boxes[0].text, "The log file cannot be written: " + log_);
}

}  // namespace
}  // namespace tarvo::test
