// The feature tree's nodes in words, for those who cannot see their pictures.
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

std::string CardWords(const std::vector<std::string>& cards, int32_t choice) {
    if (choice >= 0 && static_cast<size_t>(choice) < cards.size()) return "install onto " + cards[static_cast<size_t>(choice)];
    return "install onto an expansion card";
}

std::string FileChoiceWords(const TTreeNode& node, const std::vector<std::string>& cards) {
    switch (node.ImageIndex) {
        case imgDesktop:
        case imgDesktop + imgGroupForm: return "install on this computer";
        case imgHandheld:
        case imgHandheld + imgGroupForm: return "install onto the handheld";
        case imgCard:
        case imgCard + imgGroupForm: return CardWords(cards, node.Data ? node.Data->CardChoice : -1);
        default: return "do not install";
    }
}

// A group says what its files have in common, or that they differ.
std::string GroupChoiceWords(const TTreeNode& group, const std::vector<std::string>& cards) {
    if (group.ImageIndex == imgNotInstalled) return "do not install";
    std::string common;
    for (const auto& child : group.Children) {
        const std::string words = FileChoiceWords(*child, cards);
        if (!common.empty() && words != common) return "install, each file as chosen";
        common = words;
    }
    return common.empty() ? "install" : common;
}

}  // namespace

std::string TfrmInstallationWizard::SpokenNode(const TTreeNode& node) const {
    if (!node.Parent) return node.Text;  // the product
    const std::string words =
        node.HasChildren() ? GroupChoiceWords(node, currentCards_) : FileChoiceWords(node, currentCards_);
    return node.Text + ": " + words;
}

}  // namespace tarvo
