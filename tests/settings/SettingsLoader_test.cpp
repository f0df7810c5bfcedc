// LoadSettings: top-level settings, their defaults and checks, and the wrapping of errors.
#include <gtest/gtest.h>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "SettingsFixture.h"
#include "palm/LibraryBinding.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/TarvoErrors.h"

namespace tarvo::test {
namespace {

using TLoaderTest = TSettingsTest;

// Load cannot be used here, because Document appends an installation folder and the path checks
// below expect none. The text is written whole instead, with a $PALM_DEVICE destination so that
// the one file still has a place to go.
TEST_F(TLoaderTest, MinimalDocumentTakesEveryDefault) {
    // A handheld file needs no installation folder.
    installer->LoadSettings(scratch.Write(
        "settings.xml", "<settings>" + kProduct +
                            "<installationFile><fileName>tide.prc</fileName><destination>$PALM_DEVICE</destination>"
                            "</installationFile></settings>"));
    const auto& s = Settings();
    EXPECT_FALSE(s.genDebugLog);
    EXPECT_FALSE(s.forceRebootAfterInstall);
    // An absent installer element leaves the name empty and runHidden false. An element that is
    // present but empty gives other values, a default name and runHidden true, as
    // ConduitEngineInstallers shows, so the two cases must stay apart.
    EXPECT_EQ(s.jSyncInstaller.fileName, "");
    EXPECT_FALSE(s.jSyncInstaller.runHidden);
    EXPECT_EQ(s.COMInstaller.fileName, "");
    EXPECT_FALSE(s.COMInstaller.runHidden);
    EXPECT_EQ(s.productName, "Tide Tables");
    EXPECT_FALSE(s.showFileGroupDetails);
    EXPECT_FALSE(s.preInstallationMessage.present);
    EXPECT_FALSE(s.postInstallationMessage.present);
    EXPECT_FALSE(s.showFinalThankYouMessage);
    EXPECT_FALSE(s.silentMode);
    // With no path in the document there is nothing to expand, so the raw setting and the planned
    // directory are both empty.
    EXPECT_EQ(s.defaultPCInstallationPath, "");
    EXPECT_EQ(installer->Plan.InstallDirectory, "");
    EXPECT_FALSE(s.allowUserPathSelection);
    EXPECT_FALSE(s.showUserSelection);
    EXPECT_FALSE(s.showPreInstallationMessage);
    EXPECT_FALSE(s.showPostInstallationMessage);
    // The shortcut folder falls back to the product name only when a shortCutDefaults element is
    // there. Without that element it stays empty, though the product has a name.
    EXPECT_EQ(installer->Plan.ShortcutFolder, "");
    EXPECT_FALSE(s.allowUserShortcutPathPrompt);
    EXPECT_TRUE(s.FileGroups.empty());
    ASSERT_EQ(s.InstallerFiles.size(), 1u);
    EXPECT_TRUE(s.RegistryChanges.empty());
    EXPECT_TRUE(s.RegistryFiles.empty());
    EXPECT_TRUE(s.ConduitReplacementFiles.empty());
    // Loading a document without errors shows no message box.
    EXPECT_TRUE(ui.boxes.empty());
}

// Each document breaks one rule; the message comes after the loader's own prefix.
TEST_F(TLoaderTest, ErrorsCarryTheLoaderPrefix) {
    // Both files exist so that the cases built from pre and post get past the check of their own
    // message file. They then fail in silentModeOverrides, which asks for the message the document
    // does not define.
    scratch.Write("pre.txt", "pre");
    scratch.Write("post.txt", "post");
    const std::string pre = "<preInstallationMessage><fileName>pre.txt</fileName></preInstallationMessage>";
    const std::string post = "<postInstallationMessage><fileName>post.txt</fileName></postInstallationMessage>";
    struct TCase {
        std::string body;
        // Columns count from 1. In the nothere.txt case the opening tag preInstallationMessage
        // takes 24 characters, so its fileName child starts in column 25. A change to the text
        // before an element in these bodies moves the expected column.
        std::string where;  // line, column and path of the element the message is about
        // The product name cases cover separators, reserved characters, a control character,
        // device names and length. "Con .Tides" is refused because the part before the dot,
        // without its trailing space, is a device name. U+0100 resembles a plain A, and the name
        // is refused rather than loaded with a substitute letter.
        std::string message;
    } const cases[] = {
        {kFile, "Line 2, column 1, productName", "Product Name must be defined."},
        {"<productName></productName>" + kFile, "Line 3, column 1, productName", "Product Name must be defined."},
        {"<productName>   </productName>" + kFile, "Line 3, column 1, productName", "Product Name must be defined."},
        {kProduct + "<preInstallationMessage><title>t</title></preInstallationMessage>" + kFile,
         "Line 4, column 1, preInstallationMessage/fileName",
         "Unable to locate pre-Install Message file.  Installation archive not complete"},
        {kProduct + "<preInstallationMessage><fileName>nothere.txt</fileName></preInstallationMessage>" + kFile,
         "Line 4, column 25, preInstallationMessage/fileName",
         "Unable to locate pre-Install Message file.  Installation archive not complete"},
        {kProduct + "<postInstallationMessage><fileName>nothere.txt</fileName></postInstallationMessage>" + kFile,
         "Line 4, column 26, postInstallationMessage/fileName",
         "Unable to locate post-Install Message file.  Installation archive not complete"},
        {kProduct + post +
             "<silentModeOverrides><showPreInstallationMessage>true</showPreInstallationMessage>"
             "</silentModeOverrides>" +
             kFile,
         "Line 4, column 102, silentModeOverrides/showPreInstallationMessage",
         "Pre Install Message file not found.\nInstallation Archive not complete"},
        {kProduct + pre +
             "<silentModeOverrides><showPostInstallationMessage>1</showPostInstallationMessage>"
             "</silentModeOverrides>" +
             kFile,
         "Line 4, column 99, silentModeOverrides/showPostInstallationMessage",
         "Post Install Message file not found.\nInstallation Archive not complete"},
        {kProduct, "Line 2, column 1, installationFile/fileName", "Unable to locate installation file \"\""},
        {kProduct + "<installationFile><destination>x</destination></installationFile>",
         "Line 4, column 1, installationFile/fileName", "Unable to locate installation file \"\""},
        {kProduct + "<silentMode></silentMode>" + kFile, "Line 4, column 1, silentMode",
         "'' is not a valid boolean value"},
        {kProduct + "<silentMode>yes</silentMode>" + kFile, "Line 4, column 1, silentMode",
         "'yes' is not a valid boolean value"},
        {kProduct + "<forceRebootAfterInstall>on</forceRebootAfterInstall>" + kFile,
         "Line 4, column 1, forceRebootAfterInstall", "'on' is not a valid boolean value"},
        {kProduct + "<jSyncInstaller><runHidden>x</runHidden></jSyncInstaller>" + kFile,
         "Line 4, column 17, jSyncInstaller/runHidden", "'x' is not a valid boolean value"},
        {"<productName>Tide<b/>Tables</productName>" + kFile, "Line 3, column 1, productName",
         "The element \"productName\" holds more than plain text"},
        // The name becomes a file in the system directory and a registry key.
        {"<productName>Tide/Tables</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: Tide/Tables"},
        {"<productName>Tides: North</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: Tides: North"},
        {"<productName>Tide\\Tables</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: Tide\\Tables"},
        {"<productName>Tide \"Tables\"</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: Tide \"Tables\""},
        {"<productName>Tides?</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: Tides?"},
        {"<productName>Tide&#9;Tables</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: Tide\tTables"},
        {"<productName>nul</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: nul"},
        {"<productName>COM1</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: COM1"},
        {"<productName>Con .Tides</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: Con .Tides"},
        {"<productName>" + std::string(240, 'T') + "</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name cannot be used as a file name: " + std::string(240, 'T')},
        {"<productName>Tide &#x3A9; Tables</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name uses characters outside the system's code page."},
        {"<productName>Tide &#x100; Tables</productName>" + kFile, "Line 3, column 1, productName",
         "Product Name uses characters outside the system's code page."},
    };
    // Each document gets a fresh engine, so nothing a failed load left in the settings or the plan
    // can reach the next case. LoadError returns an empty string when a document loads, so the
    // comparison fails as well.
    for (const auto& c : cases) {
        EXPECT_EQ(LoadError(c.body), "Error in Installation Settings: " + c.where + ": " + c.message) << c.body;
        NewEngine();
    }
}

// Names that only look odd still make file names.
TEST_F(TLoaderTest, ProductNamesThatMakeFileNames) {
    // These are the near misses of the refused names: CONSOLE and COM10 only begin like device
    // names, and .nul has nothing before its dot. A name of 200 characters loads while one of 240
    // is refused, so the limit lies between them.
    for (const std::string& name : std::vector<std::string>{"Tide Tables 2.0", "Tides & Co. (Pro)", "CONSOLE", "COM10",
                                                            ".nul", std::string(200, 'T')}) {
        // A bare ampersand would make the document malformed, so it is escaped on the way in. The
        // loaded name must hold the plain character again.
        Load("<productName>" + ReplaceText(name, "&", "&amp;") + "</productName>" + kFile);
        EXPECT_EQ(Settings().productName, name);
        NewEngine();
    }
}

// A comment among the registry changes is no registry value.
TEST_F(TLoaderTest, CommentsAreNoSettings) {
    // The comment inside integerValue must not count as content. An element such as b inside
    // productName is refused as more than plain text, but here the value is still read as 4.
    Load("<!-- settings for the tide tables -->" + kProduct + "<?editor version=\"2\"?>" + kFile +
         "<registryChanges>\r\n  <!-- the vendor's key -->\r\n"
         "  <value><rootKey>HKEY_LOCAL_MACHINE</rootKey><hivePath>Software\\Tides</hivePath><Name>Level</Name>"
         "<valueType>integer</valueType><integerValue>4<!-- metres --></integerValue></value>\r\n"
         "  <?reviewed?>\r\n</registryChanges>");
    // The comment and the processing instruction beside the value element are children of
    // registryChanges too. A loader that counted every child node would find more than one change.
    ASSERT_EQ(Settings().RegistryChanges.size(), 1u);
    EXPECT_EQ(Settings().RegistryChanges[0].Name, "Level");
    EXPECT_EQ(Settings().RegistryChanges[0].integerValue, 4);
}

// The second and third files are both missing, and the message names just the second. Loading
// stops at the first failure and does not collect the rest.
TEST_F(TLoaderTest, FirstMissingInstallationFileStopsTheLoad) {
    const std::string body = kProduct + kFile + "<installationFile><fileName>gone.prc</fileName></installationFile>" +
                             "<installationFile><fileName>lost.prc</fileName></installationFile>";
    EXPECT_EQ(LoadError(body),
              "Error in Installation Settings: Line 5, column 19, installationFile[2]/fileName: Unable to "
              "locate installation file \"gone.prc\"");
    // The record of the failing file is already in the list when its name is checked, and the
    // third element is not reached. After an error the settings are therefore partly filled.
    EXPECT_EQ(Settings().InstallerFiles.size(), 2u);
}

// One name is relative and the other is a full path into the same scratch folder. The full path is
// accepted because it lies inside the product's folder; PathsThatLeaveTheirPlaceAreSettingsErrors
// has one that does not.
TEST_F(TLoaderTest, InstallationFilesAreFoundFromTheWorkingDirectory) {
    scratch.Write("sub\\deep.prc", "d");
    Load(kProduct + "<installationFile><fileName>sub\\deep.prc</fileName></installationFile>" +
         "<installationFile><fileName>" + scratch.path() + "tide.prc</fileName></installationFile>");
    ASSERT_EQ(Settings().InstallerFiles.size(), 2u);
    // The model keeps the name as the document wrote it, not the full path at which the file was
    // found.
    EXPECT_EQ(File(0).fileName, "sub\\deep.prc");
}

// The prefix belongs to errors about the content of a document that could be parsed. A text that
// is no XML document raises the same exception type without it, so callers need to catch just one
// type.
TEST_F(TLoaderTest, NotWellFormedDocumentIsASettingsErrorWithoutPrefix) {
    // In turn: an empty file, a root that is never closed, a child closed by the wrong tag, and
    // two roots.
    for (const char* text : {"", "<settings>", "<settings><productName>P</settings>", "<a/><b/>"}) {
        try {
            // Load would wrap the text in a root of its own and change what is wrong with it, so
            // the raw text is written.
            installer->LoadSettings(scratch.Write("settings.xml", text));
            ADD_FAILURE() << "loaded: " << text;
        } catch (const ESettingsError& e) {
            EXPECT_FALSE(StartsWith(e.what(), "Error in Installation Settings")) << e.what();
            EXPECT_STRNE(e.what(), "");
        }
    }
}

// The path is a file name, not a URL: "%20" in a folder name stays as it is.
TEST_F(TLoaderTest, DocumentPathIsTakenLiterally) {
    // Read as a URL, the part after # would be cut off as a fragment, and a percent sign without
    // two hex digits would be a broken escape. The document lies in a subfolder while tide.prc
    // stays in the scratch folder, so the load also shows that relative file names are looked for
    // beside the program and not beside the document.
    for (const char* folder : {"Tides%20Setup\\", "Tides#1\\", "Tides 100%\\"}) {
        installer->LoadSettings(scratch.Write(std::string(folder) + "settings.xml", Document(kProduct + kFile)));
        EXPECT_EQ(Settings().productName, "Tide Tables") << folder;
        NewEngine();
    }
}

// The document's own encoding decides; texts arrive in the system code page.
TEST_F(TLoaderTest, DocumentEncodings) {
    // The expected result is the single byte E9, which is the accented e in code page 1252. Under
    // another system code page the same document would give a different byte or fail.
    if (GetACP() != 1252) GTEST_SKIP() << "expects code page 1252";
    // The accented e is written as its two UTF-8 bytes. Without a declaration or a byte order
    // mark, XML is read as UTF-8, so this body is a valid document as it stands.
    const std::string body = "<s><productName>Caf\xc3\xa9</productName>" + kFile + kInstallationFolder + "</s>";
    std::string utf16 = "\xff\xfe";
    // The text is first brought to one byte per character, and each byte then gets a zero byte
    // after it, which makes little-endian UTF-16 for characters below U+0100. The accented e
    // becomes E9 00. This would not work for characters beyond that range.
    for (char ch : ReplaceText(body, "Caf\xc3\xa9", "Caf\xe9")) utf16.append({ch, '\0'});
    // The same name arrives as plain UTF-8, as UTF-8 with a byte order mark, in a declared
    // ISO-8859-1, and as UTF-16 known by its byte order mark. The result must not differ.
    const std::string documents[] = {
        body,
        "\xef\xbb\xbf" + body,
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + ReplaceText(body, "Caf\xc3\xa9", "Caf\xe9"),
        utf16,
    };
    for (const auto& document : documents) {
        installer->LoadSettings(scratch.Write("settings.xml", document));
        EXPECT_EQ(Settings().productName, "Caf\xe9");
        NewEngine();
    }
}

TEST_F(TLoaderTest, UnreadableDocumentIsASettingsError) {
    const std::string path = scratch.Write("settings.xml", Document(kProduct + kFile));
    // A share mode of 0 denies any further open while the handle lives, even from this process.
    // The file has to be written before it is locked, and the handle must outlive the load below.
    TFileHandle locked(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // If the lock were not held, the document would simply load and the expectation below would
    // fail for the wrong reason.
    ASSERT_TRUE(locked);
    EXPECT_THROW(installer->LoadSettings(path), ESettingsError);
}

// The document is written by hand because Document always names its root settings.
TEST_F(TLoaderTest, RootNameIsNotChecked) {
    installer->LoadSettings(
        scratch.Write("settings.xml", "<anything>" + kProduct + kFile + kInstallationFolder + "</anything>"));
    EXPECT_EQ(Settings().productName, "Tide Tables");
}

// The empty jSyncInstaller element is enough to ask for that installer with its default name, run
// hidden. An explicit false overrides the hidden default. No com.exe is written to the scratch
// folder, so loading takes the name without looking for the file.
TEST_F(TLoaderTest, ConduitEngineInstallers) {
    Load(kProduct + "<jSyncInstaller/>" +
         "<COMInstaller><fileName>com.exe</fileName><runHidden>false</runHidden></COMInstaller>" + kFile);
    EXPECT_EQ(Settings().jSyncInstaller.fileName, "JSyncInstaller.exe");
    EXPECT_TRUE(Settings().jSyncInstaller.runHidden);
    EXPECT_EQ(Settings().COMInstaller.fileName, "com.exe");
    EXPECT_FALSE(Settings().COMInstaller.runHidden);
}

// A name found only deeper counts as present: the root gets an empty element of it.
TEST_F(TLoaderTest, InstallerNamedOnlyDeeperTakesTheRecordDefaults) {
    // The name inner.exe ends up in neither record. The nested element makes jSyncInstaller count
    // as present, but its values are read from the root's own empty element, which gives the same
    // result as an empty jSyncInstaller at the top.
    Load(kProduct + "<COMInstaller><jSyncInstaller><fileName>inner.exe</fileName></jSyncInstaller></COMInstaller>" +
         kFile);
    EXPECT_EQ(Settings().jSyncInstaller.fileName, "JSyncInstaller.exe");
    EXPECT_TRUE(Settings().jSyncInstaller.runHidden);
    // The COM installer's own fileName is the inner one, found deeper: it reads empty.
    EXPECT_EQ(Settings().COMInstaller.fileName, "");
}

TEST_F(TLoaderTest, PreInstallationMessage) {
    // The message file has to exist, since a missing one stops the load before title and
    // acceptance are read.
    scratch.Write("licence.rtf", "{\\rtf1 x}");
    // The word must match exactly: "Accept" gives true, while "accept", "DoNotAccept" and an empty
    // text give false without an error. Presence is kept apart from the value, so an absent
    // element and one that does not accept can be told apart.
    struct TCase {
        std::string children;
        std::string title;
        bool acceptancePresent;
        bool accept;
    } const cases[] = {
        {"", "Tide Tables", false, false},
        {"<title>Licence</title><defaultAcceptanceTo>Accept</defaultAcceptanceTo>", "Licence", true, true},
        {"<defaultAcceptanceTo>accept</defaultAcceptanceTo>", "Tide Tables", true, false},
        {"<defaultAcceptanceTo>DoNotAccept</defaultAcceptanceTo>", "Tide Tables", true, false},
        {"<defaultAcceptanceTo></defaultAcceptanceTo>", "Tide Tables", true, false},
    };
    for (const auto& c : cases) {
        Load(kProduct + "<preInstallationMessage><fileName>licence.rtf</fileName>" + c.children +
             "</preInstallationMessage>" + kFile);
        // This refers into the current engine's settings. NewEngine destroys that engine, so it
        // has to stay the last step of the loop.
        const auto& m = Settings().preInstallationMessage;
        EXPECT_TRUE(m.present);
        EXPECT_EQ(m.fileName, "licence.rtf");
        EXPECT_EQ(m.title, c.title) << c.children;
        EXPECT_EQ(m.caption, "");
        EXPECT_FALSE(m.showLicenseAgreementRadioButtons);
        EXPECT_EQ(m.defaultAcceptancePresent, c.acceptancePresent) << c.children;
        EXPECT_EQ(m.defaultAcceptanceIsAccept, c.accept) << c.children;
        NewEngine();
    }
}

// The missing file is reported before a bad value of a later child is read.
TEST_F(TLoaderTest, PreInstallationFileIsCheckedBeforeTheOtherChildren) {
    // The document puts the bad boolean first, yet the error is about fileName. The loader reads
    // the children in its own order, not in document order, and checks the file first. Column 95
    // follows from the 94 characters of the opening tag and the radio button element before it.
    EXPECT_EQ(
        LoadError(kProduct + "<preInstallationMessage><showLicenseAgreementRadioButtons>x" +
                  "</showLicenseAgreementRadioButtons><fileName>none.rtf</fileName></preInstallationMessage>" + kFile),
        "Error in Installation Settings: Line 4, column 95, preInstallationMessage/fileName: Unable to locate "
        "pre-Install Message file.  Installation archive not complete");
}

TEST_F(TLoaderTest, PostInstallationMessageTitleDefaultsToProductName) {
    scratch.Write("done.txt", "done");
    // The caption is given and the title is not, so this also shows that a missing title takes the
    // product name rather than the caption.
    Load(kProduct + "<postInstallationMessage><caption>Done</caption><fileName>done.txt</fileName>" +
         "</postInstallationMessage>" + kFile);
    const auto& m = Settings().postInstallationMessage;
    EXPECT_TRUE(m.present);
    EXPECT_EQ(m.caption, "Done");
    EXPECT_EQ(m.title, "Tide Tables");
    EXPECT_EQ(m.fileName, "done.txt");
}

TEST_F(TLoaderTest, ShortcutDefaults) {
    // An absent element means no folder and no prompt. An empty one means the product name as
    // folder and a prompt, and given values replace both defaults.
    struct TCase {
        std::string element;
        std::string folder;
        bool prompt;
    } const cases[] = {
        {"", "", false},
        {"<shortCutDefaults/>", "Tide Tables", true},
        {"<shortCutDefaults><defaultShortCutPath>Vendor\\Tides</defaultShortCutPath>"
         "<allowUserShortcutPathPrompt>false</allowUserShortcutPathPrompt></shortCutDefaults>",
         "Vendor\\Tides", false},
    };
    for (const auto& c : cases) {
        Load(kProduct + c.element + kFile);
        EXPECT_EQ(installer->Plan.ShortcutFolder, c.folder) << c.element;
        EXPECT_EQ(Settings().allowUserShortcutPathPrompt, c.prompt) << c.element;
        NewEngine();
    }
}

// The vendor's look: its texts reach the boxes, its pictures must be bitmaps in the product's folder.
TEST_F(TLoaderTest, WizardAppearance) {
    // The length is passed explicitly because the data holds zero bytes. Built from the literal
    // alone, the string would end at the first of them.
    const std::string oneWhitePixel(
        "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0"
        "\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\xff\xff\0",
        58);
    scratch.Write("art\\welcome.bmp", oneWhitePixel);
    // Dropping the last two of the 58 bytes leaves the start of the bitmap intact. The check has
    // to notice that the file is too short, not that it is of another kind.
    scratch.Write("art\\short.bmp", oneWhitePixel.substr(0, 56));
    Load(kProduct + kFile +
         "<wizardAppearance><windowTitle>Tide Setup</windowTitle><messageBoxCaption>Tides</messageBoxCaption>"
         "<welcomePicture>art\\welcome.bmp</welcomePicture></wizardAppearance>");
    // This refers into the engine that the loop below replaces, so it must not be used after the
    // first NewEngine there.
    const auto& appearance = Settings().wizardAppearance;
    EXPECT_EQ(appearance.windowTitle, "Tide Setup");
    EXPECT_EQ(appearance.welcomePicture, "art\\welcome.bmp");
    EXPECT_EQ(appearance.headerPicture, "");
    // Three boxes show three sources of a caption: the run error takes messageBoxCaption, the stop
    // question takes windowTitle, and the box for settings that did not load keeps its own caption
    // although the vendor set both texts.
    installer->UI.Show(TTextId::RunError, {L"x"});
    installer->UI.Show(TTextId::StopInstallationQuestion);
    installer->UI.Show(TTextId::SettingsNotLoaded);
    // An assertion that ends the test is needed here, as the lines below index the list.
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[0].caption, "Tides");
    EXPECT_EQ(ui.boxes[1].caption, "Tide Setup");
    EXPECT_EQ(ui.boxes[2].caption, "Installation Aborted");

    // The four pictures fail for different reasons: no such file, a file that is no bitmap
    // (tide.prc holds ten letters x from SetUp), a bitmap cut short, and a path that climbs out of
    // the product's folder.
    const struct {
        const char* picture;
        const char* error;
    } refused[] = {
        {"art\\absent.bmp", "Unable to locate the headerPicture file \"art\\absent.bmp\""},
        {"tide.prc", "The headerPicture file \"tide.prc\" cannot be shown: it is not a Windows bitmap (.bmp)"},
        {"art\\short.bmp",
         "The headerPicture file \"art\\short.bmp\" cannot be shown: the file ends before its pixels"},
        {"..\\outside.bmp", "The headerPicture file \"..\\outside.bmp\" lies outside the product's folder"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.picture);
        // The engine is renewed at the start of the round here, because the successful load above
        // has already filled the first one.
        NewEngine();
        const std::string error = LoadError(kProduct + kFile + "<wizardAppearance><headerPicture>" + c.picture +
                                            "</headerPicture></wizardAppearance>");
        // The text and the path are looked for separately, so the line and column in the message
        // are left open.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find("wizardAppearance/headerPicture"), std::string::npos) << error;
    }
}

TEST_F(TLoaderTest, InstallationPathIsExpandedWithTheLoadSet) {
    // The macro name is matched without regard to case, as $ProgFilesDir is expanded.
    // $USERINSTALLDIR is not known in this place and stays as literal text.
    Load(kProduct + "<defaultPCInstallationPath>$ProgFilesDir\\Vendor\\$USERINSTALLDIR$SYSDIR" +
         "</defaultPCInstallationPath>" + kFile);
    // The setting keeps the vendor's text with its macros, and the expanded form goes to the plan.
    EXPECT_EQ(Settings().defaultPCInstallationPath, "$ProgFilesDir\\Vendor\\$USERINSTALLDIR$SYSDIR");
    // The folder's closing backslash and the one written after the macro come out as one. With
    // C:\Program Files and C:\windows\system32 the result is C:\Program
    // Files\Vendor\$USERINSTALLDIRC:\windows\system32\, which is no usable path but shows what
    // each macro became.
    EXPECT_EQ(installer->Plan.InstallDirectory, IncludeTrailingPathDelimiter(GetProgramFilesFolder()) +
                                                    "Vendor\\$USERINSTALLDIR" +
                                                    IncludeTrailingPathDelimiter(GetSystemFolder()));
}

// Without Palm Desktop the HotSync directory cannot be looked up: the run ends
// with the box that says so, not with a settings error.
TEST_F(TLoaderTest, HotSyncDirectoryNeedsPalmDesktop) {
    // With Palm Desktop installed the directory could be found and no box would appear.
    if (PalmDesktopInstalled()) GTEST_SKIP() << "a CondMgr.dll is installed in this prefix";
    // The macro is recognised in any of these spellings, at the start or in the middle of a path,
    // and even when more letters follow it directly, as in $HotSyncDirApp.
    for (const char* path : {"$hotsyncdir\\X", "$HOTSYNCDIR", "C:\\$HotSyncDirApp"}) {
        // NewEngine replaces the engine but not the scripted user interface, so boxes from the
        // round before would still be counted.
        ui.boxes.clear();
        EXPECT_TRUE(EndsTheRun(ui, [&] {
            Load(kProduct + "<defaultPCInstallationPath>" + path + "</defaultPCInstallationPath>" + kFile);
        })) << path;
        ASSERT_EQ(ui.boxes.size(), 1u) << path;
        EXPECT_EQ(ui.boxes[0].text,
                  "This product needs Palm Desktop with HotSync Manager. Install Palm Desktop first, then start "
                  "this setup again.");
        EXPECT_EQ(ui.boxes[0].caption, "Unable to install software");
        NewEngine();
    }
}

// The log has a fixed path outside the scratch folder, so it outlives a test and is shared by the
// tests of this class. It is deleted before and after each one, and tests that use this path must
// not run at the same time.
class TDebugLogTest : public TSettingsTest {
protected:
    // The base class creates the engine, so it must run first: the path to delete is read from the
    // engine. A log that does not exist is no error, and the result of the deletion is ignored.
    void SetUp() override {
        TSettingsTest::SetUp();
        DeleteFileA(installer->Log.Path.c_str());
    }
    // The order is the reverse of SetUp. The base class destroys the engine, after which its log
    // path could no longer be read.
    void TearDown() override {
        DeleteFileA(installer->Log.Path.c_str());
        TSettingsTest::TearDown();
    }
    // This is the whole content of a log after a load that had nothing to report: the opening
    // line, the version text and a rule of 55 underscores. The version comes from the copy of
    // Tarvo.exe that the fixture places in the scratch folder.
    static std::string Header() {
        return "Beginning Install\r\n" + std::string(TARVO_VERSION_TEXT) + "\r\n" + std::string(55, '_') + "\r\n";
    }
};

TEST_F(TDebugLogTest, LogIsStartedAsSoonAsItIsSwitchedOnAndKeptOnALaterError) {
    // The tests below use this path as a literal, so a changed default should stop the test here
    // and not show up as a file that cannot be read.
    ASSERT_EQ(installer->Log.Path, "c:\\vlinstall.log");
    // The switch is read and the header written before the product name is checked, so a load that
    // fails on the name still leaves a log. TRUE in capitals counts as a boolean.
    EXPECT_EQ(LoadError("<genDebugLog>TRUE</genDebugLog>" + kFile),
              "Error in Installation Settings: Line 2, column 1, productName: Product Name must be defined.");
    EXPECT_EQ(ReadFile("c:\\vlinstall.log"), Header());
}

TEST_F(TDebugLogTest, LogReplacesAnEarlierOne) {
    WriteFile("c:\\vlinstall.log", "old run\r\n");
    Load("<genDebugLog>1</genDebugLog>" + kProduct + kFile);
    EXPECT_TRUE(Settings().genDebugLog);
    // Comparing the whole file shows that the old text is gone and nothing was appended to it.
    EXPECT_EQ(ReadFile("c:\\vlinstall.log"), Header());
}

TEST_F(TDebugLogTest, NoLogWhenSwitchedOff) {
    Load("<genDebugLog>false</genDebugLog>" + kProduct + kFile);
    // SetUp has removed any earlier log, so a file found here could only come from this load.
    EXPECT_FALSE(FileExists("c:\\vlinstall.log"));
}

TEST_F(TDebugLogTest, HeaderWithoutAVersionIsASettingsError) {
    // The two bytes begin like a program but hold no version resource. The file lies in the
    // scratch folder, so tide.prc is still found beside the program.
    installer->Run.ProgramPath = scratch.Write("noversion.exe", "MZ");
    const std::string message = LoadError("<genDebugLog>true</genDebugLog>" + kProduct + kFile);
    // This error is not about an element, so the message follows the prefix directly, without
    // line, column or path.
    EXPECT_TRUE(StartsWith(message, "Error in Installation Settings: Can't get file version information for "))
        << message;
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

// What would send files, links or values elsewhere than the vendor meant is
// refused before anything changes, with the place it stands.
TEST_F(TLoaderTest, PathsThatLeaveTheirPlaceAreSettingsErrors) {
    const std::string noFolder = "<?xml version=\"1.0\"?>\n<settings>\n" + kProduct;
    // A macro's meaning depends on where it stands: $PROGFILESDIR is expanded in the installation
    // path but refused as a destination. A macro that is not taken stays as text, and the path is
    // then refused as not being a full one.
    const struct {
        const char* name;
        std::string document;  // a whole document
        // Part of the message is enough. Some cases give the line and column too, others just the
        // path or the text.
        std::string finding;
    } cases[] = {
        {"an unknown macro",
         Document(kProduct + "<installationFile><fileName>tide.prc</fileName><destination>"
                             "$INSTALLDIR\\Maps</destination></installationFile>\n"),
         "Line 4, column 48, installationFile/destination: The destination \"$INSTALLDIR\\Maps\" is not a full path"},
        {"a macro a destination does not take",
         Document(kProduct + "<installationFile><fileName>tide.prc</fileName>"
                             "<destination>$PROGFILESDIR</destination>"
                             "</installationFile>\n"),
         "installationFile/destination: The destination \"$PROGFILESDIR\" is not a full path"},
        {"no destination, no installation folder", noFolder + kFile + "</settings>",
         "Line 4, column 1, installationFile/destination: The file \"tide.prc\" has no destination, and the product "
         "has no installation folder"},
        {"$USERINSTALLDIR without an installation folder",
         noFolder + "<installationFile><fileName>tide.prc</fileName><destination>$USERINSTALLDIR\\Data</destination>"
                    "</installationFile></settings>",
         "The destination \"$USERINSTALLDIR\\Data\" needs the installation folder, and the product has none"},
        {"a file name above the product's folder",
         Document(kProduct + "<installationFile><fileName>..\\..\\tide.prc</fileName></installationFile>\n"),
         "installationFile/fileName: The file \"..\\..\\tide.prc\" lies outside the product's folder"},
        {"a full file name elsewhere",
         Document(kProduct + "<installationFile><fileName>C:\\windows\\win.ini</fileName></installationFile>\n"),
         "The file \"C:\\windows\\win.ini\" lies outside the product's folder"},
        {"a link name that leaves its folder",
         Document(kProduct + "<installationFile><fileName>tide.prc</fileName><shortCut><description>..\\..\\Tides"
                             "</description></shortCut></installationFile>\n"),
         "installationFile/shortCut: The shortcut's name \"..\\..\\Tides\" leaves the folder the link is made in"},
        {"a shortcut folder that leaves the Programs folder",
         Document(kProduct +
                  "<shortCutDefaults><defaultShortCutPath>..\\..\\Startup</defaultShortCutPath>"
                  "</shortCutDefaults>" +
                  kFile),
         "shortCutDefaults/defaultShortCutPath: The shortcut folder \"..\\..\\Startup\" leaves the Start menu's "
         "Programs folder"},
        {"a value without its key",
         Document(kProduct + kFile +
                  "<registryChanges><value><Name>Level</Name>"
                  "<integerValue>1</integerValue></value>"
                  "</registryChanges>"),
         "registryChanges/value/hivePath: A registry value needs a hivePath"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // LoadError would wrap its argument with Document, but these cases hold whole documents,
        // so the exception is caught here.
        try {
            installer->LoadSettings(scratch.Write("settings.xml", c.document));
            ADD_FAILURE() << "loaded";
        } catch (const ESettingsError& e) {
            error = e.what();
        }
        EXPECT_TRUE(StartsWith(error, "Error in Installation Settings: ")) << error;
        EXPECT_NE(error.find(c.finding), std::string::npos) << error;
        NewEngine();
    }
}

// What installs as the vendor meant: the wizard asks for the folder, a file in a
// folder of the product, a handheld file, the short root names.
TEST_F(TLoaderTest, PathsThatStayInTheirPlaceLoad) {
    const std::string noFolder = "<settings>" + kProduct;
    // The file has to exist, or the case that installs it would fail for a missing file instead of
    // showing that a subfolder of the product is allowed.
    scratch.Write("maps\\sky1.dat", "sky");
    // Most of these have no installation folder, yet each has a reason to load: the user will
    // choose one, the destination does not depend on one, or doNotInstall means the file is not
    // placed at all. The same bare kFile without allowUserPathSelection is refused in the test
    // above.
    const struct {
        const char* name;
        std::string document;
    } cases[] = {
        {"the wizard asks for the folder",
         noFolder + "<allowUserPathSelection>true</allowUserPathSelection>" + kFile + "</settings>"},
        {"a handheld file", noFolder + "<installationFile><fileName>tide.prc</fileName><destination>$PALM_DEVICE"
                                       "</destination></installationFile></settings>"},
        {"a per-user folder", noFolder + "<installationFile><fileName>tide.prc</fileName><destination>$PALMUSERDIR"
                                         "\\Tides</destination></installationFile></settings>"},
        {"a folder of the product and the system's folder",
         noFolder + "<installationFile><fileName>maps\\sky1.dat</fileName><destination>$SYSDIR</destination>"
                    "</installationFile></settings>"},
        {"a run-only program without destination",
         noFolder + "<installationFile><fileName>tide.prc</fileName><executeAfterInstallation><doNotInstall>true"
                    "</doNotInstall></executeAfterInstallation></installationFile></settings>"},
        {"a link in a folder below the Programs folder",
         Document(kProduct +
                  "<shortCutDefaults><defaultShortCutPath>Vorlane\\Tides</defaultShortCutPath>"
                  "</shortCutDefaults>" +
                  kFile)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(installer->LoadSettings(scratch.Write("settings.xml", c.document)));
        NewEngine();
    }
}

// Unknown elements stay warnings at installation time, told in the log.
TEST_F(TLoaderTest, UnknownElementsAreWrittenToTheLog) {
    // The log is moved into the scratch folder, which keeps this test away from the fixed path
    // that TDebugLogTest uses. It has to happen before Load, because the log is started during the
    // load.
    installer->Log.Path = scratch.path() + "install.log";
    Load("<genDebugLog>true</genDebugLog>" + kProduct +
         "<installationFile><fileName>tide.prc</fileName><shortCut><copyToDeskop>true</copyToDeskop></shortCut>"
         "</installationFile>\r\n");
    // The misspelt element does not switch the option on, and the load still succeeds. The
    // shortCut record exists because its element is present.
    EXPECT_FALSE(File(0).shortCut->copyToDesktop);
    const std::string log = ReadFile(installer->Log.Path);
    // The warning follows the header, so it is searched for within the log. It carries the same
    // line, column and path as an error would: 57 characters stand before the misspelt element,
    // which puts it in column 58.
    EXPECT_NE(log.find("Settings warning: Line 4, column 58, installationFile/shortCut/copyToDeskop: Unknown element "
                       "\"copyToDeskop\" in \"shortCut\" has no effect; did you mean \"copyToDesktop\"?"),
              std::string::npos)
        << log;
}

}  // namespace
}  // namespace tarvo::test
