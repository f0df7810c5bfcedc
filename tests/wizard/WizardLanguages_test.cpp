// The wizard in the person's language: every caption, page text and box from
// the catalogue, and the run's decisions made by state, never by a caption.
#include <gtest/gtest.h>

#include <cwctype>
#include <map>

#include "base/TextCatalogue.h"
#include "base/TextUtils.h"
#include "base/Folders.h"
#include "engine/TarvoTypes.h"
#include "support/ScriptedWizardHost.h"
#include "support/TestSupport.h"
#include "wizard/WizardControlIds.h"
#include "wizard/WizardLayout.h"
#include "wizard/WizardText.h"
#include "wizard/installationWizardForm.h"

namespace tarvo::test {
namespace {

using P = TWizardPage;

// The form keeps its captions in UTF-8 while the catalogue gives wide text, so expected captions
// pass through here before they are compared. Arguments fill the places a text leaves open, such
// as the product name.
std::string Utf8(TLanguage language, TTextId id, std::initializer_list<std::wstring> arguments = {}) {
    return WideToUtf8(Text(language, id, arguments));
}

// A box as the scripted interface records it: in the system code page.
std::string Boxed(TLanguage language, TTextId id) { return FromWide(Text(language, id)); }

// Runs each test once for each language of the instantiation below. The expected texts come from
// the catalogue, so a translation can be reworded without touching the tests.
class WizardLanguages : public testing::TestWithParam<TLanguage> {
protected:
    // The language is set on the scripted interface alone. Nothing hands it to the form, which
    // gets just the engine built on that interface and the host.
    WizardLanguages() {
        ui_.SetLanguage(GetParam());
        form_.Installer = &engine_;
        form_.Host = &host_;
        engine_.Settings.productName = "Tides";
    }
    std::string T(TTextId id, std::initializer_list<std::wstring> arguments = {}) const {
        return Utf8(GetParam(), id, arguments);
    }

