// A document with every element the loader reads, laid out as a vendor writes it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "base/TextUtils.h"
#include "base/Folders.h"

namespace tarvo::test {
namespace {

// The raw string keeps backslashes as typed, so $WINDIR\Tides here is the same text as
// "$WINDIR\\Tides" in the checks below. The elements stand side by side with no root element of
// their own. fileGroup has two meanings by position: at the top it describes a group, while inside
// installationFile it holds a group's number, so the 1 in the first file points at the group
// called Charts.
const char* const kFullDocument = R"(
  <genDebugLog>false</genDebugLog>
  <forceRebootAfterInstall>true</forceRebootAfterInstall>
  <jSyncInstaller>
    <fileName>jsync.exe</fileName>
    <runHidden>false</runHidden>
  </jSyncInstaller>
  <COMInstaller>
    <fileName>com.exe</fileName>
    <runHidden>true</runHidden>
  </COMInstaller>
  <productName>Tide Tables 2</productName>
  <showFileGroupDetails>true</showFileGroupDetails>
  <preInstallationMessage>
    <fileName>licence.rtf</fileName>
    <showLicenseAgreementRadioButtons>true</showLicenseAgreementRadioButtons>
    <caption>Licence</caption>
    <title>Please read</title>
    <defaultAcceptanceTo>Accept</defaultAcceptanceTo>
  </preInstallationMessage>
  <postInstallationMessage>
    <caption>Finished</caption>
    <title>All done</title>
    <fileName>readme.txt</fileName>
  </postInstallationMessage>
  <showFinalThankYouMessage>true</showFinalThankYouMessage>
  <silentMode>1</silentMode>
  <defaultPCInstallationPath>$WINDIR\Tides</defaultPCInstallationPath>
  <allowUserPathSelection>true</allowUserPathSelection>
  <silentModeOverrides>
    <showUserSelection>true</showUserSelection>
    <showPreInstallationMessage>true</showPreInstallationMessage>
    <showPostInstallationMessage>true</showPostInstallationMessage>
  </silentModeOverrides>
  <shortCutDefaults>
    <defaultShortCutPath>Vendor\Tides</defaultShortCutPath>
    <allowUserShortcutPathPrompt>false</allowUserShortcutPathPrompt>
  </shortCutDefaults>
  <fileGroup>
    <id>1</id>
    <description>Charts</description>
    <installByDefault>false</installByDefault>
    <hideContents>true</hideContents>
  </fileGroup>
  <installationFile>
    <fileName>tide.dll</fileName>
    <destination>$USERINSTALLDIR\bin</destination>
    <conduit>
      <fileName>tide.dll</fileName>
      <creatorID>TIDE</creatorID>
      <priority>2</priority>
      <file>tide.dat</file>
      <directory>Tides</directory>
      <remote>TideDB</remote>
      <name>Tide Conduit</name>
      <user>u</user>
      <info>i</info>
      <COMSettings>
        <COMClient>$SYSDIR\tidecom.exe</COMClient>
      </COMSettings>
      <JavaSettings>
        <ClassPath>$HOTSYNCDIR\tide.jar</ClassPath>
        <ClassName>com.vendor.Tide</ClassName>
      </JavaSettings>
    </conduit>
    <cardInstallable>false</cardInstallable>
    <forceCardInstallation>false</forceCardInstallation>
    <registerAsNotifier>true</registerAsNotifier>
    <fileGroup>1</fileGroup>
    <registerDll>true</registerDll>
    <fileDescription>Tide conduit</fileDescription>
    <installByDefault>false</installByDefault>
    <shortCut>
      <description>Tides</description>
      <parameters>-v</parameters>
      <startupDirectory>$USERINSTALLDIR</startupDirectory>
      <shortCutKey>T</shortCutKey>
      <shortCutKeyModifiers>CTRLALT</shortCutKeyModifiers>
      <windowState>minimized</windowState>
      <copyToDesktop>true</copyToDesktop>
      <copyToQuickLaunch>false</copyToQuickLaunch>
      <iconPath>$USERINSTALLDIR\tide.ico</iconPath>
      <iconIndex>2</iconIndex>
    </shortCut>
    <executeAfterInstallation>
      <parameters>{?conduitPath?}</parameters>
      <doNotInstall>true</doNotInstall>
      <onlyExecuteIfSelected>true</onlyExecuteIfSelected>
      <doNotWaitForCompletion>true</doNotWaitForCompletion>
    </executeAfterInstallation>
  </installationFile>
  <installationFile>
    <fileName>chart.pdb</fileName>
    <destination>$PALM_DEVICE</destination>
    <cardInstallable>true</cardInstallable>
    <forceCardInstallation>true</forceCardInstallation>
  </installationFile>
  <registryChanges>
    <registryFile>
      <fileName>tide.reg</fileName>
      <conduitReplacementFilename>tide.dll</conduitReplacementFilename>
    </registryFile>
    <registryChange>
      <rootKey>HKEY_USERS</rootKey>
      <hivePath>.DEFAULT\Software\Tides</hivePath>
      <Name>Units</Name>
      <valueType>integerValue</valueType>
      <integerValue>2147483647</integerValue>
    </registryChange>
  </registryChanges>
)";

using TFullDocumentTest = TSettingsTest;

// The files are written before Load because the descriptions already carry a size text when Load
// returns. A changed value in the document needs the same change in the matching check here.
TEST_F(TFullDocumentTest, EveryFieldIsRead) {
    // The length matters, not the content: 2048 / 1024 gives the "2 KB" expected in this file's
    // description.
    scratch.Write("tide.dll", std::string(2048, 'd'));
    // 1536 / 1024 is 1.5, which shows that the size text keeps a decimal.
    scratch.Write("chart.pdb", std::string(1536, 'c'));
    scratch.Write("licence.rtf", "{\\rtf1 licence}");
    scratch.Write("readme.txt", "readme");
    // A line end inside a raw string is a bare \n, so it is turned into \r\n to give the document
    // Windows line ends. The checks then also show that the line breaks between elements leak into
    // no value.
    Load(ReplaceText(kFullDocument, "\n", "\r\n"));

    const auto& s = Settings();
    EXPECT_FALSE(s.genDebugLog);
    EXPECT_TRUE(s.forceRebootAfterInstall);
    EXPECT_EQ(s.jSyncInstaller.fileName, "jsync.exe");
    // The two helper installers have the same child elements, so they carry opposite runHidden
    // values. If one were read in place of the other, this pair of checks would fail.
    EXPECT_FALSE(s.jSyncInstaller.runHidden);
    EXPECT_EQ(s.COMInstaller.fileName, "com.exe");
    EXPECT_TRUE(s.COMInstaller.runHidden);
    EXPECT_EQ(s.productName, "Tide Tables 2");
    EXPECT_TRUE(s.showFileGroupDetails);

    const auto& pre = s.preInstallationMessage;
    // present records that the element was in the document, apart from what its children say.
    EXPECT_TRUE(pre.present);
    EXPECT_EQ(pre.fileName, "licence.rtf");
    EXPECT_TRUE(pre.showLicenseAgreementRadioButtons);
    EXPECT_EQ(pre.caption, "Licence");
    EXPECT_EQ(pre.title, "Please read");
    // Two flags describe one element: the first says that defaultAcceptanceTo was given, the
    // second that its text was Accept. With one flag, a missing element could not be told from
    // another answer.
    EXPECT_TRUE(pre.defaultAcceptancePresent);
    EXPECT_TRUE(pre.defaultAcceptanceIsAccept);
    const auto& post = s.postInstallationMessage;
    EXPECT_TRUE(post.present);
    EXPECT_EQ(post.caption, "Finished");
    EXPECT_EQ(post.title, "All done");
    EXPECT_EQ(post.fileName, "readme.txt");

    EXPECT_TRUE(s.showFinalThankYouMessage);
    // The document writes this one as 1, so the digit has to be accepted as a boolean besides the
    // word true.
    EXPECT_TRUE(s.silentMode);
    EXPECT_EQ(s.defaultPCInstallationPath, "$WINDIR\\Tides");
    // The setting above keeps the macro as written, while the plan holds the expanded folder. With
    // Windows in C:\Windows the expected text is C:\Windows\Tides.
    EXPECT_EQ(installer->Plan.InstallDirectory, IncludeTrailingPathDelimiter(GetWindowsFolder()) + "Tides");
    EXPECT_TRUE(s.allowUserPathSelection);
    // These three are children of silentModeOverrides in the document but plain fields of the
    // settings, with no nested object between.
    EXPECT_TRUE(s.showUserSelection);
    EXPECT_TRUE(s.showPreInstallationMessage);
    EXPECT_TRUE(s.showPostInstallationMessage);
    // defaultShortCutPath is checked through the plan, where the installer keeps the folder for
    // shortcuts.
    EXPECT_EQ(installer->Plan.ShortcutFolder, "Vendor\\Tides");
    EXPECT_FALSE(s.allowUserShortcutPathPrompt);

    // ASSERT ends the test here if the count is wrong, since indexing an empty vector below would
    // be undefined behaviour.
    ASSERT_EQ(s.FileGroups.size(), 1u);
    EXPECT_EQ(s.FileGroups[0]->id, 1);
    EXPECT_EQ(s.FileGroups[0]->description, "Charts");
    EXPECT_FALSE(s.FileGroups[0]->installByDefault);
    EXPECT_TRUE(s.FileGroups[0]->hideContents);

    ASSERT_EQ(s.InstallerFiles.size(), 2u);
    const auto& dll = File(0);
    EXPECT_EQ(dll.fileName, "tide.dll");
    // Macros in a destination stay unexpanded in the record.
    EXPECT_EQ(dll.destination, "$USERINSTALLDIR\\bin");
    EXPECT_FALSE(dll.cardInstallable);
    EXPECT_FALSE(dll.forceCardInstallation);
    EXPECT_TRUE(dll.registerAsNotifier);
    EXPECT_EQ(dll.fileGroup, 1);
    // The file names group 1, so it counts as grouped; the second file has no fileGroup element
    // and is expected to be ungrouped.
    EXPECT_FALSE(dll.ungrouped);
    EXPECT_TRUE(dll.registerDll);
    // The size text is appended to the vendor's own description and does not replace it.
    EXPECT_EQ(dll.fileDescription, "Tide conduit (2 KB)");
    EXPECT_FALSE(dll.installByDefault);
    EXPECT_FALSE(dll.IsHandheldFile());

    // The conduit is optional, so it has to be tested before it is dereferenced. The same holds
    // for the COM and Java settings inside it and for the shortcut.
    ASSERT_TRUE(dll.conduit);
    const auto& c = *dll.conduit;
    EXPECT_EQ(c.fileName, "tide.dll");
    EXPECT_EQ(c.creatorID, "TIDE");
    EXPECT_EQ(c.priority, 2);
    EXPECT_EQ(c.file, "tide.dat");
    EXPECT_EQ(c.directory, "Tides");
    EXPECT_EQ(c.remote, "TideDB");
    EXPECT_EQ(c.name, "Tide Conduit");
    EXPECT_EQ(c.user, "u");
    EXPECT_EQ(c.info, "i");
    // One conduit may carry COM and Java settings together; reading the one does not drop the
    // other.
    ASSERT_TRUE(c.COMSettings);
    EXPECT_EQ(c.COMSettings->COMClient, "$SYSDIR\\tidecom.exe");
    ASSERT_TRUE(c.JavaSettings);
    EXPECT_EQ(c.JavaSettings->ClassPath, "$HOTSYNCDIR\\tide.jar");
    EXPECT_EQ(c.JavaSettings->ClassName, "com.vendor.Tide");

    ASSERT_TRUE(dll.shortCut);
    const auto& link = *dll.shortCut;
    EXPECT_EQ(link.description, "Tides");
    EXPECT_EQ(link.parameters, "-v");
    EXPECT_EQ(link.startupDirectory, "$USERINSTALLDIR");
    // The virtual-key code of a letter key equals its capital letter, so the key can be compared
    // with a character.
    EXPECT_EQ(link.shortCutKey, 'T');
    // CTRLALT becomes 2 | 4, which is 6.
    EXPECT_EQ(link.shortCutKeyModifiers, HOTKEYF_CONTROL | HOTKEYF_ALT);
    EXPECT_EQ(link.windowState, SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(link.copyToDesktop);
    EXPECT_FALSE(link.copyToQuickLaunch);
    EXPECT_EQ(link.iconPath, "$USERINSTALLDIR\\tide.ico");
    EXPECT_EQ(link.iconIndex, 2);

    // The element's presence sets this flag. Its children land in postInstall, a plain member that
    // can be read even when the flag is false.
    EXPECT_TRUE(dll.executeAfterInstallation);
    EXPECT_EQ(dll.postInstall.parameters, "{?conduitPath?}");
    EXPECT_TRUE(dll.postInstall.doNotInstall);
    EXPECT_TRUE(dll.postInstall.onlyExecuteIfSelected);
    EXPECT_TRUE(dll.postInstall.doNotWaitForCompletion);

    // The second record leaves out most elements, so it shows that nothing from the first one
    // carries over.
    const auto& chart = File(1);
    EXPECT_EQ(chart.fileName, "chart.pdb");
    EXPECT_TRUE(chart.IsHandheldFile());
    EXPECT_TRUE(chart.cardInstallable);
    EXPECT_TRUE(chart.forceCardInstallation);
    EXPECT_TRUE(chart.ungrouped);
    // With no fileDescription the file name takes its place, and the size follows it.
    EXPECT_EQ(chart.fileDescription, "chart.pdb (1.5 KB)");
    EXPECT_FALSE(chart.conduit);
    EXPECT_FALSE(chart.shortCut);
    EXPECT_FALSE(chart.executeAfterInstallation);

    // The two lists run in parallel: entry 0 of the second is the replacement name for entry 0 of
    // the first.
    EXPECT_EQ(s.RegistryFiles, std::vector<std::string>{"tide.reg"});
    EXPECT_EQ(s.ConduitReplacementFiles, std::vector<std::string>{"tide.dll"});
    ASSERT_EQ(s.RegistryChanges.size(), 1u);
    const auto& value = s.RegistryChanges[0];
    EXPECT_EQ(value.rootKey, HKEY_USERS);
    EXPECT_EQ(value.hivePath, ".DEFAULT\\Software\\Tides");
    EXPECT_EQ(value.Name, "Units");
    EXPECT_FALSE(value.isStringValue);
    // This is the largest value a signed 32-bit integer holds, so it shows that the upper limit is
    // read without loss.
    EXPECT_EQ(value.integerValue, 2147483647);
    EXPECT_EQ(value.stringValue, "");

    // Checked last so that it covers the whole run: a complete document must load without a
    // message box.
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace tarvo::test
