// French.
#include <iterator>

#include "base/TextTables.h"

namespace tarvo {
namespace {

using enum TTextId;

// Each row pairs a text id with its French wording; using enum lets the ids stand without TTextId
// in front. The numbers in braces name arguments, not positions, so a translation may reorder or
// repeat them but must keep each number's meaning: DriveTooSmall runs {3}, {2}, {1} here, needed
// space first, then free space, then drive. SwitchesHelp repeats {1}, and switch words such as
// /quiet stay untranslated. The compiler joins neighbouring literals with nothing between them, so
// a piece that breaks between words needs its own closing blank. In button and menu texts, &
// precedes the access key letter.
constexpr TTextEntry kTexts[] = {
    {CaptionEmpty, ""},
    {CaptionTarvo, "Tarvo"},
    {CaptionTarvoError, "Erreur Tarvo"},
    {CaptionTarvoErrorLower, "Erreur Tarvo"},
    {CaptionInsufficientRights, "Droits insuffisants"},
    {CaptionInstallationAborted, "Installation interrompue"},
    {CaptionRebootNeeded, "Redémarrage nécessaire"},
    {CaptionUnableToInstall, "Impossible d'installer le logiciel"},
    {CaptionNoUsersSelected, "Aucun utilisateur sélectionné"},
    {CaptionShortcutPathInvalid, "Chemin des raccourcis non valide"},
    {CaptionWizard, "Vorlane Tarvo Wizard"},
    {CaptionWizardSpaced, "Vorlane Tarvo Wizard"},
    {CaptionTarvoRemoval, "Désinstallation Tarvo"},
    {CaptionComplete, "Terminé"},
    {CaptionError, "Erreur"},
    {CaptionTarvoSetup, "Installation de Tarvo"},
    {CaptionSettingsCheck, "Vérification des paramètres Tarvo"},

    {InsufficientRights,
     "Vous devez disposer des privilèges d'utilisateur avec pouvoir ou d'administrateur\n\rpour exécuter cette "
     "installation"},
    {ForcingAdministrativeInstall,
     "Avertissement : installation administrative forcée.\n\rSi vous ne disposez pas des privilèges "
     "d'administrateur sur cet ordinateur,\n\rl'installation peut échouer."},
    {SystemDirectoryReadOnly, "lecture seule"},
    {NoInstallPermission, "L'utilisateur actuel ne dispose pas des autorisations requises pour cette installation"},
    {EngineNotCreated, "Impossible de terminer l'installation : \n\r{1}"},
    {SettingsFileMissing, "Le programme d'installation n'a pas pu charger de fichier de paramètres."},
    {SettingsNotLoaded, "Le fichier de paramètres du programme d'installation n'a pas pu être chargé.\n\r{1}"},
    {NameTakenByAnotherProgram, "Un autre programme est déjà installé sous le nom « {1} »."},
    {LogNotWritable, "Impossible d'écrire le fichier journal : {1}"},
    {CommandLineRefused, "{1}\n\n{2}"},
    {SwitchesHelp,
     "{1} [/quiet] [/norestart] [/dir dossier] [/group dossier] [/log fichier] [/lang langue] [/u document] "
     "[forceadmin] [/allowdowngrade]\n"
     "{1} /check [dossier] [/strict] [/log fichier]\n\n"
     "/quiet, /S : ni fenêtre ni message ; les messages vont dans le journal\n"
     "/norestart : ne jamais redémarrer ; le code de sortie 3010 signale qu'un redémarrage est nécessaire\n"
     "/log fichier : écrire le journal dans ce fichier (son dossier doit exister)\n"
     "/lang langue : afficher l'assistant et les messages dans cette langue : en, de, fr, es, it, nl, pt-BR ou ja "
     "(par défaut : la langue de Windows)\n"
     "/u document : supprimer le produit de ce document de désinstallation\n"
     "forceadmin : ne pas vérifier les droits d'administrateur\n"
     "/allowdowngrade : installer même par-dessus une version plus récente du produit\n"
     "/dir dossier : installer dans ce dossier (la page du dossier le propose)\n"
     "/group dossier : créer les raccourcis dans ce dossier du menu Démarrer\n"
     "/check dossier : signaler chaque erreur et chaque avertissement du settings.xml du produit (par défaut : "
     "à côté de {1}) sans rien modifier ; code de sortie 0 sans erreur, 1 avec des erreurs\n"
     "/strict : avec /check, les avertissements comptent aussi comme des erreurs (code de sortie 1)\n"
     "/?, /help : cette liste\n\n"
     "Codes de sortie : 0 terminé, 3010 redémarrage nécessaire, 1641 redémarrage en cours, 1602 annulé, "
     "1603 échec, 1618 une autre installation est en cours, 1638 une version plus récente est installée, 1639 ligne de "
     "commande incorrecte"},
    {AnotherRunActive,
     "Une autre installation ou désinstallation est en cours. Relancez celle-ci lorsqu'elle sera terminée."},
    {RunError, "{1}"},
    {PageWorkError, "{1}"},
    {UnattendedCannotGoOn,
     "L'installation sans surveillance ne peut pas continuer à partir de la page « {1} » : elle demande un "
     "choix que ses valeurs par défaut ne font pas."},
    {RestartForcedAfterInstall,
     "Installation réussie. Votre ordinateur doit être redémarré pour terminer l'installation. Cliquez sur OK "
     "pour continuer."},
    {RestartQuestionAfterInstall,
     "Installation réussie. Votre ordinateur doit être redémarré pour terminer l'installation. Voulez-vous "
     "redémarrer maintenant ?"},
    {NoHotSyncUser,
     "Aucun utilisateur HotSync n'a été trouvé. Synchronisez une fois votre ordinateur de poche, puis relancez "
     "cette installation."},
    {HotSyncDirectoryMissing,
     "Impossible de trouver le répertoire d'installation de HotSync. Vérifiez l'installation de votre logiciel "
     "Palm."},
    {PalmLibraryMissing, "{1}. L'archive d'installation est peut-être incomplète ou endommagée."},
    {PalmDesktopMissing,
     "Ce produit nécessite Palm Desktop avec HotSync Manager. Installez d'abord Palm Desktop, puis relancez ce "
     "programme d'installation."},
    {LaterVersionInstalled,
     "Une version plus récente de {1} est déjà installée : version {2}. Ce programme d'installation installe la "
     "version {3} ; il n'a donc rien modifié.\n\nPour installer quand même la version antérieure par-dessus, lancez ce "
     "programme d'installation avec /allowdowngrade."},
    {UninstallNotSaved, "Impossible d'enregistrer les informations de désinstallation"},
    {UninstallNotRegistered, "Impossible d'écrire les informations de désinstallation dans le registre"},
    {RestartQuestionAfterRemoval,
     "Désinstallation réussie. Votre ordinateur doit être redémarré pour que les fichiers soient supprimés. "
     "Voulez-vous redémarrer maintenant ?"},
    {RestartHotSyncForRemoval, "Redémarrez HotSync pour terminer la suppression de ce produit"},
    {RemovalComplete, "Désinstallation réussie."},
    {RemovalDataMissing, "Impossible de trouver les données de désinstallation"},
    {RemovalDocumentOutside, "Ce document de désinstallation ne se trouve pas dans le répertoire système : {1}"},
    {RemovalDocumentDamaged, "Ce document de désinstallation est endommagé et ne peut pas être lu : {1}"},
    {RemovalDocumentForeign, "Ce fichier n'est pas un document de désinstallation Tarvo : {1}"},
    {RemovalQuestion, "Voulez-vous supprimer {1} et tous ses composants ?"},
    {SetupDamaged,
     "Ce programme d'installation est endommagé : {1}.\nRien n'a été installé. Veuillez le télécharger à nouveau."},
    {SetupCannotUnpack, "Ce programme d'installation n'a pas pu extraire ses fichiers : {1}.\nRien n'a été installé."},
    {SetupMemberOutside,
     "Ce programme d'installation contient un fichier dont le nom sort de son dossier : {1}\nRien n'a été installé."},
    {SettingsCheckPassed, "{1}"},
    {SettingsCheckFailed, "{1}"},

    {NoUsersSelected,
     "Vous n'avez sélectionné aucun utilisateur pour l'installation.\n\rSi vous continuez, le logiciel Palm ne "
     "sera installé sur aucun appareil.\n\rVoulez-vous continuer ?"},
    {ShortcutPathInvalid,
     "Le chemin des raccourcis ne peut pas contenir de caractères non valides (/ : * ? < > | \")."},
    {CardsMissingAndMismatched,
     "Les utilisateurs sélectionnés n'ont pas tous des cartes d'extension installables,\net les cartes "
     "d'extension sélectionnées ne sont pas toutes disponibles pour tous les utilisateurs\nqui en ont.\n\n"
     "Voulez-vous que Vorlane Tarvo Wizard installe directement sur l'appareil Palm,\nou sur la première carte "
     "d'extension installable, pour ces utilisateurs ?"},
    {CardsMissing,
     "Les utilisateurs sélectionnés n'ont pas tous des cartes d'extension installables.\n\n"
     "Voulez-vous que Vorlane Tarvo Wizard installe directement sur l'appareil\nPalm pour ces utilisateurs ?"},
    {CardsMismatched,
     "Les utilisateurs sélectionnés n'ont pas tous une carte d'extension correspondante.\n\n"
     "Voulez-vous que Vorlane Tarvo Wizard installe directement sur la première\ncarte d'extension installable "
     "pour ces utilisateurs ?"},

    {LogNeedsFileName, "/log demande un nom de fichier."},
    {EngineWordsTogether, "/u et forceadmin sont donnés plusieurs fois ou ensemble."},
    {UninstallNeedsDocument, "/u demande un document de désinstallation."},
    {UnknownArgument, "Argument de ligne de commande inconnu : {1}"},
    {CheckWithOtherRoads, "/check est donné avec /u, forceadmin ou /?."},
    {LangNeedsTag, "/lang exige un code de langue."},
    {UnknownLanguage, "Langue inconnue pour /lang : {1}"},
    {DirNeedsFolder, "/dir nécessite un dossier."},
    {GroupNeedsFolder, "/group nécessite un dossier du menu Démarrer."},
    {DirFolderRefused, "Le dossier indiqué avec /dir ne peut pas être utilisé : {1}"},
    {GroupFolderRefused, "Le dossier du menu Démarrer indiqué avec /group ne peut pas être utilisé : {1}"},

    {WelcomeTitle, "Bienvenue dans Vorlane Tarvo Wizard pour {1}"},
    {WelcomeDetails, "Cet assistant vous guide à travers les étapes nécessaires pour installer {1}."},
    {InstallFor, "&Installer pour :"},
    {LicenseAccept, "J'&accepte les termes de ce contrat de licence"},
    {LicenseDecline, "Je &n'accepte pas les termes de ce contrat de licence"},
    {ProgressLabel, "Progression de l'installation : "},
    {CreateShortcutsIn, "Créer les &raccourcis dans {1} :"},
    {InstallTo, "Installer dans :"},
    {InstallProductTo, "Installer {1} dans :"},
    {ChangeFolderButton, "&Modifier..."},
    {LookupButton, "..."},
    {CurrentUser, "Utilisateur actuel : "},
    {FeaturesToInstall, "&Composants à installer :"},
    {UseForAllUsers, "&Utiliser ces paramètres pour tous les utilisateurs restants"},
    {BackButton, "< &Précédent"},
    {NextButton, "&Suivant >"},
    {CancelButton, "Annuler"},
    {OkButton, "OK"},
    {FinishButton, "Terminer"},
    {FolderPageTitle, "Sélectionner un dossier"},
    {FolderPageDetails, "Sélectionnez le dossier dans lequel vous voulez installer {1}."},
    {ShortcutPageTitle, "Sélectionner l'emplacement des raccourcis"},
    {ShortcutPageDetails,
     "Sélectionnez le dossier du menu Démarrer dans lequel vous voulez créer les raccourcis de {1}."},
    {FeaturesPageTitle, "Options d'installation de {1}"},
    {FeaturesPageDetails, "Sélectionnez les composants que vous voulez installer"},
    {FinalTitle, "Installation terminée."},
    {FinalDetails, "{1} est maintenant installé."},
    {ProgressTitle, "Progression de l'installation"},
    {InstallingJavaEngine, "Installation du moteur de conduits Java de Palm"},
    {InstallingComEngine, "Installation du moteur de conduits COM de Palm"},
    {InstallingProduct, "Installation de {1}."},
    {StatusRollingBack, "Annulation de l'installation... "},
    {StatusComplete, "Installation terminée"},
    {StatusInstallingFile, "Installation de {1}... "},
    {StatusInstallingFileForUser, "Installation de {1} pour {2}... "},
    {StatusApplyingRegistry, "Application des paramètres du registre... "},
    {StatusRestartingHotSync, "Redémarrage de HotSync"},
    {StatusApplyingAdditions, "Application des compléments d'installation personnalisés... "},
    {RemovalProgressTitle, "Progression de la désinstallation"},
    {RemovingProduct, "Suppression de {1}."},
    {StatusRemovingNotifiers, "Suppression des notificateurs HotSync..."},
    {StatusRemovingConduits, "Suppression des conduits de HotSync..."},
    {StatusUnregisteringLibraries, "Désinscription des bibliothèques..."},
    {StatusRemovingFiles, "Suppression des fichiers et des entrées du registre..."},
    {StatusRemovingFolders, "Suppression des dossiers..."},
    {StatusRemovalComplete, "Désinstallation terminée"},
    {MenuInstall, "&Installer"},
    {MenuInstallToPalm, "Installer sur le &Palm"},
    {MenuDoNotInstall, "&Ne pas installer"},
    {MenuInstallAllFiles, "Installer &tous les fichiers"},
    {MenuInstallAllFilesToPalm, "Installer tous les fichiers sur le &Palm"},
    {MenuInstallAllToCard, "Tout installer sur {1}"},
    {FolderBrowserTitle, "Sélectionnez le répertoire de votre installation"},
    {HotSyncWaitText, "Veuillez patienter pendant que Tarvo redémarre HotSync.\n\rCela peut prendre un moment..."},
    {UsersPageTitle, "Sélection des utilisateurs de l'installation"},
    {UsersPageDetails, "Cochez chaque utilisateur HotSync pour lequel ce programme doit être installé."},
    {FolderLabel, "&Dossier :"},
    {ExistingFoldersLabel, "Dossiers &existants :"},
    {CancelledTitle, "Installation annulée."},
    {CancelledDetails, "{1} n'a pas été installé. Tout ce qui avait déjà été installé a été supprimé."},
    {FailedTitle, "Échec de l'installation."},
    {FailedDetails, "{1} n'a pas pu être installé."},
    {FailedNothingChanged,
     "Rien n'a été modifié sur cet ordinateur : tout ce qui avait déjà été installé a été supprimé."},
    {StopInstallationQuestion, "Voulez-vous arrêter l'installation ? Tout ce qui a déjà été installé sera supprimé."},
    {DriveNotReachable, "Le lecteur {1} n'est pas accessible."},
    {FolderNotFullPath,
     "Entrez un chemin complet qui commence par un lecteur ou un partage réseau, par exemple C:\\Palm\\Tools."},
    {FolderBadCharacters, "Un nom de dossier ne peut contenir aucun de ces caractères : / : * ? \" < > |"},
    {FolderEndsWithDotOrBlank, "Un nom de dossier ne peut pas se terminer par un point ou un espace."},
    {FolderDeviceName,
     "Un nom de dossier ne peut pas être un nom que Windows réserve à un périphérique (CON, PRN, AUX, NUL, COM1 à "
     "COM9, LPT1 à LPT9), avec ou sans extension."},
    {FolderBlockedByFile, "Le dossier ne peut pas être créé, car le fichier {1} est sur son chemin."},
    {DriveTooSmall, "L'installation demande {3}, mais seuls {2} sont libres sur {1}."},
    {SpaceRequired, "Espace requis : {1}"},
    {SpaceFreeOnDrive, "Espace libre sur {1} {2}"},
    {SummaryPageTitle, "Prêt à installer"},
    {SummaryPageDetails, "Cliquez sur Installer pour installer {1}, ou sur Précédent pour modifier ces paramètres."},
    {InstallButton, "&Installer"},
    {SummaryFolder, "Dossier d'installation :"},
    {SummaryStartMenuFolder, "Dossier du menu Démarrer :"},
    {SummaryUser, "Utilisateur HotSync {1} :"},
    {SummaryOnHandheld, "Sur l'ordinateur de poche :"},
    {SummaryOnCard, "Sur la carte {1} :"},
    {SummaryNothingForUser, "Rien pour l'ordinateur de poche"},
    {SpokenBrowse, "Parcourir"},
    {SpokenInstallHere, "installer sur cet ordinateur"},
    {SpokenInstallOntoHandheld, "installer sur l'ordinateur de poche"},
    {SpokenInstallOntoCard, "installer sur {1}"},
    {SpokenInstallOntoSomeCard, "installer sur une carte d'extension"},
    {SpokenDoNotInstall, "ne pas installer"},
    {SpokenInstall, "installer"},
    {SpokenEachAsChosen, "installer, chaque fichier selon le choix"},
    // The Start menu's programs folder as the shortcut page names it, the
    // final page's offer to start the program and its failure.
    {StartMenuProgramsFolder, "Menu Démarrer\\Programmes\\"},
    {LaunchProgram, "&Démarrer {1}"},
    {ProgramNotStarted, "{1} est installé, mais le programme \"{2}\" n'a pas pu être démarré."},
    // The welcome title that names the vendor's wizard.
    {WelcomeTitleNamed, "Bienvenue dans {2} pour {1}"},
};

}  // namespace

// Gives code outside this source file its way to the French rows, since the unnamed namespace
// keeps kTexts local. std::size counts rows, not bytes, and takes the number from the array
// itself, so adding or removing a row needs no change here. The array has static storage duration,
// so it stays valid after the call returns. Nothing here compares the rows with the ids of
// TTextId: a row left out or an id entered twice still compiles and merely changes the count, so a
// new id needs its row added above by hand.
TTextTable FrenchTexts() { return {kTexts, std::size(kTexts)}; }

}  // namespace tarvo