    // The order of these members matters: the engine is built from ui_, and the form holds
    // pointers to the engine and the host, so it is declared last and destroyed first.
    TScriptedUserInterface ui_;
    TPalmInstaller engine_{ui_};
    TScriptedWizardHost host_;
    TfrmInstallationWizard form_;
};

TEST_P(WizardLanguages, EveryCaptionOfTheFormIsInThePersonsLanguageOnceItShows) {
    // As the run prepares the welcome page before showing the form.
    form_.lblIntroTitle.Caption += engine_.Settings.productName;
    // The title set above already ends in the product name. Showing the form has to replace it
    // with the catalogue's text, not translate around the appended name.
    form_.FormShow();
    for (const auto& entry : WizardLayout()) {
        const TControl* control = form_.FindControl(entry.id);
        // A layout entry without a control has no caption to compare. The two welcome labels take
        // the product name as an argument, so the plain layout caption would not match; they are
        // checked after the loop.
        if (!control || entry.id == form_.lblIntroTitle.Id || entry.id == form_.lblIntroDetails.Id) continue;
        EXPECT_EQ(control->Caption, LayoutCaption(entry, GetParam())) << entry.id;
    }
    EXPECT_EQ(form_.lblIntroTitle.Caption, T(TTextId::WelcomeTitle, {L"Tides"}));
    EXPECT_EQ(form_.lblIntroDetails.Caption, T(TTextId::WelcomeDetails, {L"Tides"}));
    // Popup items are reached by their index in the menu, so these two lines also fix the place of
    // the items they name.
    EXPECT_EQ(form_.popInstallSelection.Items[0].Caption, T(TTextId::MenuInstall));
    EXPECT_EQ(form_.popInstallGroupSelection.Items[2].Caption, T(TTextId::MenuInstallAllFilesToPalm));
}

TEST_P(WizardLanguages, PagesSayTheirTextsInTheLanguageAndFinishClosesWhateverItsCaption) {
    auto& s = engine_.Settings;
    s.allowUserPathSelection = true;
    // Next checks that the folder's drive exists, so the path borrows the drive Windows itself is
    // on. Together with allowUserPathSelection, a planned folder is what brings up the folder
    // page.
    form_.Plan.InstallDirectory = ExtractFileDrive(GetSystemFolder()) + "\\Apps\\Tides";
    form_.FormShow();
    form_.btnNextClick();
    ASSERT_EQ(form_.PageType, P::wpDirectory);
    EXPECT_EQ(form_.lblTitle.Caption, T(TTextId::FolderPageTitle));
    EXPECT_EQ(form_.lblQuestion.Caption, T(TTextId::FolderPageDetails, {L"Tides"}));
    EXPECT_EQ(form_.lblInstallTo.Caption, T(TTextId::InstallProductTo, {L"Tides"}));

    // A folder refused on the page says why in the language; the page stays.
    form_.lblInstallationDirectory.Caption = "C:\\Star|Chart";
    form_.btnNextClick();
    EXPECT_EQ(form_.PageType, P::wpDirectory);
    EXPECT_TRUE(form_.lblDirectoryProblem.Visible);
    EXPECT_EQ(form_.lblDirectoryProblem.Caption, T(TTextId::FolderBadCharacters));
    // Puts the acceptable folder back in place of the refused one before the test goes on to other
    // pages.
    form_.lblInstallationDirectory.Caption = ScreenText(form_.Plan.InstallDirectory);

    // The Start menu is named as Windows names it in the language, not as its folders are called on disk.
    form_.ShowPage(P::wpShortcutFolder);
    // The Start menu's name is itself a catalogue text. It is turned back to wide characters
    // because it goes into a second text as an argument.
    const std::string startMenu = T(TTextId::StartMenuProgramsFolder);
    EXPECT_EQ(form_.lblShortcuts.Caption, T(TTextId::CreateShortcutsIn, {Utf8ToWide(startMenu)}));
    // English is left out because these words may rightly stand in its caption.
    if (GetParam() != TLanguage::English) {
        EXPECT_EQ(form_.lblShortcuts.Caption.find("Start Menu"), std::string::npos);
    }

    form_.ShowPage(P::wpFinal);
    EXPECT_EQ(form_.lblIntroTitle.Caption, T(TTextId::FinalTitle));
    EXPECT_EQ(form_.lblIntroDetails.Caption, T(TTextId::FinalDetails, {L"Tides"}));
    EXPECT_EQ(form_.btnNext.Caption, T(TTextId::FinishButton));
    // In German and Japanese the button no longer reads "Finish", so closing here shows that the
    // page decides what Next does. Cancelled stays false, which tells a finished run from an
    // abandoned one.
    form_.btnNextClick();
    EXPECT_TRUE(form_.Closed);
    EXPECT_FALSE(form_.Cancelled);
}

TEST_P(WizardLanguages, TheWizardsBoxesAreInTheLanguageAndAnswerAsInEnglish) {
    const TLanguage language = GetParam();
    // The shortcut folder's refusal: a box, and the page stays.
    form_.ShowPage(P::wpShortcutFolder);
    form_.edtShortcutDirectory.Caption = "Tools/X";
    // A forward slash is refused and records the first of the three boxes counted at the end. The
    // backslash below is accepted, adds no box and is stored in the plan.
    EXPECT_FALSE(form_.ValidatePage());
    form_.edtShortcutDirectory.Caption = "Tools\\X";
    EXPECT_TRUE(form_.ValidatePage());
    EXPECT_EQ(form_.Plan.ShortcutFolder, "Tools\\X");
    // No user ticked: the question, answered No.
    auto file = std::make_unique<TPalmInstallerFile>();
    // A file for the handheld makes the choice of users matter; without a user it could not be
    // installed anywhere.
    file->destination = "$PALM_DEVICE";
    engine_.Settings.InstallerFiles.push_back(std::move(file));
    engine_.Users.HotSyncUsers = {{0, "Alice"}};
    form_.ShowPage(P::wpUsers);
    EXPECT_EQ(form_.lblTitle.Caption, T(TTextId::UsersPageTitle));
    // The tick is taken away after the page is shown, because showing it for the first time fills
    // the list with the users ticked.
    form_.clbUserName.Checked = {false};
    ui_.answers = {IDNO};
    EXPECT_FALSE(form_.ValidatePage());
    // Cancel while the stages run asks to stop.
    form_.Installation = TInstallationState::Running;
    // The box gets its answer from this list, set before the call that asks. No means go on, so no
    // stop may be requested.
    ui_.answers = {IDNO};
    form_.btnCancelClick();
    EXPECT_FALSE(form_.CancelRequested());

    // An assertion that ends the test, since the loop below indexes three boxes. They were
    // recorded in the order of the steps above: shortcut path, users, stop.
    ASSERT_EQ(ui_.boxes.size(), 3u);
    const TTextId expected[][2] = {{TTextId::ShortcutPathInvalid, TTextId::CaptionShortcutPathInvalid},
                                   {TTextId::NoUsersSelected, TTextId::CaptionNoUsersSelected},
                                   {TTextId::StopInstallationQuestion, TTextId::CaptionWizard}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui_.boxes[i].text, Boxed(language, expected[i][0]));
        EXPECT_EQ(ui_.boxes[i].caption, Boxed(language, expected[i][1]));
        // The buttons and icon are looked up by the text's id without a language, so they have to
        // be the same in each one.
        EXPECT_EQ(ui_.boxes[i].flags, BoxFlagsOf(expected[i][0]));
    }
}

// Gives each instance a readable suffix, so a German run ends in "/German" instead of a number.
// The enum's value is the index, so kNames must keep the order of TLanguage and grow with it. The
// test library accepts only letters, digits and underscores in such names.
std::string LanguageName(const testing::TestParamInfo<TLanguage>& info) {
    constexpr const char* kNames[] = {"English", "German", "French",     "Spanish",
                                      "Italian", "Dutch",  "Portuguese", "Japanese"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Languages, WizardLanguages,
                         testing::Values(TLanguage::English, TLanguage::German, TLanguage::Japanese), LanguageName);

// A feature node is spoken in the language too.
TEST(WizardLanguage, TheFeatureTreeIsSpokenInTheLanguage) {
    TScriptedUserInterface ui;
    ui.SetLanguage(TLanguage::German);
    TPalmInstaller engine(ui);
    TfrmInstallationWizard form;
    form.Installer = &engine;
    TTreeNode root;
    TTreeNode& maps = root.AddChild("Karten");
    // The node's image carries its state, and the spoken text is built from it: caption, colon,
    // then the state in words.
    maps.ImageIndex = imgNotInstalled;
    EXPECT_EQ(form.SpokenNode(maps), "Karten: " + Utf8(TLanguage::German, TTextId::SpokenDoNotInstall));
}

}  // namespace
}  // namespace tarvo::test

