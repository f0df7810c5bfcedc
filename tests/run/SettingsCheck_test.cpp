// Tarvo.exe /check: every finding of a product's settings at once, each with
// its line, column and path, and the exit code that tells errors from warnings.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "run/CommandLineSwitches.h"
#include "run/EntryPoint.h"
#include "run/SettingsCheckRun.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

// Compares the tail only, for summary lines whose beginning is left open. The length test comes
// first because the sizes are unsigned: a shorter text would wrap the subtraction to a huge
// position, at which compare throws.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A product folder with a few files, into which each check writes a new settings.xml. The bodies
// are put together from the helpers below, each of which gives one whole line, so that a finding's
// line and column can be reckoned.
class SettingsCheck : public testing::Test {
protected:
    // FileWith names tide.prc unless told otherwise, so that file must exist or the reports would
    // gain a missing-file error; viewer.exe and maps\sky1.dat serve the cases that give another
    // name.
    void SetUp() override {
        product.Write("tide.prc", "tide");
        product.Write("viewer.exe", "viewer");
        product.Write("maps\\sky1.dat", "sky");
    }
    // The report on a document of the lines given, below the root.
    std::vector<std::string> Check(const std::string& body, bool& clean) {
        product.Write("settings.xml", "<?xml version=\"1.0\"?>\n<settings>\n" + body + "</settings>\n");
        std::vector<std::string> report;
        // No strict argument is passed, so warnings alone leave clean true.
        clean = CheckProductSettings(product.path(), report);
        return report;
    }
    // One text to search and to print on failure; the line end after each entry stops a finding
    // from matching across two entries.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }

    TScratchDirectory product;
};

const std::string kName = "<productName>Tides</productName>\n";
const std::string kFolder = "<defaultPCInstallationPath>C:\\Tides</defaultPCInstallationPath>\n";
// With tide.prc the opening tag and the fileName take 18 and 29 characters, so the extra children
// begin at column 48, as the destination findings expect.
std::string FileWith(const std::string& more, const std::string& name = "tide.prc") {
    return "<installationFile><fileName>" + name + "</fileName>" + more + "</installationFile>\n";
}
// The two opening tags take 17 and 7 characters: value stands at column 18 and its first child at
// column 25. Behind a rootKey of HKLM, 23 characters more, the next child is at column 48.
std::string Value(const std::string& children) {
    return "<registryChanges><value>" + children + "</value></registryChanges>\n";
}

