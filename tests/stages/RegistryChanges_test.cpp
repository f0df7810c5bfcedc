#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PalmSetup.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"
#include "engine/UninstallRecord.h"
#include "stages/RegistryFileItems.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// Relative to a root, so the same path serves HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE. TearDown
// deletes this tree under both; a test that writes outside it has to clean up for itself.
constexpr char kTestKey[] = "Software\\TarvoLateRegistryTest";

// A key that cannot be opened and a value that is missing both answer false. The query passes no
// buffers, so type and data play no part: an empty string counts as present. An empty name asks
// for the default value, an empty key for the root itself.
bool HasValue(HKEY root, const std::string& key, const std::string& name) {
    TRegistryKey opened;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, opened.receive()) != ERROR_SUCCESS) return false;
    return RegQueryValueExA(opened.get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// isStringValue is what selects stringValue over integerValue.
TRegChanges StringValue(HKEY root, const std::string& path, const std::string& name, const std::string& value) {
    TRegChanges change;
    change.rootKey = root;
    change.hivePath = path;
    change.Name = name;
    change.isStringValue = true;
    change.stringValue = value;
    return change;
}

// Leaves isStringValue as TRegChanges initialises it, so these tests rely on that default meaning
// an integer, stored as a REG_DWORD.
TRegChanges IntegerValue(HKEY root, const std::string& path, const std::string& name, int32_t value) {
    TRegChanges change;
    change.rootKey = root;
    change.hivePath = path;
    change.Name = name;
    change.integerValue = value;
    return change;
}

class RegistryChangesTest : public testing::Test {
protected:
    // The engine works from the scratch folder, the same one AddRegistryFile writes to, so a bare
    // file name in the settings is found there.
    void SetUp() override { installer_ = test::MakeTestEngine(ui_, product_.path()); }
    // The engine goes before the registry trees are deleted. The last check holds for each test of
    // the fixture: the temporary copy handed to the registry editor may not outlive the stage,
    // also when the stage ended in an error.
    void TearDown() override {
        installer_.reset();
        test::DeleteRegistryTree(HKEY_CURRENT_USER, kTestKey);
        test::DeleteRegistryTree(HKEY_LOCAL_MACHINE, kTestKey);
        EXPECT_FALSE(FileExists(GetTempFolder() + "tmpRegEntry.reg"));
    }

    // A registry file beside the engine, named in the settings.
    void AddRegistryFile(const std::string& name, const std::string& content, const std::string& conduitFile = "") {
        // Empty content names a file without creating it, which is how a test sets up a missing
        // file.
        if (!content.empty()) product_.Write(name, content);
        // The two lists are parallel: entry n of one belongs to entry n of the other. Both grow
        // together here, with an empty string for a file without a conduit, because lists of
        // different length make the stage raise an error.
        installer_->Settings.RegistryFiles.push_back(name);
        installer_->Settings.ConduitReplacementFiles.push_back(conduitFile);
    }

    std::vector<std::string> LogLines() const { return test::SplitLines(test::ReadFile(installer_->Log.Path)); }

    // The engine is built over ui_ and product_, so both are declared ahead of it and are
    // destroyed after it.
    test::TScriptedUserInterface ui_;
    test::TScratchDirectory product_;
    std::unique_ptr<TPalmInstaller> installer_;
};

// The same key with its root spelled out, as registry files and the uninstall record write it. The
// registry functions take the root as a handle and need kTestKey instead.
const std::string kKey = std::string("HKEY_CURRENT_USER\\") + kTestKey;

TEST_F(RegistryChangesTest, ImportsRegistryFilesAsShippedAndPassesOverMissingOnes) {
    // The placeholder is left alone when no conduit is named.
    AddRegistryFile("four.reg", "REGEDIT4\n\n[" + kKey + "\\Four]\n\"Text\"=\"<INSTALL_KEY>\"\n\"Num\"=dword:0000002a");
    // An entry with no name and one whose file is absent are both passed over in silence: neither
    // raises an error or adds a log line, and the file after them is still imported.
    AddRegistryFile("", "");
    AddRegistryFile("missing.reg", "");
    AddRegistryFile("five.reg",
                    "Windows Registry Editor Version 5.00\r\n\r\n[" + kKey + "\\Five]\r\n\"Text\"=\"v5\"\r\n");

    installer_->ApplyRegistryChanges();

    // No conduit was named for this file, so the placeholder arrives as plain text.
    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Four", "Text"), "<INSTALL_KEY>");
    // 0x2a is 42. This is also the last line of a file that ends without a line break, so it shows
    // that the final line is not lost.
    EXPECT_EQ(test::ReadRegistryDword(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Four", "Num"), 42u);
    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Five", "Text"), "v5");
    // Four entries but two launches: one pair of lines for four.reg and one for five.reg, each
    // temporary copy deleted before the next launch.
    const std::vector<std::string> expected{"Applying custom registry changes", "launching regedit",
                                            "deleting temp reg file", "launching regedit", "deleting temp reg file"};
    EXPECT_EQ(LogLines(), expected);
    // The shipped files stay as they were.
    EXPECT_TRUE(FileExists(product_.path() + "four.reg"));
}

// The temporary path is passed to the registry editor, where an unquoted blank would split it in
// two. The test moves the temporary folder to such a path and puts the environment back
// afterwards.
TEST_F(RegistryChangesTest, ImportsFromATemporaryFolderWithABlankInItsPath) {
    test::TScratchDirectory scratch;
    // Ends in a delimiter because GetTempFolder answers with one, and the two are compared as they
    // stand below.
    const std::string temporary = scratch.path() + "temp with blank\\";
    ASSERT_TRUE(CreateDirectoryA(temporary.c_str(), nullptr));
    char savedTmp[MAX_PATH] = {};
    char savedTemp[MAX_PATH] = {};
    GetEnvironmentVariableA("TMP", savedTmp, MAX_PATH);
    GetEnvironmentVariableA("TEMP", savedTemp, MAX_PATH);
    // Windows looks at TMP before TEMP; setting both leaves no doubt which folder is used.
    SetEnvironmentVariableA("TMP", temporary.c_str());
    SetEnvironmentVariableA("TEMP", temporary.c_str());
    // Without this the import could run from the ordinary folder and the test would pass without
    // having tried a blank.
    ASSERT_EQ(GetTempFolder(), temporary);

    AddRegistryFile("blank.reg", "REGEDIT4\r\n\r\n[" + kKey + "\\Blank]\r\n\"Text\"=\"imported\"\r\n");
    installer_->ApplyRegistryChanges();
    // Looked up here because TearDown checks the restored folder, and this one goes with the
    // scratch directory at the end of the test.
    const bool leftOver = FileExists(temporary + "tmpRegEntry.reg");

    // Restored ahead of the expectations, so that later tests see the usual folder whatever these
    // find.
    SetEnvironmentVariableA("TMP", savedTmp);
    SetEnvironmentVariableA("TEMP", savedTemp);
    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Blank", "Text"), "imported");
    EXPECT_FALSE(leftOver);
}

TEST_F(RegistryChangesTest, MismatchedFileListsApplyNothing) {
    AddRegistryFile("one.reg", "REGEDIT4\r\n\r\n[" + kKey + "\\One]\r\n\"Text\"=\"1\"\r\n");
    // Pushed past AddRegistryFile on purpose: now there are two files against one conduit entry.
    installer_->Settings.RegistryFiles.push_back("two.reg");
    installer_->Settings.RegistryChanges.push_back(StringValue(HKEY_CURRENT_USER, kTestKey, "Value", "x"));

    try {
        installer_->ApplyRegistryChanges();
        FAIL() << "no error";
    } catch (const ETarvoError& e) {
        EXPECT_EQ(e.Message(), "Registry Configuration Error");
    }
    // Neither one.reg, which is valid by itself, nor the single value has been written, so the
    // lengths are compared before the first change is made.
    EXPECT_FALSE(test::RegistryKeyExists(HKEY_CURRENT_USER, kTestKey));
}

TEST_F(RegistryChangesTest, WritesValuesFromTheRootWithoutStartingTheRegistryEditor) {
    const std::string key = std::string(kTestKey) + "\\Values";
    // Builds \Software\TarvoLateRegistryTest\Values, the same key as above but with a leading
    // delimiter.
    std::string slashedKey(1, '\\');
    slashedKey += key;
    auto& changes = installer_->Settings.RegistryChanges;
    // The deepest key comes first, so that a writer which kept it open and worked relative to it
    // would put the following values in the wrong place.
    changes.push_back(StringValue(HKEY_CURRENT_USER, key + "\\Deep", "Text", "hello"));
    // Not relative to the key of the value before; with or without a leading delimiter.
    changes.push_back(IntegerValue(HKEY_CURRENT_USER, key, "Plain", 7));
    changes.push_back(IntegerValue(HKEY_CURRENT_USER, slashedKey, "Slashed", -5));
    // The other root, again with a leading delimiter. Running this needs the right to write to
    // HKEY_LOCAL_MACHINE.
    changes.push_back(
        StringValue(HKEY_LOCAL_MACHINE, std::string("\\Software\\TarvoLateRegistryTest"), "Machine", "m"));
    changes.push_back(StringValue(HKEY_CURRENT_USER, key, "Empty", ""));

    installer_->ApplyRegistryChanges();

    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, key + "\\Deep", "Text"), "hello");
    EXPECT_EQ(test::ReadRegistryDword(HKEY_CURRENT_USER, key, "Plain"), 7u);
    // -5 kept in 32 bits: 0x100000000 - 5 = 0xFFFFFFFB.
    EXPECT_EQ(test::ReadRegistryDword(HKEY_CURRENT_USER, key, "Slashed"), 0xFFFFFFFBu);
    // Where the values would have landed had their path been taken relative to the Deep key
    // written before them.
    EXPECT_FALSE(test::RegistryKeyExists(HKEY_CURRENT_USER, key + "\\Deep\\" + key));
    EXPECT_EQ(test::ReadRegistryString(HKEY_LOCAL_MACHINE, kTestKey, "Machine"), "m");
    // Empty data still makes a value; it is neither skipped nor treated as a removal.
    EXPECT_TRUE(HasValue(HKEY_CURRENT_USER, key, "Empty"));
    // No launch and no deletion is logged, so single values do not pass through the registry
    // editor.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Applying custom registry changes"});
}

// Covers both ways of writing, each with a value that existed and one that did not, plus new keys
// two levels deep. RollBack must restore old data and remove whatever was added.
TEST_F(RegistryChangesTest, ARollBackPutsValuesAndKeysBackAsTheyWere) {
    const std::string kept = std::string(kTestKey) + "\\Kept";
    // The size counts the closing null: four letters of "blue" and one more.
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kept.c_str(), "Colour", REG_SZ, "blue", 5), ERROR_SUCCESS);
    const DWORD size = 7;
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kept.c_str(), "Size", REG_DWORD, &size, sizeof size), ERROR_SUCCESS);
    auto& changes = installer_->Settings.RegistryChanges;
    changes.push_back(StringValue(HKEY_CURRENT_USER, kept, "Colour", "red"));
    changes.push_back(IntegerValue(HKEY_CURRENT_USER, kept, "Size", 9));
    changes.push_back(StringValue(HKEY_CURRENT_USER, kept, "Added", "new"));
    changes.push_back(StringValue(HKEY_CURRENT_USER, kept + "\\New\\Deeper", "Added", "new"));
    // A registry file, imported before the values: over a value found, into new keys.
    AddRegistryFile("kept.reg", "REGEDIT4\r\n[" + kKey +
                                    "\\Kept]\r\n\"Shape\"=\"square\"\r\n\"Filed\"=\"x\"\r\n"
                                    "[" +
                                    kKey + "\\Filed\\Deep]\r\n@=\"default\"\r\n");
    // Set before the stage runs, so the file's "square" replaces a value that was already there.
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kept.c_str(), "Shape", REG_SZ, "round", 6), ERROR_SUCCESS);
    installer_->ApplyRegistryChanges();
    // These are assertions because a rollback proves nothing unless the changes were really made
    // first.
    ASSERT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, kept, "Colour"), "red");
    ASSERT_TRUE(HasValue(HKEY_CURRENT_USER, kept + "\\New\\Deeper", "Added"));
    ASSERT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, kept, "Shape"), "square");
    // The empty name is the default value, written as @ in the file.
    ASSERT_TRUE(HasValue(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Filed\\Deep", ""));

    // Called directly on the journal that the stage filled; nothing in the stage failed here.
    installer_->Journal.RollBack(installer_->Log);

    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, kept, "Colour"), "blue");
    DWORD read = 0, readSize = sizeof read;
    // RRF_RT_REG_DWORD refuses other types, so this checks that the type came back along with the
    // number.
    EXPECT_EQ(RegGetValueA(HKEY_CURRENT_USER, kept.c_str(), "Size", RRF_RT_REG_DWORD, nullptr, &read, &readSize),
              ERROR_SUCCESS);
    EXPECT_EQ(read, 7u);
    EXPECT_FALSE(HasValue(HKEY_CURRENT_USER, kept, "Added"));
    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, kept, "Shape"), "round");
    EXPECT_FALSE(HasValue(HKEY_CURRENT_USER, kept, "Filed"));
    // The topmost key created on each path. If it is gone, so are Deeper and Deep below it.
    for (const std::string& created : {kept + "\\New", std::string(kTestKey) + "\\Filed"}) {
        TRegistryKey key;
        EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, created.c_str(), 0, KEY_READ, key.receive()), ERROR_SUCCESS)
            << created;
    }
}