namespace tarvo::test {
namespace {

// The access key of a caption, upper case; 0 for none.
wchar_t AccessKey(const std::wstring& caption) {
    // Stopping one short of the end means a lone ampersand in last place gives no key, and an
    // empty caption is never read. "&Next" gives N at once.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return static_cast<wchar_t>(towupper(caption[i + 1]));
        // A doubled ampersand is a literal one. This step and the loop's own pass over both, so
        // "Tides && Co" has no key while "&&&X" still gives X.
        ++i;
    }
    return 0;
}

bool Within(const TControlLayout& entry, int panel) {
    // Climbs from the entry through its parents until FindLayout finds none. The entry itself is
    // tested first, so a panel counts as within itself.
    for (const TControlLayout* at = &entry; at; at = FindLayout(at->parent))
        if (at->id == panel) return true;
    return false;
}

// No two controls a page shows at once, nor two items of a popup, share an
// access key, in any language; the controls a person reaches by one have it.
TEST(WizardAccessKeys, AreUniqueOnEveryPageAndPopupInEveryLanguage) {
    const int pages[] = {
        idPnlUsers,     idPnlMessage, idPnlProgress, idPnlShortcutDirectorySelection, idPnlDirectorySelection,
        idPnlFileGroups};
    const TTextId popups[][3] = {
        {TTextId::MenuInstall, TTextId::MenuInstallToPalm, TTextId::MenuDoNotInstall},
        {TTextId::MenuInstallAllFiles, TTextId::MenuInstallAllFilesToPalm, TTextId::MenuDoNotInstall}};
    const int keyed[] = {idRdoAccept,
                         idRdoDecline,
                         idBtnChangeDirectory,
                         idLblFolder,
                         idLblShortcutFolders,
                         idLblShortcuts,
                         idLblInstallFor,
                         idLabel1,
                         idCbxUseForAll,
                         idBtnBack,
                         idBtnNext};
    for (const TLanguage language : kLanguages) {
        SCOPED_TRACE(static_cast<int>(language));
        for (const int page : pages) {
            // A fresh map for each page, since controls on different pages are not shown together
            // and may share a key.
            std::map<wchar_t, int> owners;
            for (const auto& entry : WizardLayout()) {
                // Entries without a parent sit on the form itself and so count on each page.
                // Others count just when the page's panel is among their ancestors.
                if (entry.parent != idNone && !Within(entry, page)) continue;
                const wchar_t key = AccessKey(Text(language, entry.text));
                if (!key || entry.text == TTextId::CaptionEmpty) continue;
                // emplace leaves an existing owner in place, so on a clash "known" still names the
                // first control and the message can give both.
                const auto [known, fresh] = owners.emplace(key, entry.id);
                EXPECT_TRUE(fresh) << "page " << page << ": " << entry.id << " and " << known->second;
            }
        }
        for (const auto& popup : popups) {
            std::map<wchar_t, TTextId> owners;
            for (const TTextId item : popup) {
                const wchar_t key = AccessKey(Text(language, item));
                // Unlike a page's controls, which may go without a key, each popup item must have
                // one.
                EXPECT_NE(key, 0) << static_cast<int>(item);
                EXPECT_TRUE(owners.emplace(key, item).second) << static_cast<int>(item);
            }
        }
        // Each id in this list needs a layout entry, because the result of the lookup is used
        // directly.
        for (const int id : keyed) EXPECT_NE(AccessKey(Text(language, FindLayout(id)->text)), 0) << id;
    }
}

}  // namespace
}  // namespace tarvo::test
