// What loads and installs without a word but not as the vendor meant: each
// slip is an error where the installation would fail or put something
// elsewhere, a warning where it may be meant; /strict fails on warnings too.
#include <gtest/gtest.h>

#include "run/SettingsCheckRun.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

const std::string kTop =
    "<productName>Tide Tables</productName>\n"
    "<defaultPCInstallationPath>$PROGFILESDIR\\Tides</defaultPCInstallationPath>\n";

// The element stays on one line, which fixes the columns: 18 characters of opening tag and 35 of
// fileName put the text given at column 54, where the destination finding points.
std::string Viewer(const std::string& more) {
    return "<installationFile><fileName>TideViewer.exe</fileName>" + more + "</installationFile>\n";
}
// The conduit that a conduitReplacementFilename has to match: TideConduit.dll is refused against
// it, while tidesync.DLL matches although its case differs.
const std::string kConduit =
    "<installationFile><fileName>TideSync.dll</fileName><conduit><creatorID>TIDE</creatorID>"
    "<priority>2</priority></conduit></installationFile>\n";

// Each test has its own product folder, while the cases within one test share it and replace
// settings.xml in turn.
class SettingsCheckGaps : public testing::Test {
protected:
    // The files that the bodies install or import exist, so a finding about a missing file cannot
    // mix with the slip under test.
    void SetUp() override {
        product.Write("TideViewer.exe", "viewer");
        product.Write("TideSync.dll", "conduit");
        product.Write("data\\stations.dat", "stations");
        product.Write("tides.reg", "REGEDIT4\r\n");
    }
    // Writes the document, checks the folder and returns the report as one text; clean receives
    // the verdict, which strict turns false on warnings as well.
    std::string Check(const std::string& body, bool& clean, bool strict = false) {
        product.Write("settings.xml", "<?xml version=\"1.0\"?>\n<settings>\n" + kTop + body + "</settings>\n");
        std::vector<std::string> report;
        clean = CheckProductSettings(product.path(), report, strict);
        std::string text;
        // The line end after each entry keeps a searched finding from matching across two entries.
        for (const auto& line : report) text += line + "\n";
        return text;
    }

    TScratchDirectory product;
};

