// The wizard form: its controls as a model, its pages and their order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/TextCatalogue.h"
#include "engine/InstallationPlan.h"
#include "wizard/FeatureTree.h"
#include "wizard/WizardControls.h"
#include "wizard/WizardHost.h"

namespace tarvo {

class TPalmInstaller;
class TProgressSink;
class TFileGroup;
struct TMessageSettings;

enum class TWizardPage : uint8_t {
    wpIntro = 0,
    wpPreInstallMessage = 1,
    wpDirectory = 2,
    wpFeatures = 3,
    wpUsers = 4,
    wpShortcutFolder = 5,
    wpProgress = 6,
    wpPostInstallMessage = 7,
    wpFinal = 8,
    wpClose = 9,
    wpSummary = 10,  // what will be installed where, before the progress page
};

// Where the installation of this run stands.
enum class TInstallationState { NotStarted, Running, Complete, Cancelled, Failed };

class TfrmInstallationWizard {
public:
    TfrmInstallationWizard();

    TWizardPage PageType = TWizardPage::wpIntro;
    TPalmInstaller* Installer = nullptr;  // not owned
    bool Cancelled = false;
    bool Visible = false;  // shown on the screen
    bool Closed = false;   // the modal run is over
    TInstallationState Installation = TInstallationState::NotStarted;
    // The run's choices as the pages make them; whoever makes the form starts
    // it with the defaults.
    TInstallationPlan Plan;
    // Carries the plan out with the progress page as its sink: the wizard
    // shows the installation, the program runs it.
    std::function<void(const TInstallationPlan&, TProgressSink&)> CarryOutPlan;

    // Controls, named as the window names them.
    TControl btnBack, btnNext, btnCancel;
    TControl pnlIntroContainer, lblIntroTitle, lblIntroDetails;
    TCheckControl cbxLaunchProgram;  // the final page's "Start <program>"
    TControl pnlWizard, pnlHeader, lblTitle, lblQuestion;
    TControl pnlUsers, lblInstallFor;
    TListControl clbUserName;
    TControl pnlMessage, pnlLicenseAgreement;
    TRichTextControl rtfMessage;
    TCheckControl rdoAccept, rdoDecline;
    TControl pnlProgress, lblStatus, Label2, lblHotSyncNotice;
    TProgressBar pbrInstallation;
    TControl pnlShortcutDirectorySelection, lblShortcuts, edtShortcutDirectory;
    TListControl lbxDirectoryNames;
    TControl pnlDirectorySelection, lblInstallTo, lblInstallationDirectory, btnChangeDirectory;
    TControl pnlDirectoryDetails, lblFolder, edtInstallationDirectory, btnLookup, lblDirectoryProblem;
    TControl lblDirectorySpace;
    TControl pnlFileGroups;
    TControl pnlSummary, memSummary;

    // The window, when there is one; none in a silent run and in logic tests.
    TWizardHost* Host = nullptr;

    // The model of the control with that id; none for controls the logic never
    // changes (pictures, lines).
    TControl* FindControl(int id);

    // The person's language (the engine's interface's), English without an engine.
    TLanguage Language() const;
    // A catalogue text in that language, UTF-8, with UTF-8 arguments.
    std::string Tr(TTextId id, std::initializer_list<std::string> arguments = {}) const;
    // The captions no page sets, in the person's language; a caption the
    // logic has set already stays.
    void ApplyLanguage();

    // The vendor's look (WizardAppearance.cpp): the window's title, and the full
    // paths of the welcome and header pictures, empty for the engine's own.
    std::string WindowTitle() const;
    std::string WelcomePictureFile() const;
    std::string HeaderPictureFile() const;

    void ShowPage(TWizardPage page);
    void ResetPages();
    TWizardPage NextPage();
    TWizardPage PreviousPage();
    bool ValidatePage();
    bool ValidateFeatures();
    void BuildAllUsers();
    // The progress page: shown, the plan carried out through it, then left
    // for the page after it (or the form closed in a silent run).
    void RunInstallation();
    void ShowProgressPage();
    void LeaveProgressPage();
    // After a silent installation: the pages that follow the progress page.
    void ShowPagesAfterInstallation();
    void Close();
    void Hide() { Visible = false; }
    void BringToFront(TControl& control);
    void ProcessMessages();

    // Page initialisers.
    void InitIntroPage();
    void InitPreInstallMessagePage();
    void InitDirectoryPage();
    void InitUsersPage();
    void InitShortcutFolderPage();
    void InitFeaturesPage();
    void InitPostInstallMessagePage();
    void InitFinalPage();
    void InitSummaryPage();
    // The final page of an installation that was stopped or failed, after the rollback.
    void InitCancelledPage();
    void InitFailedPage(const std::string& reason);

