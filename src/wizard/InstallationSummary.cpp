/*
 * Turns the run's choices into the text lines of the summary page, with a blank line after each
 * block and the space needed at the end. Small tests over the files first decide whether the
 * folder blocks appear at all; then each HotSync user gets a block with the files sorted by
 * destination. A file's index is also its place in every user's targets and card choices, so these
 * lists must stay in the same order.
 */
#include "wizard/InstallationSummary.h"

#include <map>

#include "base/FileSizeText.h"
#include "base/TextUtils.h"
#include "palm/HotSyncUsers.h"
#include "settings/FileSettings.h"
#include "wizard/WizardText.h"

namespace tarvo {
namespace {

constexpr char kIndent[] = "    ";

bool Gets(const TInstallerUser& user, size_t index, const TPalmInstallerFile& file) {
    // Files of group 0 go to every user, whatever the targets say.
    return !file.IsRunOnly() && (file.fileGroup == 0 || user.IsFileTargeted(index));
}

// Unlike a search with Gets, this counts a file of group 0 even when the list of users is empty.
bool SomeoneGets(const TSummaryChoices& choices, size_t index) {
    const TPalmInstallerFile& file = *choices.InstallerFiles[index];
    if (file.IsRunOnly()) return false;
    if (file.fileGroup == 0) return true;
    for (const auto& user : choices.InstallerUsers)
        if (user.IsFileTargeted(index)) return true;
    return false;
}

bool DesktopFilesInstalled(const TSummaryChoices& choices) {
    for (size_t i = 0; i < choices.InstallerFiles.size(); ++i)
        if (!choices.InstallerFiles[i]->IsHandheldFile() && SomeoneGets(choices, i)) return true;
    return false;
}

// Any kind of file with a shortcut counts here, as long as it is not run-only and somebody gets
// it.
bool ShortcutsMade(const TSummaryChoices& choices) {
    for (size_t i = 0; i < choices.InstallerFiles.size(); ++i)
        if (choices.InstallerFiles[i]->shortCut && SomeoneGets(choices, i)) return true;
    return false;
}

// A position without a name is shown as a number counted from 1: position 2 in a list of two cards
// gives "3". This also covers an empty list.
std::string CardName(const std::vector<std::string>& cards, int16_t position) {
    if (position >= 0 && static_cast<size_t>(position) < cards.size()) return cards[static_cast<size_t>(position)];
    return std::to_string(position + 1);
}

// The user's handheld files by where they go: -1 the handheld, else the card's position.
std::map<int16_t, std::vector<std::string>> FilesByPlace(const TSummaryChoices& choices, const TInstallerUser& user) {
    std::map<int16_t, std::vector<std::string>> places;
    for (size_t i = 0; i < choices.InstallerFiles.size(); ++i) {
        const TPalmInstallerFile& file = *choices.InstallerFiles[i];
        if (!file.IsHandheldFile() || !Gets(user, i, file)) continue;
        // Card choices may be shorter than the file list; files beyond their end go to the
        // handheld.
        const int16_t card = i < user.CardChoices.size() ? user.CardChoices[i] : kHandheldChoice;
        // All negative choices fall under one key, so the handheld has a single entry. The map
        // sorts its keys, which puts the handheld before the cards and the cards in order of
        // position.
        places[card < 0 ? kHandheldChoice : card].push_back(ScreenText(ExtractFileName(file.fileName)));
    }
    return places;
}

void AddUser(TLanguage language, const TSummaryChoices& choices, size_t position, std::vector<std::string>& lines) {
    const TInstallerUser& user = choices.InstallerUsers[position];
    static const std::vector<std::string> kNoCards;
    // Both branches are const lvalues, so cards refers to one of the lists without a copy; a user
    // with no card list gets the empty one.
    const auto& cards = position < choices.UserCards.size() ? choices.UserCards[position] : kNoCards;
    lines.push_back(WizardText(language, TTextId::SummaryUser, {ScreenText(user.UserName)}));
    const auto places = FilesByPlace(choices, user);
    if (places.empty()) lines.push_back(kIndent + WizardText(language, TTextId::SummaryNothingForUser));
    // Each file on a line of its own: a long list stays readable when it wraps.
    for (const auto& [card, names] : places) {
        lines.push_back(kIndent + (card == kHandheldChoice ? WizardText(language, TTextId::SummaryOnHandheld)
                                                           : WizardText(language, TTextId::SummaryOnCard,
                                                                        {ScreenText(CardName(cards, card))})));
        // The brackets are needed: without them the two character arrays would be added first,
        // which does not compile.
        for (const auto& name : names) lines.push_back(kIndent + (kIndent + name));
    }
    lines.emplace_back();
}

}  // namespace

std::vector<std::string> SummaryLines(TLanguage language, const TSummaryChoices& choices) {
    std::vector<std::string> lines;
    // The folder is left out when no desktop file is installed, even if one was chosen.
    if (!choices.InstallDirectory.empty() && DesktopFilesInstalled(choices)) {
        lines.push_back(WizardText(language, TTextId::SummaryFolder));
        lines.push_back(kIndent + ScreenText(choices.InstallDirectory));
        lines.emplace_back();
    }
    if (!choices.ShortcutFolder.empty() && ShortcutsMade(choices)) {
        lines.push_back(WizardText(language, TTextId::SummaryStartMenuFolder));
        lines.push_back(kIndent + ScreenText(choices.ShortcutFolder));
        lines.emplace_back();
    }
    for (size_t k = 0; k < choices.InstallerUsers.size(); ++k) {
        // The user of a product without handheld files is no HotSync user.
        if (choices.InstallerUsers[k].UserIndex != kDefaultUserIndex) AddUser(language, choices, k, lines);
    }
    lines.push_back(WizardText(language, TTextId::SpaceRequired, {FormatByteCount(choices.BytesNeeded)}));
    return lines;
}

}  // namespace tarvo
