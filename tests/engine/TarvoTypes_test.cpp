// The engine object's start values and its tests on the loaded settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/TarvoErrors.h"
#include "engine/TarvoTypes.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

// Builds a minimal file setting. Group 0 means the file belongs to no group, and the ungrouped
// flag is set to agree with it.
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
    // Must be declared before installer_: members are built in this order and destroyed in
    // reverse, so the interface exists for as long as the engine that is given it.
    TScriptedUserInterface ui_;
    TPalmInstaller installer_{ui_};
};

TEST_F(EngineObject, StartValues) {
    EXPECT_FALSE(installer_.RebootRequired);
    EXPECT_FALSE(installer_.Settings.silentMode);
    EXPECT_FALSE(installer_.Settings.allowUserPathSelection);
    EXPECT_FALSE(installer_.Settings.showUserSelection);
    EXPECT_TRUE(installer_.Settings.showFinalThankYouMessage);
    EXPECT_TRUE(installer_.Settings.RegistryFiles.empty());
    EXPECT_TRUE(installer_.Settings.ConduitReplacementFiles.empty());
    // rfind with position 0 can only match at the very start, so this is a "begins with" test that
    // leaves the rest of the root tag open.
    EXPECT_EQ(
        installer_.FUninstallXml.Text().rfind("<?xml version=\"1.0\" encoding=\"UTF-16\"?><TarvoRemoval xmlns:xsi=", 0),
        0u);
    EXPECT_EQ(installer_.FUninstallXml.Text().back(), '>');
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(EngineObject, PalmDeviceIsTheWholeDestinationInAnyCase) {
    // The macro followed by a subfolder does not count; only a destination that is nothing but the
    // macro does.
    installer_.Settings.InstallerFiles.push_back(File("$PALM_DEVICE\\sub"));
    EXPECT_FALSE(installer_.UsesPalmDevice());
    installer_.Settings.InstallerFiles.push_back(File("$palm_device"));
    EXPECT_TRUE(installer_.UsesPalmDevice());
}

TEST_F(EngineObject, HotSyncPathsAreFoundInTheDirectoryAndTheDestinations) {
    EXPECT_FALSE(installer_.UsesHotSyncPaths());
    // The macro stands in the middle of the path, so it is searched for anywhere in the text and
    // not just at the start.
    installer_.Plan.InstallDirectory = "C:\\$hotsyncdir\\x";
    EXPECT_TRUE(installer_.UsesHotSyncDirectory());
    EXPECT_FALSE(installer_.UsesPalmUserDirectory());
    // Empties the directory so that the answers below can come only from the file's destination.
    installer_.Plan.InstallDirectory.clear();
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
    // One choice for two files: the conduit file is at index 1, past the end of this list, and
    // must be treated as not chosen instead of being read.
    shortArrays.FileTargets = {1};
    installer_.Plan.InstallerUsers.push_back(shortArrays);
    EXPECT_FALSE(installer_.HasConduits());

    TInstallerUser chooser(1, "B");
    // Entries run parallel to InstallerFiles. The 1 at index 1 selects the conduit file; the -1
    // belongs to the plain file, which has no conduit to count.
    chooser.FileTargets = {-1, 1};
    installer_.Plan.InstallerUsers.push_back(chooser);
    EXPECT_TRUE(installer_.HasConduits());

    installer_.Plan.InstallerUsers.clear();
    // Only fileGroup changes; the ungrouped flag stays false from File("$SYSDIR", 3). The answer
    // therefore follows the group number, and with no users left it cannot come from a choice.
    installer_.Settings.InstallerFiles[1]->fileGroup = 0;
    EXPECT_TRUE(installer_.HasConduits());
}

TEST_F(EngineObject, NotifiersAreAnyFileAskingForIt) {
    installer_.Settings.InstallerFiles.push_back(File("x"));
    EXPECT_FALSE(installer_.HasNotifiers());
    installer_.Settings.InstallerFiles.back()->registerAsNotifier = true;
    EXPECT_TRUE(installer_.HasNotifiers());
}

// A packed product's files that were unpacked elsewhere in its folder: found
// there under any spelling of their names, and put where they are named on
// demand.
TEST(RunEnvironment, FindsSpreadFilesWhereTheyLieAndPutsThemBack) {
    const TScratchDirectory scratch;
    TRunEnvironment run;
    run.ProgramPath = scratch.path() + "Tarvo.exe";
    scratch.Write("data\\first.dat", "first");
    const std::string placed = scratch.Write("~spread-1\\1\\Second.dat", "second");
    const std::string named = scratch.path() + "data\\Second.dat";
    // The key is the full path in upper case, the value the place where the file lies now.
    // ProductFile has to bring a name to this same form, resolving slashes, "." and ".." against
    // the program's folder, or the lookup misses.
    run.SpreadFiles[UpperCase(named)] = placed;

    for (const char* name : {"data\\Second.dat", "DATA/second.DAT", ".\\data\\..\\data\\second.dat"})
        EXPECT_EQ(run.ProductFile(name), placed) << name;
    // A file without an entry in the map is answered with its ordinary place under the program's
    // folder.
    EXPECT_EQ(run.ProductFile("data\\first.dat"), scratch.path() + "data\\first.dat");

    run.PlaceSpreadFilesBack();
    EXPECT_TRUE(run.SpreadFiles.empty());
    EXPECT_EQ(run.ProductFile("data\\Second.dat"), named);
    EXPECT_EQ(ReadFile(named), "second");
    // The file is moved, not copied, so nothing remains in the spread folder.
    EXPECT_FALSE(FileExists(placed));
    // The name as the cabinet spelt it.
    std::vector<std::string> entries = DirectoryEntries(scratch.path() + "data");
    // Makes the check independent of the listing order. The sort goes by character code, which
    // puts "Second.dat" before "first.dat" because capitals come first.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"Second.dat", "first.dat"}));

    // Where the named place is taken, nothing is overwritten: the run stops.
    const std::string again = scratch.Write("~spread-1\\1\\first.dat", "other");
    run.SpreadFiles[UpperCase(scratch.path() + "data\\first.dat")] = again;
    EXPECT_THROW(run.PlaceSpreadFilesBack(), ETarvoError);
    // Compares the contents, because a mere existence check would also pass after an overwrite.
    EXPECT_EQ(ReadFile(scratch.path() + "data\\first.dat"), "first");
}

}  // namespace
}  // namespace tarvo::test
