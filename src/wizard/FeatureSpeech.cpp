// The feature tree's nodes in words, for those who cannot see their pictures.
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

// Keeps a reference to the card names, not a copy, so it must not outlive the list; SpokenNode
// makes one for a single call.
class TSpeech {
public:
    TSpeech(TLanguage language, const std::vector<std::string>& cards) : language_(language), cards_(cards) {}

    std::string FileChoice(const TTreeNode& node) const {
        // The picture is the node's state, and groups add 8 to it: 2 and 10 both mean a card.
        // States not listed, imgNoImage among them, are spoken as not installed.
        switch (node.ImageIndex) {
            case imgDesktop:
            case imgDesktop + imgGroupForm:
                return Words(TTextId::SpokenInstallHere);
            case imgHandheld:
            case imgHandheld + imgGroupForm:
                return Words(TTextId::SpokenInstallOntoHandheld);
            case imgCard:
            case imgCard + imgGroupForm:
                return Card(node.Data ? node.Data->CardChoice : -1);
            default:
                return Words(TTextId::SpokenDoNotInstall);
        }
    }

    // A group says what its files have in common, or that they differ.
    std::string GroupChoice(const TTreeNode& group) const {
        if (group.ImageIndex == imgNotInstalled) return Words(TTextId::SpokenDoNotInstall);
        std::string common;
        for (const auto& child : group.Children) {
            const std::string words = FileChoice(*child);
            // Compares the words rather than the states, so files bound for two differently named
            // cards count as different although both have the card picture.
            if (!common.empty() && words != common) return Words(TTextId::SpokenEachAsChosen);
            common = words;
        }
        return common.empty() ? Words(TTextId::SpokenInstall) : common;
    }

private:
    std::string Words(TTextId id, std::initializer_list<std::string> arguments = {}) const {
        return WizardText(language_, id, arguments);
    }
    std::string Card(int32_t choice) const {
        // With two cards, choice 1 names the second; -1 or 2 names none and gets the general
        // wording.
        if (choice < 0 || static_cast<size_t>(choice) >= cards_.size())
            return Words(TTextId::SpokenInstallOntoSomeCard);
        return Words(TTextId::SpokenInstallOntoCard, {ScreenText(cards_[static_cast<size_t>(choice)])});
    }
    TLanguage language_;
    const std::vector<std::string>& cards_;
};

}  // namespace

std::string TfrmInstallationWizard::SpokenNode(const TTreeNode& node) const {
    if (!node.Parent) return node.Text;  // the product
    const TSpeech speech(Language(), currentCards_);
    return node.Text + ": " + (node.HasChildren() ? speech.GroupChoice(node) : speech.FileChoice(node));
}

}  // namespace tarvo
