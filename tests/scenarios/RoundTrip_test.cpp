// Tarvo.exe installs a silent product for real, then its stored uninstall
// command removes it again; the prefix is read before and after.
#include <gtest/gtest.h>

#include <algorithm>

#include "PalmSetup.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "ScenarioSupport.h"

namespace tarvo::test {
namespace {

// Three levels below the drive that the installation has to create, so the removal can be seen to
// delete the emptied parents as well as the folder itself.
const std::string kTarget = "C:\\Tarvo RoundTrip\\App\\Lib";
const std::string kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RoundTrip";

std::string Settings() {
    return "<s><productName>RoundTrip</productName><silentMode>true</silentMode>"
           "<shortCutDefaults><defaultShortCutPath>RoundTrip Co\\Tools</defaultShortCutPath></shortCutDefaults>"
           "<installationFile><fileName>app.prc</fileName><destination>$PALM_DEVICE</destination></installationFile>"
           "<installationFile><fileName>rtconduit.dll</fileName><destination>" +
           kTarget +
           "</destination>"
           "<registerDll>true</registerDll><registerAsNotifier>true</registerAsNotifier>"
           "<conduit><fileName>rtconduit.dll</fileName><creatorID>RTrp</creatorID><priority>2</priority></conduit>"
           "</installationFile>"
           "<installationFile><fileName>viewer.exe</fileName><destination>" +
           kTarget +
           "</destination>"
           "<shortCut><description>RoundTrip Viewer</description><copyToDesktop>true</copyToDesktop></shortCut>"
           "</installationFile>"
           "<registryChanges><value><rootKey>HKEY_LOCAL_MACHINE</rootKey><hivePath>Software\\TarvoRoundTrip</hivePath>"
           "<Name>Kept</Name><valueType>stringValue</valueType><stringValue>yes</stringValue></value></registryChanges>"
           "</s>";
}

// rfind with position 0 can match only at the start of the line, so this is a starts-with test: a
// line may go on after the prefix, but a match further in does not count.
bool Contains(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Sets up a machine with two HotSync users, so that a handheld file has to show up in two queues.
// It has no TMachineKept member, so TearDown itself has to delete the engine copy, the list entry
// and the uninstall document.
class RoundTrip : public testing::Test {
protected:
    void SetUp() override {
        standin::TStandInSetup setup;
        setup.Users = {{"Alice"}, {"Bob"}};
        standin::InstallStandIn(setup);
        const std::string bin = BinaryDirectory();
        ASSERT_TRUE(CopyFileA((bin + "Tarvo.exe").c_str(), (product_.path() + "Tarvo.exe").c_str(), FALSE));
        ASSERT_TRUE(
            CopyFileA((bin + "selfregistering.dll").c_str(), (product_.path() + "rtconduit.dll").c_str(), FALSE));
        ASSERT_TRUE(CopyFileA((bin + "exit_with.exe").c_str(), (product_.path() + "viewer.exe").c_str(), FALSE));
        product_.Write("app.prc", "handheld");
        product_.Write("settings.xml", Settings());
        // The folder below the programs folder comes from defaultShortCutPath and the file name
        // from the shortcut's description; the second link is there because of copyToDesktop.
        links_ = {GetProgramsFolder() + "\\RoundTrip Co\\Tools\\RoundTrip Viewer.lnk",
                  GetDesktopFolder() + "\\RoundTrip Viewer.lnk"};
    }
    // Covers a test that stopped at a failed ASSERT. After a complete removal a call may find
    // nothing left to delete, and its failure is ignored.
    void TearDown() override {
        standin::RemoveStandIn();
        RemoveTree("C:\\Tarvo RoundTrip");
        RemoveTree(GetProgramsFolder() + "\\RoundTrip Co");
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, "Software\\TarvoRoundTrip");
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, kUninstallKey);
        DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\TarvoTests\\SelfRegistration");
        // The running engine copy could only be deleted at the next start: take that back.
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Session Manager",
                           "PendingFileRenameOperations");
        DeleteFileA((GetSystemFolder() + "\\Tarvo.exe").c_str());
        DeleteFileA((GetSystemFolder() + "\\RoundTrip.un0").c_str());
    }

    TScratchDirectory product_;
    std::vector<std::string> links_;
};

