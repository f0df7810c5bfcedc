// The engine's own English texts, byte for byte as they have always been shown
// (odd spacing, "\n\r" breaks and typos included).
#include <iterator>

#include "base/TextTables.h"

namespace tarvo {
namespace {

using enum TTextId;

constexpr TTextEntry kTexts[] = {
    {CaptionEmpty, ""},
    {CaptionTarvo, "Tarvo"},
    {CaptionTarvoError, "Tarvo Error"},
    {CaptionTarvoErrorLower, "Tarvo error"},
    {CaptionInsufficientRights, "Insufficient rights"},
    {CaptionInstallationAborted, "Installation Aborted"},
    {CaptionRebootNeeded, "Reboot Needed"},
    {CaptionUnableToInstall, "Unable to install software"},
    {CaptionNoUsersSelected, "No Users Selected"},
    {CaptionShortcutPathInvalid, "Shortcut Path not valid"},
    {CaptionWizard, "Vorlane Tarvo Wizard"},
    {CaptionWizardSpaced, "Vorlane Tarvo Wizard "},
    {CaptionTarvoRemoval, "Tarvo removal"},
    {CaptionComplete, "Complete"},
    {CaptionError, "Error"},
    {CaptionTarvoSetup, "Tarvo Setup"},
    {CaptionSettingsCheck, "Tarvo settings check"},

    {InsufficientRights, "You must have Power User or Administrative privileges\n\rto run this installation"},
    {ForcingAdministrativeInstall,
     "Warning: Forcing administrative install.\n\rIf you do not have administrative privileges on this "
     "machine\n\rthe installation may fail."},
    {SystemDirectoryReadOnly, "read only"},
    {NoInstallPermission, "Current User does not have appropriate permissions for this installation"},
    {EngineNotCreated, "Unable to complete installation: \n\r{1}"},
    {SettingsFileMissing, "The installer was unable to load a settings file."},
    {SettingsNotLoaded, "The installer setting file was unable to load.  \n\r{1}"},
    {NameTakenByAnotherProgram, "Another program is already installed under the name \"{1}\"."},
    {LogNotWritable, "The log file cannot be written: {1}"},
    {CommandLineRefused, "{1}\n\n{2}"},
    {SwitchesHelp,
     "{1} [/quiet] [/norestart] [/dir folder] [/group folder] [/log file] [/lang tag] [/u document] [forceadmin] "
     "[/allowdowngrade]\n"
     "{1} /check [folder] [/strict] [/log file]\n\n"
     "/quiet, /S: no window and no box; the messages go to the log\n"
     "/norestart: never restart; exit code 3010 tells that a restart is needed\n"
     "/log file: write the log to this file (its folder must exist)\n"
     "/lang tag: show the wizard and the messages in this language: en, de, fr, es, it, nl, pt-BR or ja (default: the "
     "language of Windows)\n"
     "/u document: remove the product of this uninstall document\n"
     "forceadmin: skip the check for administrator rights\n"
     "/allowdowngrade: install over a later version of the product too\n"
     "/dir folder: install into this folder (the folder page starts with it)\n"
     "/group folder: make the shortcuts in this Start menu folder\n"
     "/check folder: report every error and warning of the product's settings.xml (default: beside {1}) and "
     "change nothing; exit code 0 without errors, 1 with\n"
     "/strict: with /check, warnings count as errors too (exit code 1)\n"
     "/?, /help: this list\n\n"
     "Exit codes: 0 done, 3010 restart needed, 1641 restarting, 1602 cancelled, 1603 failed, "
     "1618 another installation is running, 1638 a later version is installed, 1639 bad command line"},
    {AnotherRunActive, "Another installation or removal is running. Start this one again when it has finished."},
    {RunError, "{1}"},
    {PageWorkError, "{1}"},
    {UnattendedCannotGoOn,
     "The unattended installation cannot go on from the page \"{1}\": it needs a choice that its defaults do "
     "not make."},
    {RestartForcedAfterInstall,
     "Installation successful.  Your computer needs to be rebooted to complete the installation. Press OK to "
     "proceed"},
    {RestartQuestionAfterInstall,
     "Install successful.  Your computer needs to be rebooted to complete the installation.  Do you want to "
     "restart now?"},
    {NoHotSyncUser, "No HotSync user was found.  Synchronize your handheld once, then run this installation again."},
    {HotSyncDirectoryMissing,
     "Unable to locate HotSync installation directory.  Check your Palm software installation."},
    {PalmLibraryMissing, "{1}.  Installation archive may be incomplete or corrupted."},
    {PalmDesktopMissing,
     "This product needs Palm Desktop with HotSync Manager. Install Palm Desktop first, then start this setup again."},
    {LaterVersionInstalled,
     "A later version of {1} is already installed: version {2}. This setup installs version {3}, so it has changed "
     "nothing.\n\nTo install the earlier version over it all the same, start this setup with /allowdowngrade."},
    {UninstallNotSaved, "Unable to save uninstall information"},
    {UninstallNotRegistered, "Unable to write uninstall information to registry"},
    {RestartQuestionAfterRemoval,
     "Uninstall successful.  Your computer needs to be rebooted for the files to be removed.  Do you want to "
     "restart now?"},
    {RestartHotSyncForRemoval, "Please restart HotSync to complete the removal of this product"},
    {RemovalComplete, "Uninstall Successful."},
    {RemovalDataMissing, "Unable to locate uninstaller data"},
    {RemovalDocumentOutside, "This uninstall document is not in the system directory: {1}"},
    {RemovalDocumentDamaged, "This uninstall document is damaged and cannot be read: {1}"},
    {RemovalDocumentForeign, "This file is not a Tarvo uninstall document: {1}"},
    {RemovalQuestion, "Do you want to remove {1} and all of its components?"},
    {SetupDamaged, "This setup program is damaged: {1}.\nNothing was installed. Please download it again."},
    {SetupCannotUnpack, "This setup program could not unpack its files: {1}.\nNothing was installed."},
    {SetupMemberOutside,
     "This setup program holds a file whose name leads out of its folder: {1}\nNothing was installed."},
    {SettingsCheckPassed, "{1}"},
    {SettingsCheckFailed, "{1}"},

    {NoUsersSelected,
     "You have not selected any users for installation.\n\rIf you proceed, the Palm software will not be "
     "installed on any devices.\n\rDo you wish to continue?"},
    {ShortcutPathInvalid, "Your Shorcut Path cannot contain invalid characters (/ : * ? < > | \")."},
    {CardsMissingAndMismatched,
     "Not all users selected for installation have installable expansion cards\nand not all selected expansion "
     "cards are available for all users with\nexpansion cards.\n\nDo you want Vorlane Tarvo Wizard to install "
     "directly to the Palm\ndevice, or the first installable expansion card, for those users?"},
    {CardsMissing,
     "Not all users selected for installation have installable expansion cards.\n\nDo you want Vorlane Tarvo "
     "Wizard to install directly to the Palm\ndevice for those users?"},
    {CardsMismatched,
     "Not all users selected for installation have a matching expansion card.\n\nDo you want Vorlane Tarvo "
     "Wizard to install directly to the first\ninstallable expansion card for those users?"},

    {LogNeedsFileName, "/log needs a file name."},
    {EngineWordsTogether, "/u and forceadmin are given more than once or together."},
    {UninstallNeedsDocument, "/u needs an uninstall document."},
    {UnknownArgument, "Unknown command-line argument: {1}"},
    {CheckWithOtherRoads, "/check is given with /u, forceadmin or /?."},
    {LangNeedsTag, "/lang needs a language tag."},
    {UnknownLanguage, "Unknown language for /lang: {1}"},
    {DirNeedsFolder, "/dir needs a folder."},
    {GroupNeedsFolder, "/group needs a Start menu folder."},
    {DirFolderRefused, "The folder given with /dir cannot be used: {1}"},
    {GroupFolderRefused, "The Start menu folder given with /group cannot be used: {1}"},

    {WelcomeTitle, "Welcome to the Vorlane Tarvo Wizard for {1}"},
    {WelcomeDetails, "This wizard will walk you through the steps necessary to install {1}"},
    {InstallFor, "Install &for:"},
    {LicenseAccept, "I &accept the terms of this license agreement"},
    {LicenseDecline, "I &do not accept the terms of this license agreement"},
    {ProgressLabel, "Installation Progress: "},
    {CreateShortcutsIn, "Create &Shortcuts in {1}:"},
    {InstallTo, "Install to:"},
    {InstallProductTo, "Install {1} to:"},
    {ChangeFolderButton, "&Change..."},
    {LookupButton, "..."},
    {CurrentUser, "Current User: "},
    {FeaturesToInstall, "&Features to Install:"},
    {UseForAllUsers, "&Use these settings for all remaining users"},
    {BackButton, "< &Back"},
    {NextButton, "&Next >"},
    {CancelButton, "Cancel"},
    {OkButton, "OK"},
    {FinishButton, "Finish"},
    {FolderPageTitle, "Select a Folder"},
    {FolderPageDetails, "Please select the folder where you would like to install {1}."},
    {ShortcutPageTitle, "Select a Shortcut Location"},
    {ShortcutPageDetails,
     "Please select the folder on the Start Menu where you would like to create shortcuts for{1}."},
    {FeaturesPageTitle, "Installation Options for {1}"},
    {FeaturesPageDetails, "Select the components that you wish to install"},
    {FinalTitle, "Installation Complete."},
    {FinalDetails, "{1} is now installed."},
    {ProgressTitle, "Installation Progress"},
    {InstallingJavaEngine, "Now installing the Palm Java Conduit engine"},
    {InstallingComEngine, "Now installing the Palm COM Conduit engine"},
    {InstallingProduct, "Now installing {1}."},
    {StatusRollingBack, "Rolling back the installation... "},
    {StatusComplete, "Installation Complete"},
    {StatusInstallingFile, "Installing {1}... "},
    {StatusInstallingFileForUser, "Installing {1} for {2}... "},
    {StatusApplyingRegistry, "Applying registry settings... "},
    {StatusRestartingHotSync, "Restarting HotSync"},
    {StatusApplyingAdditions, "Applying custom installation additions... "},
    {RemovalProgressTitle, "Removal Progress"},
    {RemovingProduct, "Now removing {1}."},
    {StatusRemovingNotifiers, "Removing HotSync notifiers..."},
    {StatusRemovingConduits, "Removing conduits from HotSync..."},
    {StatusUnregisteringLibraries, "Unregistering libraries..."},
    {StatusRemovingFiles, "Removing files and registry entries..."},
    {StatusRemovingFolders, "Removing folders..."},
    {StatusRemovalComplete, "Removal Complete"},
    {MenuInstall, "&Install"},
    {MenuInstallToPalm, "Install To &Palm"},
    {MenuDoNotInstall, "&Do Not Install"},
    {MenuInstallAllFiles, "Install &all files"},
    {MenuInstallAllFilesToPalm, "Install all files To &Palm"},
    {MenuInstallAllToCard, "Install all to {1}"},
    {FolderBrowserTitle, "Select the Directory for your installation project"},
    {HotSyncWaitText, "Please wait while Tarvo restarts HotSync.\n\rThis may take a while..."},
    {UsersPageTitle, "Select Users for Installation"},
    {UsersPageDetails, "Check each HotSync User that should have this program installed."},
    {FolderLabel, "&Folder:"},
    {ExistingFoldersLabel, "&Existing folders:"},
    {CancelledTitle, "Installation Cancelled."},
    {CancelledDetails, "{1} was not installed. Everything installed so far has been removed."},
    {FailedTitle, "Installation Failed."},
    {FailedDetails, "{1} could not be installed."},
    {FailedNothingChanged, "Nothing was changed on this computer: everything installed so far has been removed."},
    {StopInstallationQuestion, "Do you want to stop the installation? Everything installed so far will be removed."},
    {DriveNotReachable, "The drive {1} cannot be reached."},
    {FolderNotFullPath,
     "Please enter a full path that starts with a drive or a network share, for example C:\\Palm\\Tools."},
    {FolderBadCharacters, "A folder name cannot contain any of these characters: / : * ? \" < > |"},
    {FolderEndsWithDotOrBlank, "A folder name cannot end with a dot or a blank."},
    {FolderDeviceName,
     "A folder name cannot be a name that Windows keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9), "
     "with or without an extension."},
    {FolderBlockedByFile, "The folder cannot be created because the file {1} is in the way."},
    {DriveTooSmall, "The installation needs {3}, but only {2} are free on {1}."},
    {SpaceRequired, "Space required: {1}"},
    {SpaceFreeOnDrive, "Space free on {1} {2}"},
    {SummaryPageTitle, "Ready to Install"},
    {SummaryPageDetails, "Click Install to install {1}, or Back to change any of these settings."},
    {InstallButton, "&Install"},
    {SummaryFolder, "Installation folder:"},
    {SummaryStartMenuFolder, "Start menu folder:"},
    {SummaryUser, "HotSync user {1}:"},
    {SummaryOnHandheld, "On the handheld:"},
    {SummaryOnCard, "On the card {1}:"},
    {SummaryNothingForUser, "Nothing for the handheld"},
    {SpokenBrowse, "Browse"},
    {SpokenInstallHere, "install on this computer"},
    {SpokenInstallOntoHandheld, "install onto the handheld"},
    {SpokenInstallOntoCard, "install onto {1}"},
    {SpokenInstallOntoSomeCard, "install onto an expansion card"},
    {SpokenDoNotInstall, "do not install"},
    {SpokenInstall, "install"},
    {SpokenEachAsChosen, "install, each file as chosen"},
    // The Start menu's programs folder as the shortcut page names it, the
    // final page's offer to start the program and its failure.
    {StartMenuProgramsFolder, "Start Menu\\Programs\\"},
    {LaunchProgram, "&Start {1}"},
    {ProgramNotStarted, "{1} is installed, but the program \"{2}\" could not be started."},
    // The welcome title that names the vendor's wizard.
    {WelcomeTitleNamed, "Welcome to the {2} for {1}"},
};

}  // namespace

// Each language has its own array called kTexts; the unnamed namespace keeps them apart when the
// program is linked, and this function is the way to the English one from outside. The pointer and
// the count belong together, since the array has no closing entry to stop at. The count is the
// number of entries written above, not kTextCount, so a reader of the table should stop at the
// count and match by identifier instead of using the identifier as an index.
TTextTable EnglishTexts() { return {kTexts, std::size(kTexts)}; }

}  // namespace tarvo