// The vendor's slips that used to pass without a word: each is found, where it stands.
TEST_F(SettingsCheck, EachSlipIsReportedWithItsLineColumnAndPath) {
    // The position tells what was found: an unknown element is reported at its own tag, a missing
    // one at the element that should hold it. So a misspelt hivepath gives an error at value,
    // column 18, and a warning at hivepath itself, column 25 when no other child precedes it.
    const struct {
        const char* name;
        std::string body;
        // Stands for the whole report, not for the piece in finding: the wrongly cased hivePath is
        // looked up by its warning, yet the document fails because the needed hivePath is missing
        // too.
        bool error;           // an error rather than a warning
        std::string finding;  // a piece of the report's line
    } cases[] = {
        {"misspelt hivePath",
         kName + kFolder + FileWith("") +
             Value("<rootKey>HKLM</rootKey><hivepath>Software\\Tides</hivepath><Name>A</Name>"
                   "<valueType>stringValue</valueType><stringValue>1</stringValue>"),
         true, "error: Line 6, column 18, registryChanges/value/hivePath: A registry value needs a hivePath"},
        {"wrongly cased hivePath",
         kName + kFolder + FileWith("") +
             Value(
                 "<hivepath>S</hivepath><Name>A</Name><valueType>stringValue</valueType><stringValue>1</stringValue>"),
         true,
         "warning: Line 6, column 25, registryChanges/value/hivepath: Unknown element \"hivepath\": names are "
         "case-sensitive; the known name is \"hivePath\""},
        {"unknown macro in a destination", kName + kFolder + FileWith("<destination>$INSTALLDIR\\Maps</destination>"),
         true,
         "error: Line 5, column 48, installationFile/destination: The destination \"$INSTALLDIR\\Maps\" is not "
         "a full path once its macros are expanded"},
        {"macro not allowed in a destination",
         kName + kFolder + FileWith("<destination>$PROGFILESDIR\\V</destination>"), true,
         "installationFile/destination: The destination \"$PROGFILESDIR\\V\" is not a full path"},
        {"no destination and no installation folder", kName + FileWith(""), true,
         "error: Line 4, column 1, installationFile/destination: The file \"tide.prc\" has no destination, and the "
         "product has no installation folder"},
        {"misspelt top-level element",
         kName + kFolder + "<allowUserPathSelecton>true</allowUserPathSelecton>\n" + FileWith(""), false,
         "warning: Line 5, column 1, allowUserPathSelecton: Unknown element \"allowUserPathSelecton\" in the "
         "top level has no effect; did you mean \"allowUserPathSelection\"?"},
        {"misspelt shortcut element",
         kName + kFolder + FileWith("<shortCut><copyToDeskop>true</copyToDeskop></shortCut>"), false,
         "installationFile/shortCut/copyToDeskop: Unknown element \"copyToDeskop\" in \"shortCut\" has no "
         "effect; did you mean \"copyToDesktop\"?"},
        {"wrongly cased shortCut", kName + kFolder + FileWith("<shortcut/>"), false,
         "installationFile/shortcut: Unknown element \"shortcut\": names are case-sensitive; the known name is "
         "\"shortCut\""},
        {"wrongly cased genDebugLog", kName + kFolder + "<GenDebugLog>true</GenDebugLog>" + FileWith(""), false,
         "the known name is \"genDebugLog\""},
        {"wrongly cased valueType's element",
         kName + kFolder + FileWith("") +
             Value(
                 "<hivePath>S</hivePath><Name>A</Name><valueType>stringValue</valueType><stringvalue>1</stringvalue>"),
         false, "registryChanges/value/stringvalue: Unknown element \"stringvalue\""},
        {"shortCut where it has no effect", kName + kFolder + "<shortCut/>" + FileWith(""), false,
         "Line 5, column 1, shortCut: \"shortCut\" has no effect in the top level; it belongs in \"installationFile\""},
        {"group number without a group", kName + kFolder + FileWith("<fileGroup>7</fileGroup>"), true,
         "error: Line 5, column 1, installationFile: No fileGroup has the id 7"},
        {"group without files",
         kName + kFolder + "<fileGroup><id>2</id><description>Maps</description></fileGroup>\n" + FileWith(""), false,
         "warning: Line 5, column 1, fileGroup: No installationFile names the fileGroup 2"},
        {"creatorID of six characters",
         kName + kFolder +
             FileWith("<conduit><creatorID>TIDESX</creatorID>"
                      "<priority>2</priority></conduit>"),
         true, "installationFile/conduit/creatorID: The creatorID \"TIDESX\" is not four characters long"},
        {"conduit without creatorID", kName + kFolder + FileWith("<conduit><priority>2</priority></conduit>"), true,
         "Line 5, column 48, installationFile/conduit/creatorID: A conduit needs a creatorID"},
        {"windowState max", kName + kFolder + FileWith("<shortCut><windowState>max</windowState></shortCut>"), true,
         "installationFile/shortCut/windowState: \"max\" is not one of normal, minimized, maximized"},
        {"modifiers CONTROL",
         kName + kFolder +
             FileWith("<shortCut><shortCutKey>K</shortCutKey>"
                      "<shortCutKeyModifiers>CONTROL</shortCutKeyModifiers></shortCut>"),
         true, "shortCut/shortCutKeyModifiers: \"CONTROL\" is not one of SHIFT, CTRL, CTRLSHIFT"},
        {"rootKey outside the names",
         kName + kFolder + FileWith("") +
             Value("<rootKey>HKEY_LOCAL</rootKey><hivePath>S</hivePath><Name>A</Name><valueType>stringValue</valueType>"
                   "<stringValue>1</stringValue>"),
         true, "registryChanges/value/rootKey: \"HKEY_LOCAL\" is not one of HKEY_LOCAL_MACHINE"},
        {"registry value without Name",
         kName + kFolder + FileWith("") +
             Value("<hivePath>S</hivePath><valueType>stringValue</valueType><stringValue>1</stringValue>"),
         false, "registryChanges/value: The registry value has no Name"},
        {"a boolean that is none", kName + kFolder + FileWith("<registerDll>yes</registerDll>"), true,
         "error: Line 5, column 48, installationFile/registerDll: 'yes' is not a valid boolean value"},
        {"silent mode with grouped files",
         kName + kFolder +
             "<silentMode>true</silentMode>\n"
             "<fileGroup><id>1</id><description>Maps</description></fileGroup>\n" +
             FileWith("<fileGroup>1</fileGroup>"),
         false, "silentMode installs only the files outside every fileGroup: 1 grouped file(s) are not installed"},
        {"a shortcut on a handheld file", kName + FileWith("<destination>$PALM_DEVICE</destination><shortCut/>"), false,
         "installationFile/shortCut: A shortcut has no effect on a file that goes to the handheld"},
        {"a link name the link file cannot hold",
         kName + kFolder + FileWith("<shortCut><description>Tides: Viewer</description></shortCut>"), true,
         "installationFile/shortCut: The shortcut's description \"Tides: Viewer\" names the link file"},
        {"a fileName outside the product", kName + kFolder + FileWith("", "..\\tide.prc"), true,
         "installationFile/fileName: The file \"..\\tide.prc\" lies outside the product's folder"},
        {"a macro a registry value does not expand",
         kName + kFolder + FileWith("") +
             Value("<hivePath>S</hivePath><Name>A</Name><valueType>stringValue</valueType>"
                   "<stringValue>$USERINSTALLDIR</stringValue>"),
         false, "Macros are not expanded in registry values: \"$USERINSTALLDIR\" is written as it stands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool clean = true;
        const std::string report = Joined(Check(c.body, clean));
        EXPECT_NE(report.find(c.finding), std::string::npos) << report;
        // The verdict is the negation of error, so a case also fails when a slip meant as a
        // warning brings an error elsewhere in the report.
        EXPECT_EQ(clean, !c.error) << report;
    }
}

// The check goes on past its first error: two missing files and a doubtful message file must come
// out of one run.
TEST_F(SettingsCheck, EveryMissingFileIsReportedAtOnce) {
    // The length is given because the bytes hold a zero, at which a plain C string would end after
    // one byte. The file exists, so the finding concerns its content and not its absence.
    product.Write("message.bin", std::string("\x01\x00\x02", 3));
    bool clean = true;
    const auto report = Check(kName + kFolder +
                                  "<preInstallationMessage><fileName>message.bin</fileName>"
                                  "</preInstallationMessage>\n" +
                                  FileWith("", "gone.prc") + FileWith("", "lost.prc"),
                              clean);
    EXPECT_FALSE(clean);
    const std::string text = Joined(report);
    // With more than one installationFile the path carries an index counted from 1; the single
    // file of the cases above has none.
    EXPECT_NE(text.find("installationFile[1]/fileName: Unable to locate installation file \"gone.prc\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("installationFile[2]/fileName: Unable to locate installation file \"lost.prc\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("warning: Line 5, column 25, preInstallationMessage/fileName: The pre-installation message "
                        "file \"message.bin\" is neither RTF nor text"),
              std::string::npos)
        << text;
    // The summary is the last entry, with "errors" in the plural and one "warning" in the
    // singular. The exact counts also rule out further findings.
    EXPECT_TRUE(EndsWith(report.back(), "settings.xml: 2 errors, 1 warning")) << report.back();
}

// Holds destination and shortcut elements in forms the check accepts, among them a file kept in
// its folder maps below a destination ending in Data, which doubles nothing.
TEST_F(SettingsCheck, AGoodProductHasNoFindingAndASubfolderIsFine) {
    bool clean = false;
    const auto report =
        Check(kName + kFolder + FileWith("<destination>$USERINSTALLDIR\\Data</destination>", "maps\\sky1.dat") +
                  FileWith("<shortCut><shortCutKey>T</shortCutKey><shortCutKeyModifiers>CTRLALT"
                           "</shortCutKeyModifiers><windowState>minimized</windowState></shortCut>",
                           "viewer.exe"),
              clean);
    EXPECT_TRUE(clean);
    ASSERT_EQ(report.size(), 1u) << Joined(report);
    EXPECT_TRUE(EndsWith(report[0], "settings.xml: 0 errors, 0 warnings")) << report[0];
}

TEST_F(SettingsCheck, ADocumentThatIsNotWellFormedSaysWhereItBreaks) {
    bool clean = true;
    const auto report = Check(kName + "<installationFile>", clean);
    EXPECT_FALSE(clean);
    // Just two entries, the parse error first, although the body also has no installation folder
    // and no fileName: a broken document is not checked further.
    ASSERT_EQ(report.size(), 2u) << Joined(report);
    EXPECT_NE(report[0].find("error: "), std::string::npos);
    EXPECT_NE(report[0].find("Line 4, column 19: The end tag \"settings\" does not match"), std::string::npos)
        << report[0];
}

// The run itself: exit code 1 with an error, 0 with warnings only; the report goes
// to /log's file, and nothing is installed or logged elsewhere.
TEST_F(SettingsCheck, TheRunAnswersByItsExitCodeAndLogsTheReport) {
    // The engine is put into the product folder because the runs in the loop name no folder after
    // /check: the settings.xml they write is found by way of the engine's path.
    ASSERT_TRUE(CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), (product.path() + "Tarvo.exe").c_str(), FALSE));
    const std::string log = product.path() + "check.log";
    // The interface and the wizard host serve all three runs, so the empty boxes and the zero
    // count at the end speak for each of them.
    TScriptedUserInterface ui;
    TScriptedWizardHost wizard;
    const struct {
        std::string body;
        int exitCode;
        std::string logged;
    } cases[] = {
        {kName + "<genDebugLog>true</genDebugLog>" + kFolder + FileWith("<shortcut/>"), 0,
         "installationFile/shortcut: Unknown element"},
        {kName + FileWith("<destination>Maps</destination>"), 1, "The destination \"Maps\" is not a full path"},
    };
    for (const auto& c : cases) {
        // Without this the text looked for could come from the run before.
        DeleteFileA(log.c_str());
        product.Write("settings.xml", "<settings>" + c.body + "</settings>");
        EXPECT_EQ(RunTarvo(ui, wizard, ParseCommandLine({"/check", "/log", log}), product.path() + "Tarvo.exe"),
                  c.exitCode);
        EXPECT_NE(ReadFile(log).find(c.logged), std::string::npos) << ReadFile(log);
    }
    // A folder named after the switch; nothing was installed from it.
    product.Write("other\\settings.xml", "<settings>" + FileWith("") + "</settings>");
    // The switch is also taken with a dash and in capitals. The exit code alone would prove
    // little, as the product's own settings fail by now too; the Product Name finding shows that
    // the named folder was read, since only its document lacks one.
    EXPECT_EQ(RunTarvo(ui, wizard, ParseCommandLine({"-CHECK", product.path() + "other", "/log", log}),
                       product.path() + "Tarvo.exe"),
              1);
    EXPECT_NE(ReadFile(log).find("Product Name"), std::string::npos) << ReadFile(log);
    // The first case names C:\Tides as its installation folder and has no error, so an
    // installation, had one begun, would have left that folder behind.
    EXPECT_FALSE(DirectoryExists("C:\\Tides"));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(wizard.shown, 0);
}

