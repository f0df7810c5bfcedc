// The space texts of the folder page and the feature page.
#include <algorithm>

#include "base/DiskSpace.h"
#include "base/FileSizeText.h"
#include "base/TextUtils.h"
#include "engine/TarvoTypes.h"
#include "wizard/InstallationSpace.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// What the tree shows, over the targets of the files it does not show.
std::vector<int16_t> TargetsShown(TTreeControl& tree, std::vector<int16_t> targets) {
    tree.ForEach([&](TTreeNode& node) {
        if (!node.Data || static_cast<size_t>(node.Data->FileIndex) >= targets.size()) return;
        targets[static_cast<size_t>(node.Data->FileIndex)] =
            node.ImageIndex == imgNotInstalled ? kNotTargeted : kTargeted;
    });
    return targets;
}

}  // namespace

// The product's files do not change during the run: their sizes are read once.
std::vector<int64_t> TfrmInstallationWizard::ProductFileBytes() {
    auto& engine = Engine();
    if (fileBytes_.size() != engine.Settings.InstallerFiles.size()) {
        fileBytes_.clear();
        for (const auto& file : engine.Settings.InstallerFiles)
            fileBytes_.push_back(FileSizeOf(engine.Run.ProductFile(file->fileName)));
    }
    return fileBytes_;
}

// The folder page comes before the choices: it counts the vendor's defaults for
// the users the user page starts with.
int64_t TfrmInstallationWizard::DirectoryPageBytes() {
    auto& engine = Engine();
    const size_t count = Plan.InstallerUsers.empty() ? std::max<size_t>(1, engine.Users.HotSyncUsers.size())
                                                     : Plan.InstallerUsers.size();
    std::vector<TInstallerUser> users(count, TInstallerUser(0, ""));
    for (auto& user : users) user.FileTargets = DefaultFileTargets(engine.Settings);
    return SpaceNeeded(engine.Settings.InstallerFiles, ProductFileBytes(), users);
}

void TfrmInstallationWizard::ShowDirectorySpace() {
    const std::string folder = SystemText(lblInstallationDirectory.Caption);
    std::string text = Tr(TTextId::SpaceRequired, {FormatByteCount(DirectoryPageBytes())});
    if (const auto free = FreeBytesForFolder(folder)) {
        const std::string drive = ScreenText(ExtractFileDrive(folder));
        text += "\n" + Tr(TTextId::SpaceFreeOnDrive, {drive, FormatByteCount(static_cast<int64_t>(*free))});
    }
    lblDirectorySpace.Caption = text;
}

// The users before the current one as stored, the current one as the tree
// shows, the later ones as the tree shows when they take these settings, else
// with the vendor's defaults that they start with.
void TfrmInstallationWizard::ShowFeatureSpace() {
    auto& engine = Engine();
    std::vector<TInstallerUser> users = Plan.InstallerUsers;
    const int current = cbxCurrentUser.ItemIndex;
    if (current >= 0 && static_cast<size_t>(current) < users.size()) {
        const auto shown = TargetsShown(tvwFileGroups, users[static_cast<size_t>(current)].FileTargets);
        const auto defaults = DefaultFileTargets(engine.Settings);
        for (size_t k = static_cast<size_t>(current); k < users.size(); ++k)
            users[k].FileTargets = k == static_cast<size_t>(current) || cbxUseForAll.Checked ? shown : defaults;
    }
    const int64_t bytes = SpaceNeeded(engine.Settings.InstallerFiles, ProductFileBytes(), users);
    lblFeatureSpace.Caption = Tr(TTextId::SpaceRequired, {FormatByteCount(bytes)});
}

void TfrmInstallationWizard::cbxUseForAllClick() { ShowFeatureSpace(); }

}  // namespace tarvo