// What the stage adds is recorded for the removal: each key it creates (the
// topmost first) and each value that was not there; a value it found is
// recorded with its earlier type and data (and what the settings write over
// it), and the key that held it is someone else's. Registry files the same
// way, from what they write.
TEST_F(RegistryChangesTest, RecordsTheKeysAndValuesItAdds) {
    const std::string key = std::string(kTestKey) + "\\Values";
    // Also creates the Values key ahead of the stage, which is why no record for that key itself
    // is expected below. The size is six letters and the null.
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), "Found", REG_SZ, "theirs", 7), ERROR_SUCCESS);
    auto& changes = installer_->Settings.RegistryChanges;
    changes.push_back(StringValue(HKEY_CURRENT_USER, key, "Found", "ours"));
    // One path ends in a delimiter and the next does not, yet both mean the same key: the record
    // shows it once as created, without the trailing delimiter.
    changes.push_back(StringValue(HKEY_CURRENT_USER, key + "\\Deep\\Deeper\\", "Text", "hello"));
    // Writes Text a second time with another type. The first write counts as an addition, the
    // second as a replacement of "hello".
    changes.push_back(IntegerValue(HKEY_CURRENT_USER, key + "\\Deep\\Deeper", "Text", 2));
    AddRegistryFile("values.reg", "REGEDIT4\r\n[" + kKey +
                                      "\\Values]\r\n\"Found\"=\"again\"\r\n"
                                      "\"FromFile\"=\"x\"\r\n[" +
                                      kKey + "\\Filed]\r\n");

    installer_->ApplyRegistryChanges();

    const std::string root = "HKEY_CURRENT_USER\\" + key;
    const std::string created = "<deletion deletionType=\"RegistryKey\" deletionPath=\"";
    const std::string value = "<deletion deletionType=\"RegistryValue\" deletionPath=\"";
    const std::string replaced = "<deletion deletionType=\"ReplacedRegistryValue\" deletionPath=\"";
    // The text is compared whole, so order matters: the file's items in file order, then the
    // settings' values. Data is hex of the raw bytes with the null: "theirs" is 74686569727300.
    // Found appears twice, first with "theirs" and then with "again", which the file had put
    // there. The written type and data appear for the settings' values alone. The number 2 is type
    // 4 and, low byte first, 02000000.
    EXPECT_EQ(installer_->FUninstallXml.Text(),
              UninstallRecordOpening() + replaced + root +
                  "\" valueName=\"Found\" earlierType=\"1\" earlierData=\"74686569727300\"/>" + value + root +
                  "\" valueName=\"FromFile\"/>" + created + kKey + "\\Filed\"/>" + replaced + root +
                  "\" valueName=\"Found\" earlierType=\"1\" earlierData=\"616761696E00\" writtenType=\"1\" "
                  "writtenData=\"6F75727300\"/>" +
                  created + root + "\\Deep\"/>" + created + root + "\\Deep\\Deeper\"/>" + value + root +
                  "\\Deep\\Deeper\" valueName=\"Text\"/>" + replaced + root +
                  "\\Deep\\Deeper\" valueName=\"Text\" earlierType=\"1\" earlierData=\"68656C6C6F00\" "
                  "writtenType=\"4\" writtenData=\"02000000\"/>");
    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, key, "FromFile"), "x");
}