    // Cancel while the stages run (InstallationCancel.cpp): asked once; Yes is
    // answered to the sequence at its next safe point.
    void RequestInstallationStop();
    bool CancelRequested() const;
    friend class TProgressPage;

    // Event handlers. The window stores what the person changed in the model
    // (a radio button's check, an edit's text, a list's selection or ticks)
    // before it calls them.
    void FormShow();
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void rdoAcceptClick();
    void rdoDeclineClick();
    void btnChangeDirectoryClick();
    void edtInstallationDirectoryChange();
    void btnLookupClick();
    void lbxDirectoryNamesClick();
    void clbUserNameClickCheck();
    void cbxUseForAllClick();

    // The feature page: its controls, menus and handlers (WizardFeatures.cpp,
    // WizardFeatureChoices.cpp). The window stores the pressed node, the mouse
    // and the chosen menu position in the models before it calls a handler.
    TControl lblCurrentUser, Label1, lblFeatureSpace;
    TListControl cbxCurrentUser;
    TCheckControl cbxUseForAll;
    TTreeControl tvwFileGroups;
    TPopupMenu popInstallSelection = InstallSelectionMenu();
    TPopupMenu popInstallGroupSelection = GroupInstallSelectionMenu();
    void cbxCurrentUserChange();
    void tvwFileGroupsMouseDown();
    void tvwFileGroupsContextKey();  // the context-menu key or Shift+F10
    void tvwFileGroupsExpanding(const TTreeNode& node, bool& allowExpansion) const;
    void tvwFileGroupsGetSelectedIndex(TTreeNode& node) const;
    void popInstallSelectionClick();
    void popInstallGroupSelectionClick();
    // A node as a screen reader tells it: its text and its choice in words.
    std::string SpokenNode(const TTreeNode& node) const;
    bool GroupAllOnHandheld() const;
    bool GroupAllCardInstallable() const;
    void CopySettingsToRemainingUsers();
    bool SelectedCardsAvailableForAll();

private:
    // The feature page's helpers.
    void BuildFeatureTree(const std::vector<std::string>& cards);
    TTreeNode& AddFileGroupNode(TTreeNode& root, const TFileGroup& group, const std::vector<std::string>& cards);
    void SetFileDefaults(const std::vector<std::string>& cards);
    void SetGroupImagesFromFiles();
    void EnableMenuItems(const TTreeNode& node);
    void OpenPopupFor(TTreeNode& node, TPopupPlace place);
    TInstallerUser* CurrentUser();
    bool StoreFeatureChoices();              // true when a chosen file goes to a card
    int AskCardQuestion();                   // IDYES when nothing needs asking
    std::vector<std::string> currentCards_;  // the current user's cards, top of the popup first

private:
    TPalmInstaller& Engine();
    // The welcome page's two lines for the product.
    void ShowWelcomeTexts();
    void TranslateMenus();
    // pnlWizard in front with the page panel and the header's two lines.
    void ShowHeader(TControl& page, const std::string& title, const std::string& question);
    bool HandheldFilesPresent() const;
    bool PalmUserDirectoryInUse() const;
    int32_t PalmUserCount() const;  // asked of Palm Desktop afresh; 0 when it is not bound
    void MakeSingleInstallerUser(int32_t userIndex, const std::string& userName);
    void LoadMessage(const TMessageSettings& message);
    bool ValidateDirectory(const std::string& folder);
    // The space texts (WizardSpace.cpp): the folder page's for the folder shown,
    // the feature page's for the choices the tree shows.
    void ShowDirectorySpace();
    void ShowFeatureSpace();
    std::vector<int64_t> ProductFileBytes();
    int64_t DirectoryPageBytes();
    // The page that follows the last choice page: the summary when the vendor asks for it.
    TWizardPage PageBeforeInstalling() const;
    bool ValidateUsers();
    bool ValidateShortcutFolder();
    // The final page's offer to start the installed program (WizardLaunch.cpp):
    // shown after a complete installation to a person at the screen; Finish
    // starts the program while it is checked.
    void ShowLaunchOffer();
    void StartChosenProgram();
    // The feature page's step back to its previous user; false at the first user.
    bool StepBackToPreviousUser();
    // The HotSync restart's notice as a line of the progress page, when the page is on screen.
    bool ShowsHotSyncNotice() const;
    void ShowHotSyncNotice(bool shown);
    int frontCounter_ = 0;
    std::vector<int64_t> fileBytes_;  // the product's files' sizes, read once
    bool cancelRequested_ = false;
};

}  // namespace tarvo
