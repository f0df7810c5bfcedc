// The summary page: what the installation will put where, before it starts.
#include "engine/TarvoTypes.h"
#include "wizard/FeatureCards.h"
#include "wizard/InstallationSpace.h"
#include "wizard/InstallationSummary.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// A card choice counts only while its file is targeted: a file with card 1 chosen but marked
// kNotTargeted is passed over. Both lists are read at the same index up to the shorter one's end,
// so an empty list gives false.
bool ChoosesACard(const TInstallerUser& user) {
    for (size_t i = 0; i < user.CardChoices.size() && i < user.FileTargets.size(); ++i)
        if (user.CardChoices[i] >= 0 && user.FileTargets[i] == kTargeted) return true;
    return false;
}

}  // namespace

// ResetPages has to run before ShowHeader, which makes pnlSummary visible again.
void TfrmInstallationWizard::InitSummaryPage() {
    auto& engine = Engine();
    engine.Log.WriteLog("initializing summary");
    ResetPages();
    btnBack.Enabled = true;
    btnNext.Caption = Tr(TTextId::InstallButton);
    const auto& users = Plan.InstallerUsers;
    // UserCards starts empty and gets one entry per user in the loop below, an empty one where no
    // card is chosen, so its positions stay in step with the users.
    TSummaryChoices choices{Plan.InstallDirectory,
                            Plan.ShortcutFolder,
                            users,
                            engine.Settings.InstallerFiles,
                            {},
                            SpaceNeeded(engine.Settings.InstallerFiles, ProductFileBytes(), users)};
    // Palm Desktop is asked for the cards only of a user who has chosen one.
    for (const auto& user : users)
        choices.UserCards.push_back(ChoosesACard(user) ? PopupCardNames(engine.Palm, user.UserIndex)
                                                       : std::vector<std::string>{});
    std::string text;
    // The break goes before a line once text holds something, so "a" and "b" give "a\r\nb" with no
    // break at the end.
    for (const auto& line : SummaryLines(Language(), choices)) text += (text.empty() ? "" : "\r\n") + line;
    memSummary.Caption = text;
    ShowHeader(pnlSummary, Tr(TTextId::SummaryPageTitle),
               Tr(TTextId::SummaryPageDetails, {ScreenText(engine.Settings.productName)}));
}

}  // namespace tarvo