TEST_F(RoundTrip, TheStoredUninstallCommandRemovesWhatTheInstallationRecorded) {
    // Install.
    TProgramUnderTest install("\"" + product_.path() + "Tarvo.exe\"", product_.path());
    EXPECT_FALSE(install.WaitForBox(15000)) << "a silent installation shows nothing";
    ASSERT_EQ(install.WaitForExit(), 0);

    const std::string conduit = kTarget + "\\rtconduit.dll";
    EXPECT_TRUE(FileExists(conduit));
    EXPECT_TRUE(FileExists(kTarget + "\\viewer.exe"));
    for (const auto& link : links_) EXPECT_TRUE(FileExists(link)) << link;
    EXPECT_FALSE(standin::ConduitEntryKey("RTrp").empty());
    // Comparing the whole list also shows that the DLL was registered once and that no other
    // notifier is in it.
    EXPECT_EQ(standin::RegisteredNotifiers(), std::vector<std::string>{conduit});
    EXPECT_TRUE(FileExists(standin::InstallQueueDirectory("Alice") + "\\app.prc"));
    EXPECT_TRUE(FileExists(standin::InstallQueueDirectory("Bob") + "\\app.prc"));
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, "Software\\TarvoRoundTrip", "Kept"), "yes");
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), "RoundTrip");
    const std::string command = ReadRegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString");
    const std::string document = GetSystemFolder() + "\\RoundTrip.un0";
    // With C:\windows\system32 as the system folder this is "C:\windows\system32\Tarvo.exe" /u
    // "C:\windows\system32\RoundTrip.un0". Both paths are quoted, and the engine named is the copy
    // in the system folder, not the one in the product folder.
    EXPECT_EQ(command, "\"" + GetSystemFolder() + "\\Tarvo.exe\" /u \"" + document + "\"");
    ASSERT_TRUE(FileExists(document));
    ASSERT_TRUE(FileExists(GetSystemFolder() + "\\Tarvo.exe"));

    // Remove, through the command the list of installed programs would run.
    standin::ClearJournal();
    TProgramUnderTest removal(command);
    const auto question = removal.WaitForBox();
    ASSERT_TRUE(question);
    ASSERT_TRUE(IsRemovalQuestion(*question)) << question->text;
    removal.Press(question->buttons.front());
    auto box = removal.WaitForBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Tarvo removal");
    // This product ends with another text and caption than RemoveSuccessfully expects, so the two
    // boxes are answered here step by step.
    EXPECT_EQ(box->text, "Please restart HotSync to complete the removal of this product");
    removal.Press("OK");
    EXPECT_EQ(removal.WaitForExit(), 0);

    const auto calls = standin::ReadJournalCalls();
    EXPECT_TRUE(Contains(calls, "NmUnregister(\"" + conduit + "\")"));
    EXPECT_TRUE(Contains(calls, "CmRemoveConduitByCreatorID(\"RTrp\")"));
    EXPECT_TRUE(standin::ConduitEntryKey("RTrp").empty());
    EXPECT_TRUE(standin::RegisteredNotifiers().empty());
    // The path after the function name shows that it was the installed DLL that was unregistered,
    // which has to happen before its file is deleted.
    EXPECT_NE(ReadRegistryString(HKEY_CURRENT_USER, "Software\\TarvoTests\\SelfRegistration", "Calls")
                  .find("DllUnregisterServer " + conduit),
              std::string::npos);
    EXPECT_FALSE(FileExists(conduit));
    EXPECT_FALSE(FileExists(kTarget + "\\viewer.exe"));
    EXPECT_FALSE(DirectoryExists(kTarget));
    for (const auto& link : links_) EXPECT_FALSE(FileExists(link)) << link;
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    EXPECT_FALSE(FileExists(document));

    // Nothing of it stays: the parents of the destination, both new
    // shortcut-folder levels, the queued handheld files and the registry value.
    EXPECT_FALSE(DirectoryExists("C:\\Tarvo RoundTrip"));
    EXPECT_FALSE(DirectoryExists(GetProgramsFolder() + "\\RoundTrip Co"));
    EXPECT_FALSE(FileExists(standin::InstallQueueDirectory("Alice") + "\\app.prc"));
    EXPECT_FALSE(FileExists(standin::InstallQueueDirectory("Bob") + "\\app.prc"));
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\TarvoRoundTrip"));
}

// Installs a one-file product with its own name from a folder of its own.
std::string InstallSmallProduct(const TProductFolder& folder, const std::string& name) {
    folder.Write("note.txt", name);
    folder.Settings("<productName>" + name +
                    "</productName><silentMode>true</silentMode>"
                    "<installationFile><fileName>note.txt</fileName><destination>C:\\Tarvo RoundTrip\\" +
                    name + "</destination></installationFile>");
    // The removal command is there only once the installation has written it, so it is read
    // afterwards. The result of the run is not examined here; the caller checks that the command
    // is not empty.
    Install(folder);
    return StoredUninstallCommand(name);
}

TEST_F(RoundTrip, TwoProductsShareTheEngineCopyUntilTheLastIsRemoved) {
    // Separate folders, each with its own engine and settings.xml, so the second product's
    // settings do not overwrite the first's.
    TProductFolder first, second;
    const std::string removeFirst = InstallSmallProduct(first, "RoundTrip One");
    const std::string removeSecond = InstallSmallProduct(second, "RoundTrip Two");
    ASSERT_FALSE(removeFirst.empty());
    ASSERT_FALSE(removeSecond.empty());
    const std::string engineCopy = GetSystemFolder() + "\\Tarvo.exe";

    // The second product still uses the copy, so the file must stay on disk and must not be
    // scheduled for deletion either.
    RemoveSuccessfully(removeFirst);
    EXPECT_TRUE(FileExists(engineCopy));
    EXPECT_EQ(PendingOperations().find("Tarvo.exe"), std::string::npos);

    // The last user of the copy is the copy itself, running: it goes at the next start.
    RemoveSuccessfully(removeSecond);
    EXPECT_NE(PendingOperations().find("Tarvo.exe"), std::string::npos) << PendingOperations();
    // TearDown deletes the list entry of the product named RoundTrip only, so these two are
    // deleted here.
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RoundTrip One");
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RoundTrip Two");
}

}  // namespace
}  // namespace tarvo::test
