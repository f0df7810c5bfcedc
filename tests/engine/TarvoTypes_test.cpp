// The engine object's start values and its tests on the loaded settings.
#include <gtest/gtest.h>

#include "engine/TarvoTypes.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

std::unique_ptr<TPalmInstallerFile> File(const std::string& destination, int16_t group = 0) {
    auto file = std::make_unique<TPalmInstallerFile>();
    file->fileName = "f";
    file->destination = destination;
    file->fileGroup = group;
    file->ungrouped = group == 0;
    return file;
}

class EngineObject : public testing::Test {
protected:
    TScriptedUserInterface ui_;
    TPalmInstaller installer_{ui_, {}};
};

TEST_F(EngineObject, StartValues) {
    EXPECT_FALSE(installer_.RebootRequired);
    EXPECT_FALSE(installer_.Settings.silentMode);
    EXPECT_FALSE(installer_.Settings.allowUserPathSelection);
    EXPECT_FALSE(installer_.Settings.showUserSelection);
    EXPECT_TRUE(installer_.Settings.showFinalThankYouMessage);
    EXPECT_TRUE(installer_.Settings.RegistryFiles.empty());
    EXPECT_TRUE(installer_.Settings.ConduitReplacementFiles.empty());
    EXPECT_EQ(
        installer_.FUninstallXml.Text().rfind("<?xml version=\"1.0\" encoding=\"UTF-16\"?><TarvoRemoval xmlns:xsi=", 0),
        0u);
    EXPECT_EQ(installer_.FUninstallXml.Text().back(), '>');
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(EngineObject, PalmDeviceIsTheWholeDestinationInAnyCase) {
    installer_.Settings.InstallerFiles.push_back(File("$PALM_DEVICE\\sub"));
    EXPECT_FALSE(installer_.UsesPalmDevice());
    installer_.Settings.InstallerFiles.push_back(File("$palm_device"));
    EXPECT_TRUE(installer_.UsesPalmDevice());
}

TEST_F(EngineObject, HotSyncPathsAreFoundInTheDirectoryAndTheDestinations) {
    EXPECT_FALSE(installer_.UsesHotSyncPaths());
    installer_.InstallDirectory = "C:\\$hotsyncdir\\x";
    EXPECT_TRUE(installer_.UsesHotSyncDirectory());
    EXPECT_FALSE(installer_.UsesPalmUserDirectory());
    installer_.InstallDirectory.clear();
    installer_.Settings.InstallerFiles.push_back(File("$PalmUserDir\\Vendor"));
    EXPECT_TRUE(installer_.UsesPalmUserDirectory());
    EXPECT_TRUE(installer_.UsesHotSyncPaths());
}

TEST_F(EngineObject, ConduitsCountWhenUngroupedOrChosenByAnInstallerUser) {
    auto grouped = File("$SYSDIR", 3);
    grouped->conduit = std::make_unique<TConduitSettings>();
    installer_.Settings.InstallerFiles.push_back(File("x"));
    installer_.Settings.InstallerFiles.push_back(std::move(grouped));
    EXPECT_FALSE(installer_.HasConduits());

    TInstallerUser shortArrays(0, "A");  // choices that do not reach the file count as not chosen
    shortArrays.FileTargets = {1};
    installer_.Users.InstallerUsers.push_back(shortArrays);
    EXPECT_FALSE(installer_.HasConduits());

    TInstallerUser chooser(1, "B");
    chooser.FileTargets = {-1, 1};
    installer_.Users.InstallerUsers.push_back(chooser);
    EXPECT_TRUE(installer_.HasConduits());

    installer_.Users.InstallerUsers.clear();
    installer_.Settings.InstallerFiles[1]->fileGroup = 0;
    EXPECT_TRUE(installer_.HasConduits());
}

TEST_F(EngineObject, NotifiersAreAnyFileAskingForIt) {
    installer_.Settings.InstallerFiles.push_back(File("x"));
    EXPECT_FALSE(installer_.HasNotifiers());
    installer_.Settings.InstallerFiles.back()->registerAsNotifier = true;
    EXPECT_TRUE(installer_.HasNotifiers());
}

}  // namespace
}  // namespace tarvo::test
