// Every text a person can see, by identifier, and what kind of text it is.
// The texts themselves are in the Texts_<language>.cpp files; arguments stand
// in them as {1}, {2}, ...
#pragma once

#include <cstdint>

namespace tarvo {

// What a text is to the run: a box's kind decides the unattended answer, never
// its caption.
enum class TTextKind : uint8_t {
    Label,            // caption, button, title, status line, part of a longer text
    Notice,           // a box that tells; OK
    Error,            // a box that tells why the run failed
    PageError,        // a wizard page's refusal the person corrects on the page
    Question,         // Yes or No; what No means is the asker's
    RestartQuestion,  // Yes restarts the computer; No leaves a restart needed
};

enum class TTextId : uint16_t {
    // Box captions.
    CaptionEmpty,
    CaptionTarvo,
    CaptionTarvoError,
    CaptionTarvoErrorLower,
    CaptionInsufficientRights,
    CaptionInstallationAborted,
    CaptionRebootNeeded,
    CaptionUnableToInstall,
    CaptionNoUsersSelected,
    CaptionShortcutPathInvalid,
    CaptionWizard,  // also the wizard window's title
    CaptionWizardSpaced,
    CaptionTarvoRemoval,
    CaptionComplete,
    CaptionError,
    CaptionTarvoSetup,
    CaptionSettingsCheck,

    // Boxes of the run and the removal.
    InsufficientRights,
    ForcingAdministrativeInstall,
    SystemDirectoryReadOnly,
    NoInstallPermission,
    EngineNotCreated,
    SettingsFileMissing,
    SettingsNotLoaded,
    NameTakenByAnotherProgram,
    LogNotWritable,
    CommandLineRefused,
    SwitchesHelp,
    AnotherRunActive,
    RunError,
    PageWorkError,
    UnattendedCannotGoOn,
    RestartForcedAfterInstall,
    RestartQuestionAfterInstall,
    NoHotSyncUser,
    HotSyncDirectoryMissing,
    PalmLibraryMissing,
    PalmDesktopMissing,
    LaterVersionInstalled,  // {1} product, {2} installed version, {3} this setup's
    UninstallNotSaved,
    UninstallNotRegistered,
    RestartQuestionAfterRemoval,
    RestartHotSyncForRemoval,
    RemovalComplete,
    RemovalDataMissing,
    RemovalDocumentOutside,
    RemovalDocumentDamaged,
    RemovalDocumentForeign,
    RemovalQuestion,  // {1} product; No leaves it installed

    // Boxes of a packed setup program that cannot install what it carries.
    SetupDamaged,
    SetupCannotUnpack,
    SetupMemberOutside,
    SettingsCheckPassed,  // the /check report when no setting is wrong
    SettingsCheckFailed,

    // Boxes of the wizard's pages.
    NoUsersSelected,
    ShortcutPathInvalid,
    CardsMissingAndMismatched,
    CardsMissing,
    CardsMismatched,

    // Reasons a command line is refused (the first argument of CommandLineRefused).
    LogNeedsFileName,
    EngineWordsTogether,
    UninstallNeedsDocument,
    UnknownArgument,
    CheckWithOtherRoads,
    LangNeedsTag,
    UnknownLanguage,
    DirNeedsFolder,
    GroupNeedsFolder,
    DirFolderRefused,  // {1}: why the folder cannot be used
    GroupFolderRefused,

    // The wizard's controls, page headers and status lines.
    WelcomeTitle,
    WelcomeDetails,
    InstallFor,
    LicenseAccept,
    LicenseDecline,
    ProgressLabel,
    CreateShortcutsIn,
    InstallTo,
    InstallProductTo,
    ChangeFolderButton,
    LookupButton,
    CurrentUser,
    FeaturesToInstall,
    UseForAllUsers,
    BackButton,
    NextButton,
    CancelButton,
    OkButton,
    FinishButton,
    FolderPageTitle,
    FolderPageDetails,
    ShortcutPageTitle,
    ShortcutPageDetails,
    FeaturesPageTitle,
    FeaturesPageDetails,
    FinalTitle,
    FinalDetails,
    ProgressTitle,
    InstallingJavaEngine,
    InstallingComEngine,
    InstallingProduct,
    StatusRollingBack,
    StatusComplete,
    StatusInstallingFile,
    StatusInstallingFileForUser,
    StatusApplyingRegistry,
    StatusRestartingHotSync,
    StatusApplyingAdditions,
    // The removal's progress window.
    RemovalProgressTitle,
    RemovingProduct,
    StatusRemovingNotifiers,
    StatusRemovingConduits,
    StatusUnregisteringLibraries,
    StatusRemovingFiles,
    StatusRemovingFolders,
    StatusRemovalComplete,
    MenuInstall,
    MenuInstallToPalm,
    MenuDoNotInstall,
    MenuInstallAllFiles,
    MenuInstallAllFilesToPalm,
    MenuInstallAllToCard,
    FolderBrowserTitle,
    HotSyncWaitText,
    UsersPageTitle,
    UsersPageDetails,
    FolderLabel,
    ExistingFoldersLabel,
    CancelledTitle,
    CancelledDetails,
    FailedTitle,
    FailedDetails,
    FailedNothingChanged,
    StopInstallationQuestion,  // a box
    DriveNotReachable,
    // Why the folder page refuses a folder.
    FolderNotFullPath,
    FolderBadCharacters,
    FolderEndsWithDotOrBlank,
    FolderDeviceName,
    // The space an installation needs, the summary before it starts, and what
    // the folder page refuses besides a folder's form.
    FolderBlockedByFile,  // {1} the file
    DriveTooSmall,        // {1} drive, {2} free there, {3} needed
    SpaceRequired,        // {1} size
    SpaceFreeOnDrive,     // {1} drive, {2} size
    SummaryPageTitle,
    SummaryPageDetails,  // {1} product
    InstallButton,
    SummaryFolder,
    SummaryStartMenuFolder,
    SummaryUser,  // {1} HotSync user
    SummaryOnHandheld,
    SummaryOnCard,  // {1} card
    SummaryNothingForUser,
    // The welcome title that names the vendor's wizard.
    WelcomeTitleNamed,
    // What a screen reader is told of controls and feature tree nodes.
    SpokenBrowse,
    SpokenInstallHere,
    SpokenInstallOntoHandheld,
    SpokenInstallOntoCard,
    SpokenInstallOntoSomeCard,
    SpokenDoNotInstall,
    SpokenInstall,
    SpokenEachAsChosen,

    // The Start menu's programs folder ("Start Menu\Programs\"), the final
    // page's check box ({1} the product) and the box when its program does not
    // start ({1} the product, {2} the program).
    StartMenuProgramsFolder,
    LaunchProgram,
    ProgramNotStarted,

    Count
};

constexpr size_t kTextCount = static_cast<size_t>(TTextId::Count);

}  // namespace tarvo