// Values the removal could not take back: in the engine's own books, or at a
// hive's root.
TEST_F(SettingsCheck, AValueWhereTheRemovalCannotTakeItBackIsAnError) {
    // The paths differ in case, in leading and trailing backslashes, in the Wow6432Node branch and
    // in going deeper than Uninstall, and must be recognised all the same. The last two hold
    // nothing but backslashes and spaces and so name the root itself.
    const struct {
        std::string hivePath;
        std::string finding;
    } cases[] = {
        {"Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs",
         "lies in the shared-use counts or the list of installed programs"},
        {"\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tides\\",
         "lies in the shared-use counts or the list of installed programs"},
        {"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs",
         "lies in the shared-use counts or the list of installed programs"},
        {"\\", "names no key below the root"},
        {" \\\\ ", "names no key below the root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hivePath);
        bool clean = true;
        const std::string report = Joined(Check(kName + kFolder + FileWith("") +
                                                    Value("<rootKey>HKLM</rootKey><hivePath>" + c.hivePath +
                                                          "</hivePath><Name>A</Name><valueType>stringValue</valueType>"
                                                          "<stringValue>1</stringValue>"),
                                                clean));
        EXPECT_NE(report.find("error: Line 6, column 48, registryChanges/value/hivePath: The hivePath " + c.finding),
                  std::string::npos)
            << report;
        EXPECT_FALSE(clean);
    }
    // Beside them, but not in them.
    bool clean = false;
    // SharedDLLsKept begins with the text SharedDLLs, so a comparison of bare prefixes would
    // refuse it; the match has to end at a key's boundary.
    const std::string report = Joined(
        Check(kName + kFolder + FileWith("") +
                  Value("<rootKey>HKLM</rootKey><hivePath>Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLsKept"
                        "</hivePath><Name>A</Name><valueType>stringValue</valueType><stringValue>1</stringValue>"),
              clean));
    EXPECT_TRUE(clean) << report;
}

// The vendor's translations and the program the final page starts: every
// language's file and tag is checked, whatever the language of the check.
TEST_F(SettingsCheck, TranslationsAndTheProgramToStartAreChecked) {
    // Both files begin as RTF, so the check of the message's content has nothing to say about them
    // and the first case can expect no finding.
    product.Write("licence.rtf", "{\\rtf1 terms}");
    product.Write("lizenz.rtf", "{\\rtf1 Bedingungen}");
    // The message has an existing fileName of its own beside the translations, so the findings
    // below come from the translation given and not from the message itself.
    const auto licence = [](const std::string& translations) {
        return "<preInstallationMessage><fileName>licence.rtf</fileName><translations>" + translations +
               "</translations></preInstallationMessage>\n";
    };
    // Given twice in a row it makes the duplicate case, where the second is not read, a warning
    // says so and the check still passes.
    const std::string german = "<translation><language>de</language><fileName>lizenz.rtf</fileName></translation>";
    // Fits only a product that installs viewer.exe: the same line passes in the first case and is
    // an error in the last, where FileWith installs tide.prc. The quoted $USERINSTALLDIR in the
    // parameters brings no finding.
    const std::string launchViewer =
        "<launchAfterInstallation><fileName>viewer.exe</fileName><parameters>--open "
        "\"$USERINSTALLDIR\"</parameters></launchAfterInstallation>\n";
    const struct {
        const char* name;
        std::string body;
        bool error;
        std::string finding;  // empty: no finding at all
    } cases[] = {
        {"German licence and a desktop program",
         kName + kFolder + licence(german) + FileWith("", "viewer.exe") + launchViewer, false, ""},
        {"a translated file the product lacks",
         kName + kFolder + licence("<translation><language>ja</language><fileName>ja.rtf</fileName></translation>") +
             FileWith(""),
         true,
         "preInstallationMessage/translations/translation/fileName: Unable to locate the translated pre-installation "
         "message file \"ja.rtf\""},
        {"a translation without its language",
         kName + kFolder + licence("<translation><title>Lizenz</title></translation>") + FileWith(""), true,
         "preInstallationMessage/translations/translation: A translation needs its language"},
        {"a tag no language has",
         kName + kFolder +
             FileWith("<translations><translation><language>ger</language>"
                      "<fileDescription>Gezeiten</fileDescription>"
                      "</translation></translations>"),
         true, "installationFile/translations/translation/language: \"ger\" is not one of en, de, fr"},
        {"a second translation into one language", kName + kFolder + licence(german + german) + FileWith(""), false,
         "Another translation into \"de\" comes before this one, which is not read"},
        {"a program that goes to the handheld",
         kName + FileWith("<destination>$PALM_DEVICE</destination>") +
             "<launchAfterInstallation><fileName>tide.prc</fileName></launchAfterInstallation>\n",
         true,
         "launchAfterInstallation/fileName: launchAfterInstallation names \"tide.prc\", which goes to the handheld"},
        {"a program the product does not install", kName + kFolder + FileWith("") + launchViewer, true,
         "launchAfterInstallation names \"viewer.exe\", which no installationFile installs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool clean = true;
        const auto report = Check(c.body, clean);
        const std::string text = Joined(report);
        // An empty piece is found in any text, so searching for it would prove nothing; the case
        // without findings is tested by the counts in the last entry instead.
        if (c.finding.empty())
            EXPECT_TRUE(EndsWith(report.back(), "settings.xml: 0 errors, 0 warnings")) << text;
        else
            EXPECT_NE(text.find(c.finding), std::string::npos) << text;
        EXPECT_EQ(clean, !c.error) << text;
    }
}

}  // namespace
}  // namespace tarvo::test