// What a registry file writes, read as the registry editor reads it.
TEST(RegistryFileItems, NamesTheKeysAndValuesAFileWrites) {
    using Items = std::vector<TRegistryFileItem>;
    // Nothing reaches the registry here: RegistryFileItems gets text and answers with key and name
    // pairs.
    const std::string key = "HKEY_CURRENT_USER\\Software\\T";
    const struct {
        const char* what;
        std::string text;
        // In the order of the file. A pair without a name is the key line itself, while a pair
        // with an empty name is the default value, so the two must not be confused.
        Items expected;
    } cases[] = {
        {"values and the default value",
         "REGEDIT4\r\n\r\n[" + key + "]\r\n\"A\"=\"1\"\r\n@=\"d\"\r\n\"B\"=dword:1\n",
         {{key, std::nullopt}, {key, "A"}, {key, ""}, {key, "B"}}},
        {"quotes and backslashes in a name",
         "[" + key + "]\n\"a \\\"b\\\\\" = \"x\"\n",
         {{key, std::nullopt}, {key, "a \"b\\"}}},
        {"continued hex data",
         "[" + key + "]\n\"H\"=hex:01,02,\\\n  03\n\"I\"=hex:04\n",
         {{key, std::nullopt}, {key, "H"}, {key, "I"}}},
        {"removals write nothing", "[-" + key + "]\n\"A\"=\"1\"\n[" + key + "]\n\"B\"=-\n", {{key, std::nullopt}}},
        {"nothing before the first key", "\"A\"=\"1\"\n; comment\n", {}},
        {"UTF-16 with its mark", std::string("\xFF\xFE[\0K\0]\0\n\0", 10), {{"K", std::nullopt}}},
    };
    // Some rows worth tracing: the written name "a \"b\\" loses its escapes and becomes a "b\. A
    // backslash at the end of a hex line joins the next line to it, so "03" is no item. A [-key]
    // line silences the values under it until the next key, and "B"=- is left out too. The UTF-16
    // row gives its length, 10, because the text holds nulls: two bytes of mark and four
    // characters of two bytes.
    for (const auto& c : cases) EXPECT_EQ(RegistryFileItems(c.text), c.expected) << c.what;
}