TEST_F(SettingsCheckGaps, EachGapIsFoundWhereItStands) {
    const struct {
        const char* name;
        std::string body;
        bool error;
        std::string finding;
    } cases[] = {
        {"hivePath with the root's long name",
         Viewer("") +
             "<registryChanges><value><rootKey>HKLM</rootKey><hivePath>HKEY_LOCAL_MACHINE\\Software\\Tides</hivePath>"
             "<Name>Level</Name><valueType>stringValue</valueType><stringValue>4</stringValue></value>"
             "</registryChanges>\n",
         true,
         "error: Line 6, column 48, registryChanges/value/hivePath: The hivePath "
         "\"HKEY_LOCAL_MACHINE\\Software\\Tides\" starts with the root's name \"HKEY_LOCAL_MACHINE\""},
        {"hivePath with a short root name after a backslash",
         Viewer("") + "<registryChanges><value><hivePath>\\hkcu\\Software</hivePath><Name>A</Name>"
                      "<valueType>stringValue</valueType><stringValue>4</stringValue></value></registryChanges>\n",
         true, "starts with the root's name \"hkcu\""},
        {"destination ending in the file's own name",
         Viewer("<destination>$USERINSTALLDIR\\TideViewer.exe</destination>"), true,
         "error: Line 5, column 54, installationFile/destination: The destination "
         "\"$USERINSTALLDIR\\TideViewer.exe\" ends in the file's own name: the file would be installed as "
         "$USERINSTALLDIR\\TideViewer.exe\\TideViewer.exe"},
        {"destination doubling the file's folder",
         "<installationFile><fileName>data\\stations.dat</fileName><destination>$USERINSTALLDIR\\Data"
         "</destination></installationFile>\n",
         false,
         "warning: Line 5, column 57, installationFile/destination: The file keeps its folder \"data\" below the "
         "destination \"$USERINSTALLDIR\\Data\" and is installed as $USERINSTALLDIR\\Data\\data\\stations.dat"},
        {"macro in the Start menu folder",
         "<shortCutDefaults><defaultShortCutPath>$PROGFILESDIR\\Tides</defaultShortCutPath></shortCutDefaults>\n" +
             Viewer(""),
         true,
         "error: Line 5, column 19, shortCutDefaults/defaultShortCutPath: \"$PROGFILESDIR\" is no macro in "
         "defaultShortCutPath"},
        {"registry file for a conduit the product has not",
         kConduit + "<registryChanges><registryFile><fileName>tides.reg</fileName>"
                    "<conduitReplacementFilename>TideConduit.dll</conduitReplacementFilename></registryFile>"
                    "</registryChanges>\n",
         true,
         "error: Line 6, column 62, registryChanges/registryFile/conduitReplacementFilename: No conduit of the "
         "product has the file \"TideConduit.dll\": the registry file would not be imported"},
        {"quotes around the startup directory",
         Viewer("<shortCut><startupDirectory>\"$USERINSTALLDIR\"</startupDirectory></shortCut>"), true,
         "error: Line 5, column 64, installationFile/shortCut/startupDirectory: The startupDirectory "
         "\"$USERINSTALLDIR\" holds quotes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool clean = true;
        const std::string report = Check(c.body, clean);
        // Only a piece is looked for, so a document may give further findings; the verdict below
        // still covers the whole report.
        EXPECT_NE(report.find(c.finding), std::string::npos) << report;
        // A warning leaves the verdict true: the doubled data folder is the one case here with
        // error false.
        EXPECT_EQ(clean, !c.error) << report;
    }
}

// The same product written the way that was meant: no finding at all. A "/"
// is read as "\": the file is found and goes below its folder once.
TEST_F(SettingsCheckGaps, TheMeantFormsPassWithoutAWord) {
    // Starts false so that the expected true must come from Check.
    bool clean = false;
    // Several parts sit close to a slip above: the hivePath holds HKLM, but inside a later key
    // name, the conduit's file differs only in case, and the startup directory has no quotes.
    const std::string report =
        Check("<shortCutDefaults><defaultShortCutPath>Vorlane\\Tides</defaultShortCutPath></shortCutDefaults>\n" +
                  Viewer("<shortCut><startupDirectory>$USERINSTALLDIR</startupDirectory></shortCut>") +
                  "<installationFile><fileName>data/stations.dat</fileName></installationFile>\n" + kConduit +
                  "<registryChanges><registryFile><fileName>tides.reg</fileName><conduitReplacementFilename>"
                  "tidesync.DLL</conduitReplacementFilename></registryFile><value><rootKey>HKLM</rootKey>"
                  "<hivePath>Software\\HKLM Tools</hivePath><Name>A</Name><valueType>stringValue</valueType>"
                  "<stringValue>4</stringValue></value></registryChanges>\n",
              clean);
    EXPECT_TRUE(clean);
    EXPECT_NE(report.find("settings.xml: 0 errors, 0 warnings"), std::string::npos) << report;
}

TEST_F(SettingsCheckGaps, StrictCountsWarningsAsErrors) {
    // The folder data below a destination that already ends in data gives the doubled path
    // data\data\stations.dat, which is a warning and no error.
    const std::string warned =
        "<installationFile><fileName>data\\stations.dat</fileName><destination>$USERINSTALLDIR\\data"
        "</destination></installationFile>\n";
    bool clean = false;
    Check(warned, clean);
    EXPECT_TRUE(clean);
    // The same document turns from passed to failed, yet the counts stay "0 errors, 1 warning":
    // strict changes the verdict and not the finding's kind.
    const std::string report = Check(warned, clean, true);
    EXPECT_FALSE(clean);
    EXPECT_NE(report.find("settings.xml: 0 errors, 1 warning"), std::string::npos) << report;
    // With no finding at all strict still passes; clean is false from the call before, so the true
    // is new.
    Check(Viewer(""), clean, true);
    EXPECT_TRUE(clean);
}

}  // namespace
}  // namespace tarvo::test
