// File groups, installation files, shortcuts, conduits and registry changes as the loader reads them.
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "base/TextUtils.h"
#include "xml/vlxmlUtils.h"

namespace tarvo::test {
namespace {

using TRecordTest = TSettingsTest;

// The fixed start is 47 characters long, so the first child begins at column 48 of its line. The
// positions expected in the error cases below count on this, and a longer file name here would
// shift them.
std::string FileRecord(const std::string& children) {
    return "<installationFile><fileName>tide.prc</fileName>" + children + "</installationFile>";
}

// The smallest conduit used here has no COM or Java settings. It needs the priority, because a
// conduit without one fails to load, as a case below shows.
const std::string kConduit =
    "<conduit><fileName>tide.dll</fileName><creatorID>TIDE</creatorID>"
    "<priority>2</priority></conduit>";

// Each record breaks one rule; the messages nest from the loader inwards.
TEST_F(TRecordTest, RecordErrorsNestTheirPrefixes) {
    // Each level adds its text behind that of the level around it. A bad priority therefore reads
    // "Error in Installation Settings: ", then the installation file's prefix, then the conduit's,
    // and at last the reason.
    const std::string loader = "Error in Installation Settings: ";
    const std::string group = loader + "Error loading File Groups from XML Node: ";
    const std::string file = loader + "Error loading installation file from XML Node: ";
    const std::string conduit = file + "Error loading Conduit settings from XML Node: ";
    const std::string registry = loader + "Error loading registry settings from XML Node: ";
    // A missing element has no position of its own, so the error gives that of its parent: without
    // id, a fileGroup is reported at column 1, where the group starts. An element that is there
    // gives its own: the id in <fileGroup><id>one</id> starts at column 12, after the 11
    // characters of <fileGroup>.
    struct TCase {
        std::string body;
        std::string where;  // line, column and path of the element, told after the records' prefixes
        // The whole message without the position, which the loop below puts in.
        std::string message;
    } const cases[] = {
        {"<fileGroup><description>Games</description></fileGroup>", "Line 4, column 1, fileGroup/id",
         group + "'' is not a valid integer value"},
        {"<fileGroup><id>one</id><description>Games</description></fileGroup>", "Line 4, column 12, fileGroup/id",
         group + "'one' is not a valid integer value"},
        {"<fileGroup><id>1</id></fileGroup>", "Line 4, column 1, fileGroup/description",
         group + "A file group needs a description"},
        {"<fileGroup><id>1</id><description/></fileGroup>", "Line 4, column 22, fileGroup/description",
         group + "A file group needs a description"},
        {"<fileGroup><id>1</id><description>G</description><hideContents>no</hideContents></fileGroup>",
         "Line 4, column 50, fileGroup/hideContents", group + "'no' is not a valid boolean value"},
        {FileRecord("<fileGroup>first</fileGroup>"), "Line 4, column 48, installationFile/fileGroup",
         file + "'first' is not a valid integer value"},
        {FileRecord("<cardInstallable>maybe</cardInstallable>"), "Line 4, column 48, installationFile/cardInstallable",
         file + "'maybe' is not a valid boolean value"},
        {FileRecord("<destination>$PALMUSERDIR</destination>" + kConduit),
         "Line 4, column 48, installationFile/destination", file + "Conduit Files cannot be installed to $PALMUSERDIR"},
        {FileRecord("<conduit><fileName>tide.dll</fileName><creatorID>TIDE</creatorID></conduit>"),
         "Line 4, column 48, installationFile/conduit/priority", conduit + "'' is not a valid integer value"},
        {FileRecord("<conduit><priority>high</priority></conduit>"),
         "Line 4, column 57, installationFile/conduit/priority", conduit + "'high' is not a valid integer value"},
        {FileRecord("<conduit><priority>1</priority><JavaSettings><ClassPath>a<b/></ClassPath></JavaSettings>"
                    "</conduit>"),
         "Line 4, column 93, installationFile/conduit/JavaSettings/ClassPath",
         conduit + "Error loading Java settings from XML Node: The element \"ClassPath\" holds more than plain text"},
        {FileRecord("<conduit><priority>1</priority><COMSettings><COMClient><x/></COMClient></COMSettings></conduit>"),
         "Line 4, column 92, installationFile/conduit/COMSettings/COMClient",
         conduit + "Error loading COM settings from XML Node: The element \"COMClient\" holds more than plain text"},
        // Shortcut errors carry no prefix of their own.
        {FileRecord("<shortCut><iconIndex>first</iconIndex></shortCut>"),
         "Line 4, column 58, installationFile/shortCut/iconIndex", file + "'first' is not a valid integer value"},
        {FileRecord("<shortCut><copyToDesktop/></shortCut>"),
         "Line 4, column 58, installationFile/shortCut/copyToDesktop", file + "'' is not a valid boolean value"},
        {FileRecord("<executeAfterInstallation><doNotInstall>y</doNotInstall></executeAfterInstallation>"),
         "Line 4, column 74, installationFile/executeAfterInstallation/doNotInstall",
         file + "'y' is not a valid boolean value"},
        // installByDefault found only inside the shortcut: the file's own reads as present and empty.
        {FileRecord("<shortCut><installByDefault>true</installByDefault></shortCut>"),
         "Line 4, column 1, installationFile/installByDefault", file + "'' is not a valid boolean value"},
        {kFile + "<registryChanges><value><hivePath>S</hivePath><Name>n</Name></value></registryChanges>",
         "Line 5, column 18, registryChanges/value/integerValue", registry + "'' is not a valid integer value"},
        {kFile + "<registryChanges><value><hivePath>S</hivePath><valueType>stringvalue</valueType>"
                 "<stringValue>s</stringValue></value></registryChanges>",
         "Line 5, column 18, registryChanges/value/integerValue", registry + "'' is not a valid integer value"},
        {kFile + "<registryChanges><value><hivePath>S</hivePath><integerValue>12a</integerValue></value>"
                 "</registryChanges>",
         "Line 5, column 47, registryChanges/value/integerValue", registry + "'12a' is not a valid integer value"},
        // Without a key path the value would land in the root key itself.
        {kFile + "<registryChanges><value><hivepath>S</hivepath><integerValue>1</integerValue></value>"
                 "</registryChanges>",
         "Line 5, column 18, registryChanges/value/hivePath", registry + "A registry value needs a hivePath"},
    };
    for (const auto& c : cases) {
        const std::string body = kProduct + c.body;
        // The search runs from the end to find the innermost prefix, and 15 is the length of "from
        // XML Node: ". For a bad ClassPath the position thus comes after the Java prefix, not
        // after the conduit's. A new case must contain this phrase; otherwise the split would land
        // at a meaningless place.
        const auto inner = c.message.rfind("from XML Node: ") + 15;
        const std::string expected = c.message.substr(0, inner) + c.where + ": " + c.message.substr(inner);
        // A body with no installation file gets one at its end. Placed there, it leaves the line
        // and column of the tested record unchanged.
        EXPECT_EQ(LoadError(body.find("installationFile") == std::string::npos ? body + kFile : body), expected)
            << c.body;
        // Each round ends with a new engine, so that no case loads on top of the one before. The
        // other loops over Load in these tests do the same.
        NewEngine();
    }
}

// The ids are 2 and then -1, with an installation file between the groups, so neither sorting by
// id nor stopping at the first other element would pass.
TEST_F(TRecordTest, FileGroupsInDocumentOrder) {
    Load(kProduct + "<fileGroup><id>2</id><description>Charts</description></fileGroup>" + kFile +
         "<fileGroup><id>-1</id><description> Extras </description><installByDefault>false</installByDefault>"
         "<hideContents>true</hideContents></fileGroup>");
    const auto& groups = Settings().FileGroups;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->id, 2);
    EXPECT_EQ(groups[0]->description, "Charts");
    // The first group gives neither flag: it is installed by default and shows its contents.
    EXPECT_TRUE(groups[0]->installByDefault);
    EXPECT_FALSE(groups[0]->hideContents);
    // A negative id is accepted.
    EXPECT_EQ(groups[1]->id, -1);
    // Spaces around a description are kept, not trimmed.
    EXPECT_EQ(groups[1]->description, " Extras ");
    EXPECT_FALSE(groups[1]->installByDefault);
    EXPECT_TRUE(groups[1]->hideContents);
}

// kFile gives no optional element, so these are the values that later code sees when the vendor
// says nothing.
TEST_F(TRecordTest, InstallationFileDefaults) {
    Load(kProduct + kFile);
    const auto& f = File(0);
    EXPECT_EQ(f.fileName, "tide.prc");
    // Without a destination the file goes to the installation folder.
    EXPECT_EQ(f.destination, "$USERINSTALLDIR");
    // This flag tells a default destination from one the vendor wrote, even if both have the same
    // text.
    EXPECT_FALSE(f.destinationGiven);
    // Below 1 KB the size is told in bytes.
    EXPECT_EQ(f.fileDescription, "tide.prc (10 bytes)");
    EXPECT_FALSE(f.conduit);
    EXPECT_FALSE(f.shortCut);
    EXPECT_FALSE(f.executeAfterInstallation);
    EXPECT_FALSE(f.cardInstallable);
    EXPECT_FALSE(f.forceCardInstallation);
    EXPECT_FALSE(f.registerAsNotifier);
    EXPECT_FALSE(f.registerDll);
    // 0 stands for no group, which is why ungrouped is true beside it.
    EXPECT_EQ(f.fileGroup, 0);
    EXPECT_TRUE(f.ungrouped);
    EXPECT_TRUE(f.installByDefault);
}

// A vendor on Linux writes "/": the file's folders are Windows' own.
TEST_F(TRecordTest, SlashesInFileNameAndDestinationReadAsBackslashes) {
    // The file is stored under its Windows name, while the document below asks for maps/sky1.dat.
    scratch.Write("maps\\sky1.dat", "sky");
    Load(kProduct +
         "<installationFile><fileName>maps/sky1.dat</fileName>"
         "<destination>$USERINSTALLDIR/Data/</destination></installationFile>");
    EXPECT_EQ(File(0).fileName, "maps\\sky1.dat");
    // The slash at the end is converted too and stays in place; it is not cut off.
    EXPECT_EQ(File(0).destination, "$USERINSTALLDIR\\Data\\");
}

// The number is cut to its low 16 bits, and ungrouped follows the number that is kept, not the
// text. So 65536 becomes 0 and counts as ungrouped, while 65537 becomes 1 and puts the file into
// group 1.
TEST_F(TRecordTest, FileGroupNumberIsKeptIn16Bits) {
    struct TCase {
        std::string element;
        // The same width as the stored field, so the expected value cannot hold more than the
        // record does.
        int16_t group;
        bool ungrouped;
    } const cases[] = {
        {"", 0, true},
        {"<fileGroup>0</fileGroup>", 0, true},
        {"<fileGroup>3</fileGroup>", 3, false},
        {"<fileGroup>-2</fileGroup>", -2, false},
        {"<fileGroup>65536</fileGroup>", 0, true},
        {"<fileGroup>65537</fileGroup>", 1, false},
    };
    for (const auto& c : cases) {
        Load(kProduct + FileRecord(c.element));
        // The element is added to the failure text because the loop would otherwise not tell which
        // case failed.
        EXPECT_EQ(File(0).fileGroup, c.group) << c.element;
        EXPECT_EQ(File(0).ungrouped, c.ungrouped) << c.element;
        NewEngine();
    }
}

TEST_F(TRecordTest, DescriptionGetsTheSizeText) {
    scratch.Write("chart.pdb", std::string(1536, 'c'));
    // Two files, one without and one with a description, show both starting texts that the size
    // can be added to.
    Load(kProduct + "<installationFile><fileName>chart.pdb</fileName></installationFile>" +
         FileRecord("<fileDescription>Tide tables</fileDescription>"));
    EXPECT_EQ(File(0).fileDescription, "chart.pdb (1.5 KB)");
    EXPECT_EQ(File(1).fileDescription, "Tide tables (10 bytes)");
}

// A missing file has no size text; the record itself adds none until asked.
TEST(TRecordDirect, MissingFileHasNoSizeText) {
    // The record is built straight from a parsed document, without the fixture and the loader.
    // That makes it possible to look at it before and after the size text is asked for.
    auto document = TXmlDocument::LoadFromText(
        L"<installationFile><fileName>no such file.prc</fileName><fileDescription>Tides</fileDescription>"
        L"</installationFile>");
    TPalmInstallerFile missing(document.Root(), TLanguage::English);
    EXPECT_FALSE(missing.AppendSizeText("C:\no such folder\no such file.prc"));
    EXPECT_FALSE(missing.AppendSizeText(BinaryDirectory()));  // a folder is no file
    // A call that returns false must leave the description as it was, so two refusals in a row
    // have added nothing.
    EXPECT_EQ(missing.fileDescription, "Tides");
    // The path is joined without a separator, so BinaryDirectory has to end in one. Tarvo.exe must
    // lie in that folder for the check on the size to pass.
    auto present = TXmlDocument::LoadFromText(
        ToWide("<installationFile><fileName>" + BinaryDirectory() + "Tarvo.exe</fileName></installationFile>"));
    // This copy stays without a size and serves as the text to compare with; being const, it
    // cannot be changed by mistake.
    const TPalmInstallerFile withoutSize(present.Root(), TLanguage::English);
    EXPECT_EQ(withoutSize.fileDescription, BinaryDirectory() + "Tarvo.exe");
    TPalmInstallerFile sized(present.Root(), TLanguage::English);
    EXPECT_TRUE(sized.AppendSizeText(BinaryDirectory() + "Tarvo.exe"));
    // Only a difference is checked, because the size of the program changes from build to build.
    EXPECT_NE(sized.fileDescription, withoutSize.fileDescription);
}

// Texts only shown to the person keep every character, whatever the system's
// code page: the wizard puts them on the screen as UTF-8.
TEST(TRecordDirect, ShownTextsKeepEveryCharacter) {
    auto group =
        TXmlDocument::LoadFromText(L"<fileGroup><id>1</id><description>\x6D77\x56F3 Karten</description></fileGroup>");
    // Each of the two characters takes three bytes in UTF-8: 6D77 becomes E6 B5 B7, and 56F3
    // becomes E5 9B B3. Reading through a code page that lacks them would lose them.
    EXPECT_EQ(TFileGroup(group.Root(), TLanguage::English).description, "\xE6\xB5\xB7\xE5\x9B\xB3 Karten");
    auto file = TXmlDocument::LoadFromText(
        L"<installationFile><fileName>maps.pdb</fileName><fileDescription>Cartes \x00E9t\x00E9</fileDescription>"
        L"</installationFile>");
    // E9 becomes the two bytes C3 A9. The t between them is no hex digit, so it ends the escape
    // before it; a letter from a to f there would be taken into the number.
    EXPECT_EQ(TPalmInstallerFile(file.Root(), TLanguage::English).fileDescription, "Cartes \xC3\xA9t\xC3\xA9");
}

// Here the text goes in as UTF-8 bytes through the whole loader, and the same bytes must come out.
TEST_F(TRecordTest, MessageCaptionsKeepEveryCharacterAndTheTitleDefaultsToTheProduct) {
    scratch.Write("licence.txt", "terms");
    Load(kProduct + kFile +
         "<preInstallationMessage><fileName>licence.txt</fileName><caption>\xE6\xB5\xB7\xE5\x9B\xB3</caption>"
         "</preInstallationMessage>");
    EXPECT_EQ(Settings().preInstallationMessage.caption, "\xE6\xB5\xB7\xE5\x9B\xB3");
    // The message gives no title, so the product name from kProduct is used.
    EXPECT_EQ(Settings().preInstallationMessage.title, "Tide Tables");
}

// Only the exact value is refused for a conduit; the macro check is case-sensitive.
TEST_F(TRecordTest, ConduitDestinationsBesidesExactPalmUserDir) {
    // Each text differs from the refused one in a single way: a subfolder, small letters, a space
    // at the end, or another macro. The space also shows that a destination is not trimmed before
    // it is compared.
    for (const char* destination : {"$PALMUSERDIR\\Tides", "$palmuserdir", "$PALMUSERDIR ", "$PALM_DEVICE"}) {
        const std::string body =
            kProduct + FileRecord(std::string("<destination>") + destination + "</destination>" + kConduit);
        // In small letters it is no macro but a relative folder, which is refused after the record is read.
        if (std::string(destination) == "$palmuserdir")
            EXPECT_NE(LoadError(body).find("is not a full path"), std::string::npos);
        else
            Load(body);
        // The record is complete in both branches, so it can be read even after the failed load.
        EXPECT_EQ(File(0).destination, destination);
        EXPECT_TRUE(File(0).conduit);
        NewEngine();
    }
}

// An empty destination would be the working directory: refused before anything changes.
TEST_F(TRecordTest, DestinationFoundOnlyDeeperReadsEmpty) {
    // Looking for the element also finds one deeper in the record, so the destination counts as
    // given and $USERINSTALLDIR is not filled in. The value is then read from the file's own
    // children, where there is none, and comes out empty.
    const std::string error =
        LoadError(kProduct + FileRecord("<shortCut><destination>elsewhere</destination></shortCut>"));
    EXPECT_EQ(File(0).destination, "");
    // Only the end of the message is looked for, so the prefixes and the position may change
    // without breaking this test.
    EXPECT_NE(error.find("installationFile/destination: The destination \"\" is not a full path"), std::string::npos)
        << error;
}

// A conduit with neither COM nor Java settings leaves both unset, and that is how later code can
// tell it from the other kinds.
TEST_F(TRecordTest, NativeConduitHasEmptyOptionalTexts) {
    Load(kProduct + FileRecord(kConduit));
    const auto& c = *File(0).conduit;
    EXPECT_EQ(c.fileName, "tide.dll");
    EXPECT_EQ(c.creatorID, "TIDE");
    EXPECT_EQ(c.priority, 2);
    // Going through pointers compares the six fields themselves without copying them.
    for (const auto* text : {&c.file, &c.directory, &c.remote, &c.name, &c.user, &c.info}) EXPECT_EQ(*text, "");
    EXPECT_FALSE(c.COMSettings);
    EXPECT_FALSE(c.JavaSettings);
}

// Leaves out whatever a conduit can do without. The priority stays, and a negative one is
// accepted.
TEST_F(TRecordTest, ConduitEngineSettings) {
    Load(kProduct + FileRecord("<conduit><priority>-3</priority><JavaSettings><ClassPath>$SYSDIR\\x.jar</ClassPath>"
                               "</JavaSettings><COMSettings><COMClient>Tide.Sync</COMClient><name>inner</name>"
                               "</COMSettings></conduit>"));
    const auto& c = *File(0).conduit;
    // Texts without a presence test read empty when missing.
    EXPECT_EQ(c.fileName, "");
    // A missing file name or creator ID is no error at this stage, unlike a missing priority.
    EXPECT_EQ(c.creatorID, "");
    EXPECT_EQ(c.priority, -3);
    // name exists only inside the COM settings: present, and empty.
    EXPECT_EQ(c.name, "");
    ASSERT_TRUE(c.JavaSettings);
    EXPECT_EQ(c.JavaSettings->ClassPath, "$SYSDIR\\x.jar");
    // Java settings with only a class path still load.
    EXPECT_EQ(c.JavaSettings->ClassName, "");
    ASSERT_TRUE(c.COMSettings);
    // The COM client is kept as plain text, so a name such as Tide.Sync is accepted as well as a
    // path.
    EXPECT_EQ(c.COMSettings->COMClient, "Tide.Sync");
}

// The whole text must match one of the known spellings. SHIFTCTRL has the right words in the wrong
// order and gives 0, as do small letters and a leading space. A wrong text thus means no
// modifiers, not an error.
TEST(ShortcutSettings, ModifierBytes) {
    struct TCase {
        const char* text;
        uint8_t value;
    } const cases[] = {
        // The HOTKEYF flags Windows reads: SHIFT 1, CONTROL 2, ALT 4, summed.
        {"SHIFT", 1},        {"CTRL", 2}, {"CTRLSHIFT", 3}, {"ALT", 4}, {"ALTSHIFT", 5}, {"CTRLALT", 6},
        {"CTRLALTSHIFT", 7}, {"ctrl", 0}, {"SHIFTCTRL", 0}, {"", 0},    {" ALT", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortcutModifierByte(c.text), c.value) << c.text;
}

// Unlike the modifiers, these words are matched without regard to case. Spaces still count, and an
// unknown word such as maximised falls back to 1, the normal window.
TEST(ShortcutSettings, WindowStates) {
    struct TCase {
        const char* text;
        int32_t value;
    } const cases[] = {
        // A link reads 7 as minimized (2 would show it normal).
        {"minimized", 7}, {"MINIMIZED", 7}, {"Maximized", 3}, {"maximized", 3},
        {"normal", 1},    {"", 1},          {"maximised", 1}, {" maximized", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowStateValue(c.text), c.value) << c.text;
}

TEST_F(TRecordTest, ShortcutDefaultsAndPresenceOnlyFlags) {
    // The empty shortCutKey is the case to note: it is present but has no first character to take
    // a key from.
    Load(kProduct + FileRecord("<shortCut><copyToQuickLaunch>true</copyToQuickLaunch><shortCutKey></shortCutKey>"
                               "<windowState>Maximized</windowState></shortCut>"));
    const auto& s = *File(0).shortCut;
    // Without a description the shortcut is named after the file, and the "(10 bytes)" of the
    // file's own description is not taken along.
    EXPECT_EQ(s.description, "tide.prc");
    EXPECT_EQ(s.parameters, "");
    EXPECT_EQ(s.startupDirectory, "");
    // A missing flag reads false, while one that is present but empty is an error, as the case
    // with <copyToDesktop/> above shows.
    EXPECT_FALSE(s.copyToDesktop);
    EXPECT_TRUE(s.copyToQuickLaunch);
    // 0 means that the link has no hot key.
    EXPECT_EQ(s.shortCutKey, 0);
    EXPECT_EQ(s.shortCutKeyModifiers, 0);
    EXPECT_EQ(s.windowState, 3);
    EXPECT_EQ(s.iconPath, "");
    EXPECT_EQ(s.iconIndex, 0);
    // The record gives no element for these two, and they are still empty after loading.
    EXPECT_EQ(s.target, "");
    EXPECT_EQ(s.linkFolder, "");
}

// Only the t of "tides" counts; the rest of the text is ignored.
TEST_F(TRecordTest, ShortcutHotKeyFromTheFirstCharacter) {
    Load(kProduct + FileRecord("<shortCut><shortCutKey>tides</shortCutKey>"
                               "<shortCutKeyModifiers>CTRLALTSHIFT</shortCutKeyModifiers></shortCut>"));
    // VkKeyScanA returns the key code in the low byte and the shift state in the high byte. Only
    // the low byte is kept, since the modifiers come from their own element.
    EXPECT_EQ(File(0).shortCut->shortCutKey, LOBYTE(VkKeyScanA('t')));
    EXPECT_EQ(File(0).shortCut->shortCutKey, 'T');
    // 1 for SHIFT, 2 for CONTROL and 4 for ALT add up to 7.
    EXPECT_EQ(File(0).shortCut->shortCutKeyModifiers, 7);
}

// The first record has an empty element and the second a filled one. Being there is enough to have
// the program run, and its missing children read as empty or false. Both records name the same
// file, which the loader allows.
TEST_F(TRecordTest, PostInstallationProgram) {
    Load(kProduct + FileRecord("<executeAfterInstallation/>") +
         "<installationFile><fileName>tide.prc</fileName><executeAfterInstallation><parameters>/q {?username?}"
         "</parameters><doNotWaitForCompletion>true</doNotWaitForCompletion></executeAfterInstallation>"
         "</installationFile>");
    EXPECT_TRUE(File(0).executeAfterInstallation);
    EXPECT_EQ(File(0).postInstall.parameters, "");
    EXPECT_FALSE(File(0).postInstall.doNotInstall);
    EXPECT_FALSE(File(0).postInstall.onlyExecuteIfSelected);
    EXPECT_FALSE(File(0).postInstall.doNotWaitForCompletion);
    EXPECT_TRUE(File(1).executeAfterInstallation);
    // The macro is stored as written and not replaced during loading.
    EXPECT_EQ(File(1).postInstall.parameters, "/q {?username?}");
    EXPECT_TRUE(File(1).postInstall.doNotWaitForCompletion);
}

TEST_F(TRecordTest, RegistryFilesAndValuesKeepTheirOrder) {
    // Files and values are mixed on purpose: each kind goes to its own list and keeps its order
    // there. A child that is not a registryFile is read as a value whatever its name, so value and
    // anyName work alike.
    Load(kProduct + kFile +
         "<registryChanges>\r\n"
         "  <registryFile><fileName>one.reg</fileName><conduitReplacementFilename>tide.dll"
         "</conduitReplacementFilename></registryFile>\r\n"
         "  <value><rootKey>HKEY_LOCAL_MACHINE</rootKey><hivePath>Software\\Tides</hivePath><Name>Level</Name>"
         "<valueType>stringValue</valueType><stringValue> high </stringValue><integerValue>x</integerValue></value>\r\n"
         "  <registryFile><fileName>two.reg</fileName></registryFile>\r\n"
         "  <anyName><hivePath>Software\\Tides</hivePath><integerValue>-5</integerValue>"
         "<stringValue>ignored</stringValue></anyName>\r\n"
         "</registryChanges>\r\n");
    const auto& s = Settings();
    // The parentheses are needed because the preprocessor would otherwise take the comma between
    // the braces as the start of another macro argument.
    EXPECT_EQ(s.RegistryFiles, (std::vector<std::string>{"one.reg", "two.reg"}));
    // A file without a replacement name adds an empty text, which keeps both lists equally long
    // and their positions matched.
    EXPECT_EQ(s.ConduitReplacementFiles, (std::vector<std::string>{"tide.dll", ""}));
    ASSERT_EQ(s.RegistryChanges.size(), 2u);
    const auto& text = s.RegistryChanges[0];
    EXPECT_EQ(text.rootKey, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(text.hivePath, "Software\\Tides");
    EXPECT_EQ(text.Name, "Level");
    EXPECT_TRUE(text.isStringValue);
    EXPECT_EQ(text.stringValue, " high ");
    // For a string value the integerValue element is not parsed, so its "x" causes no error and
    // the number stays 0. The valueType must be spelled exactly: stringvalue is treated as a
    // number in the error cases above.
    EXPECT_EQ(text.integerValue, 0);
    const auto& number = s.RegistryChanges[1];
    // Without a rootKey the value goes under the current user.
    EXPECT_EQ(number.rootKey, HKEY_CURRENT_USER);
    // An empty name is allowed; in the Windows registry it means the default value of the key.
    EXPECT_EQ(number.Name, "");
    // Without a valueType the value is a number, and the stringValue beside it is dropped.
    EXPECT_FALSE(number.isStringValue);
    EXPECT_EQ(number.integerValue, -5);
    EXPECT_EQ(number.stringValue, "");
}

// Long and short names are matched with regard to case. Any other text listed here, such as hklm
// or an empty one, gives HKEY_CURRENT_USER without an error, so a misspelt root key does not stop
// the load.
TEST(RegistryChangeSettings, RootKeys) {
    struct TCase {
        const char* text;
        HKEY root;
    } const cases[] = {
        {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
        {"HKEY_USERS", HKEY_USERS},
        {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
        {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
        {"hkey_local_machine", HKEY_CURRENT_USER},
        {"HKLM", HKEY_LOCAL_MACHINE},
        {"HKCU", HKEY_CURRENT_USER},
        {"HKCR", HKEY_CLASSES_ROOT},
        {"HKU", HKEY_USERS},
        {"hklm", HKEY_CURRENT_USER},
        {"", HKEY_CURRENT_USER},
    };
    for (const auto& c : cases) EXPECT_EQ(RootKeyFromText(c.text), c.root) << c.text;
}

}  // namespace
}  // namespace tarvo::test