TEST_F(RegistryChangesTest, AValueThatCannotBeWrittenStopsTheValuesAfterIt) {
    struct TCase {
        const char* what;
        TRegChanges failing;
    };
    // Windows allows 255 characters for one key name and 16383 for a value name, so 300 and 20000
    // are refused by the registry itself.
    const std::string tooLong(300, 'k');
    const TCase cases[] = {
        {"key", StringValue(HKEY_CURRENT_USER, std::string(kTestKey) + "\\" + tooLong, "Bad", "x")},
        {"value", StringValue(HKEY_CURRENT_USER, kTestKey, std::string(20000, 'n'), "x")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto& changes = installer_->Settings.RegistryChanges;
        // Assigning replaces the list of the case before, since both cases run on one engine. The
        // failing change stands in the middle so that both its sides can be checked.
        changes = {IntegerValue(HKEY_CURRENT_USER, kTestKey, "Before", 1), c.failing,
                   IntegerValue(HKEY_CURRENT_USER, kTestKey, "After", 2)};
        try {
            installer_->ApplyRegistryChanges();
            // Unlike FAIL this does not leave the test, so the cleanup below and the other case
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const ETarvoError& e) {
            // The message gives the name of the value even where it is the key that cannot be
            // made: the first case reports 'Bad'.
            EXPECT_EQ(e.Message(), "Failed to set data for '" + c.failing.Name + "'");
        }
        // The stage stops but does not undo: what it wrote before the error stays until the
        // journal is rolled back.
        EXPECT_TRUE(HasValue(HKEY_CURRENT_USER, kTestKey, "Before"));
        EXPECT_FALSE(HasValue(HKEY_CURRENT_USER, kTestKey, "After"));
        // Without this, Before from the first case would still be there and the check in the
        // second would pass by itself.
        test::DeleteRegistryTree(HKEY_CURRENT_USER, kTestKey);
    }
}

// Registry files that name a conduit, against the stand-in Palm Desktop.
class ConduitRegistryFileTest : public RegistryChangesTest {
protected:
    void SetUp() override {
        RegistryChangesTest::SetUp();
        standin::InstallStandIn({});
        installer_->InitializeLibraries();
        const auto& f = installer_->Palm.Functions;
        ASSERT_EQ(f.CmInstallCreator("Tst1", 1), 0);
        // The conduit is registered with a full path, while the tests name it by file name alone
        // and in other letter case.
        ASSERT_EQ(f.CmSetCreatorName("Tst1", "C:\\Program Files\\Vendor\\TstCond.dll"), 0);
        // Drops the lines logged while the libraries were loaded, so LogLines shows those of the
        // stage alone.
        DeleteFileA(installer_->Log.Path.c_str());
    }
    void TearDown() override {
        RegistryChangesTest::TearDown();
        EXPECT_EQ(standin::RemoveStandIn(), std::vector<std::string>{});
    }
};

TEST_F(ConduitRegistryFileTest, EveryPlaceholderNamesTheConduitsEntry) {
    // The file mixes line ends, \n, \r\n and a lone \r, and spells the placeholder in three ways.
    // It stands as a whole key, as the start of a longer one and inside a value.
    AddRegistryFile("conduit.reg",
                    "REGEDIT4\n\n[<INSTALL_KEY>]\n\"Extra\"=\"x\"\r\r[<install_key>\\Options]\n"
                    "\"Level\"=dword:00000003\n[<Install_Key>\\Other]\n\"Name\"=\"<INSTALL_KEY>\"",
                    "tstcond.DLL");
    installer_->ApplyRegistryChanges();

    const std::string entry = standin::ConduitEntryKey("Tst1");
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, entry, "Extra"), "x");
    EXPECT_EQ(test::ReadRegistryDword(HKEY_CURRENT_USER, entry + "\\Options", "Level"), 3u);
    // Inside a quoted value the registry editor reads each delimiter as an escape.
    std::string unescaped = "HKEY_CURRENT_USER" + entry;
    // With an entry of \A\B the text HKEY_CURRENT_USER\A\B becomes HKEY_CURRENT_USERAB.
    unescaped.erase(std::remove(unescaped.begin(), unescaped.end(), '\\'), unescaped.end());
    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, entry + "\\Other", "Name"), unescaped);
    // The entry the Conduit Manager made is still whole.
    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, entry, "creator"), "Tst1");
    // The second line appears when a conduit is named; files without one go straight to the
    // launch.
    const std::vector<std::string> expected{"Applying custom registry changes", "Adding custom registry entries",
                                            "launching regedit", "deleting temp reg file"};
    EXPECT_EQ(LogLines(), expected);
}

