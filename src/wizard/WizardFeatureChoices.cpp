// Next on the feature page: each installer user's choices stored, stepping
// through the users or copying the choices to the remaining ones.
#include <windows.h>

#include <algorithm>

#include "base/TextUtils.h"
#include "engine/TarvoTypes.h"
#include "wizard/FeatureCards.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// An empty name stands for no card: a negative position, as for a file kept on the handheld, or
// one past the end of the list.
std::string CardNameAt(const std::vector<std::string>& names, int16_t position) {
    if (position < 0 || static_cast<size_t>(position) >= names.size()) return {};
    return names[static_cast<size_t>(position)];
}

}  // namespace

// The result has the order of the popup's card items, the reverse of what ListCardSlots gives, so
// a file's stored card choice is an index into it. Slots A, B give B, A, and choice 0 means B.
std::vector<std::string> PopupCardNames(TPalmBinding& palm, int32_t userIndex) {
    std::vector<std::string> names;
    if (userIndex < 0) return names;  // the default user has no handheld
    palm.ListCardSlots(userIndex, names);
    std::reverse(names.begin(), names.end());
    return names;
}

// Compares names without regard to case or surrounding blanks. The first match wins, and -1 means
// that no card has the name.
int CardPositionNamed(const std::vector<std::string>& names, const std::string& name) {
    const std::string wanted = LowerCase(Trim(name));
    for (size_t i = 0; i < names.size(); ++i)
        if (LowerCase(Trim(names[i])) == wanted) return static_cast<int>(i);
    return -1;
}

// Returns false while the page still has something to ask: either it has moved on to the next
// user, or the card question was not answered with Yes.
bool TfrmInstallationWizard::ValidateFeatures() {
    auto& engine = Engine();
    engine.Log.WriteLog("Validating File Groups");
    // Without installer users there is nobody to store choices for.
    if (!CurrentUser()) return true;
    // Must come before any branch: stepping on resets the tree to defaults, and copying reads the
    // stored choices, not the tree.
    const bool cardChosen = StoreFeatureChoices();
    // With two users, index 0 gives 1 >= 2, so one is still to come; index 1 gives 2 >= 2, the
    // last.
    const bool lastUser = static_cast<size_t>(cbxCurrentUser.ItemIndex) + 1 >= cbxCurrentUser.Items.size();
    if (!cbxUseForAll.Checked) {
        if (lastUser) return true;
        ++cbxCurrentUser.ItemIndex;
        cbxCurrentUserChange();
        return false;
    }
    // Any answer but Yes clears the box and keeps the page, so the following Next steps through
    // the users one by one instead of copying.
    if (cardChosen && cbxCurrentUser.Items.size() > 1 && !lastUser && AskCardQuestion() != IDYES) {
        cbxUseForAll.Checked = false;
        return false;
    }
    CopySettingsToRemainingUsers();
    return true;
}

// Needs a current user, since the pointer is not tested here; ValidateFeatures checks it first.
// Returns whether a file that will be installed goes to a card.
bool TfrmInstallationWizard::StoreFeatureChoices() {
    TInstallerUser& user = *CurrentUser();
    bool cardChosen = false;
    tvwFileGroups.ForEach([&](TTreeNode& node) {
        // The root and groups of several files carry no Data; only nodes that stand for one file
        // are stored.
        if (!node.Data) return;
        const auto file = static_cast<size_t>(node.Data->FileIndex);
        if (file >= user.FileTargets.size() || file >= user.CardChoices.size()) return;
        // The old card choice stays in place for such a file, so a reader of CardChoices must look
        // at the target too, as SelectedCardsAvailableForAll does.
        if (node.ImageIndex == imgNotInstalled) {
            user.FileTargets[file] = kNotTargeted;
            return;
        }
        user.FileTargets[file] = kTargeted;
        user.CardChoices[file] = static_cast<int16_t>(node.Data->CardChoice);
        cardChosen = cardChosen || node.Data->CardChoice != -1;
    });
    return cardChosen;
}

int TfrmInstallationWizard::AskCardQuestion() {
    auto& engine = Engine();
    const bool allHaveCards = engine.Palm.AllUsersHaveCards(Plan.InstallerUsers);
    const bool cardsMatch = SelectedCardsAvailableForAll();
    if (!allHaveCards && !cardsMatch) return engine.UI.Show(TTextId::CardsMissingAndMismatched);
    if (!allHaveCards) return engine.UI.Show(TTextId::CardsMissing);
    if (!cardsMatch) return engine.UI.Show(TTextId::CardsMismatched);
    return IDYES;
}

void TfrmInstallationWizard::CopySettingsToRemainingUsers() {
    auto& engine = Engine();
    auto& users = Plan.InstallerUsers;
    const TInstallerUser* current = CurrentUser();
    if (!current) return;
    const size_t c = static_cast<size_t>(cbxCurrentUser.ItemIndex);
    const std::vector<std::string> currentCards = PopupCardNames(engine.Palm, current->UserIndex);
    for (size_t v = c + 1; v < users.size(); ++v) {
        TInstallerUser& user = users[v];
        user.FileTargets = users[c].FileTargets;
        user.CardChoices = users[c].CardChoices;
        const std::vector<std::string> cards = PopupCardNames(engine.Palm, user.UserIndex);
        for (auto& choice : user.CardChoices) {
            if (cards.empty()) {
                choice = kHandheldChoice;
            } else if (choice != kHandheldChoice) {
                // The card of the same name, wherever this user's popup lists it; else the first card.
                const int position = CardPositionNamed(cards, CardNameAt(currentCards, choice));
                choice = static_cast<int16_t>(std::max(position, 0));
            }
        }
    }
}

bool TfrmInstallationWizard::SelectedCardsAvailableForAll() {
    auto& engine = Engine();
    if (!engine.Palm.CardsAvailable) return false;
    const TInstallerUser* user = CurrentUser();
    if (!user) return true;
    const std::vector<std::string> cards = PopupCardNames(engine.Palm, user->UserIndex);
    std::vector<std::string> names;
    for (size_t j = 0; j < user->CardChoices.size(); ++j) {
        // Only the cards of files this user installs count.
        if (user->CardChoices[j] == kHandheldChoice || !user->IsFileTargeted(j)) continue;
        const std::string name = CardNameAt(cards, user->CardChoices[j]);
        if (CardPositionNamed(names, name) < 0) names.push_back(name);
    }
    return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
        return engine.Palm.AllUsersHaveCardNamed(Plan.InstallerUsers, name);
    });
}

}  // namespace tarvo