TEST_F(ConduitRegistryFileTest, AConduitWithoutEntryKeepsItsFileOutOfTheRootOfTheUserKey) {
    // No conduit is registered as other.dll. An empty replacement would leave the bare root as the
    // key, and the value would land directly in HKEY_CURRENT_USER.
    AddRegistryFile("other.reg", "REGEDIT4\r\n\r\n[<INSTALL_KEY>]\r\n\"TarvoLateStray\"=\"x\"\r\n", "other.dll");
    // An ordinary file after the refused one shows that the stage logs the problem and goes on.
    AddRegistryFile("plain.reg", "REGEDIT4\r\n\r\n[" + kKey + "\\Plain]\r\n\"Text\"=\"p\"\r\n");
    installer_->ApplyRegistryChanges();

    EXPECT_FALSE(HasValue(HKEY_CURRENT_USER, "", "TarvoLateStray"));
    EXPECT_EQ(test::ReadRegistryString(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Plain", "Text"), "p");
    const std::vector<std::string> expected{"Applying custom registry changes",
                                            "No conduit key for other.dll, registry file not imported",
                                            "launching regedit", "deleting temp reg file"};
    EXPECT_EQ(LogLines(), expected);
    // TearDown sweeps just the test key, so a stray value in the root would stay behind after a
    // failed run. Deleting one that is not there does no harm.
    RegDeleteValueA(HKEY_CURRENT_USER, "TarvoLateStray");
}

TEST_F(ConduitRegistryFileTest, WithoutTheInstallAideNothingIsImported) {
    // Dropped after SetUp, so the conduit is registered all the same and the missing library is
    // the sole reason for not importing.
    installer_->Palm.InstallAide.reset();
    AddRegistryFile("conduit.reg", "REGEDIT4\r\n\r\n[<INSTALL_KEY>]\r\n\"TarvoLateStray\"=\"x\"\r\n", "TstCond.dll");
    installer_->ApplyRegistryChanges();

    EXPECT_FALSE(HasValue(HKEY_CURRENT_USER, "", "TarvoLateStray"));
    // The value is in neither place: not in the root, and not in the conduit's own entry, which
    // does exist.
    EXPECT_FALSE(HasValue(HKEY_CURRENT_USER, standin::ConduitEntryKey("Tst1"), "TarvoLateStray"));
    RegDeleteValueA(HKEY_CURRENT_USER, "TarvoLateStray");
}

TEST_F(ConduitRegistryFileTest, AMissingConduitManagerKeyStopsTheStage) {
    // Takes away the key that holds the conduits. Unlike a single conduit without an entry, which
    // is logged and passed over, this raises an error.
    test::DeleteRegistryTree(HKEY_CURRENT_USER, standin::kConduitManagerKey);
    AddRegistryFile("conduit.reg", "REGEDIT4\r\n\r\n[<INSTALL_KEY>]\r\n\"Extra\"=\"x\"\r\n", "TstCond.dll");
    installer_->Settings.RegistryChanges.push_back(StringValue(HKEY_CURRENT_USER, kTestKey, "Value", "x"));
    try {
        installer_->ApplyRegistryChanges();
        FAIL() << "no error";
    } catch (const EConduitRegistryError& e) {
        EXPECT_EQ(e.Message(), "Problem Finding Registry Key");
    }
    // Files come before single values, so an error there means the value is not written either.
    EXPECT_FALSE(test::RegistryKeyExists(HKEY_CURRENT_USER, kTestKey));
}

}  // namespace
}  // namespace tarvo
