// Italian.
#include <iterator>

#include "base/TextTables.h"

namespace tarvo {
namespace {

using enum TTextId;

// The Italian wording has to fill the same numbered arguments as the other language, though in its
// own order: DriveTooSmall runs {3}, {1}, {2} here, while the French sentence ends with the drive.
// WelcomeTitleNamed likewise puts the wizard's name, {2}, before the product, {1}. Swapping the
// numbers to match the reading order would put values in the wrong places. Straight quotes inside
// a text need a backslash, as around {1} in NameTakenByAnotherProgram, and a path needs each
// backslash doubled, so StartMenuProgramsFolder ends in a single one. The access letters follow
// the Italian words, such as v in A&vanti.
constexpr TTextEntry kTexts[] = {
    {CaptionEmpty, ""},
    {CaptionTarvo, "Tarvo"},
    {CaptionTarvoError, "Errore di Tarvo"},
    {CaptionTarvoErrorLower, "Errore di Tarvo"},
    {CaptionInsufficientRights, "Diritti insufficienti"},
    {CaptionInstallationAborted, "Installazione interrotta"},
    {CaptionRebootNeeded, "Riavvio necessario"},
    {CaptionUnableToInstall, "Impossibile installare il software"},
    {CaptionNoUsersSelected, "Nessun utente selezionato"},
    {CaptionShortcutPathInvalid, "Percorso dei collegamenti non valido"},
    {CaptionWizard, "Vorlane Tarvo Wizard"},
    {CaptionWizardSpaced, "Vorlane Tarvo Wizard"},
    {CaptionTarvoRemoval, "Disinstallazione di Tarvo"},
    {CaptionComplete, "Completato"},
    {CaptionError, "Errore"},
    {CaptionTarvoSetup, "Installazione di Tarvo"},
    {CaptionSettingsCheck, "Verifica delle impostazioni di Tarvo"},

    {InsufficientRights,
     "Per eseguire questa installazione occorrono i privilegi\n\rdi Power User o di amministratore"},
    {ForcingAdministrativeInstall,
     "Attenzione: installazione amministrativa forzata.\n\rSe non si dispone dei privilegi di amministratore "
     "su questo computer,\n\rl'installazione potrebbe non riuscire."},
    {SystemDirectoryReadOnly, "sola lettura"},
    {NoInstallPermission, "L'utente corrente non dispone delle autorizzazioni necessarie per questa installazione"},
    {EngineNotCreated, "Impossibile completare l'installazione: \n\r{1}"},
    {SettingsFileMissing, "Il programma di installazione non è riuscito a caricare un file di impostazioni."},
    {SettingsNotLoaded, "Impossibile caricare il file di impostazioni del programma di installazione.\n\r{1}"},
    {NameTakenByAnotherProgram, "Un altro programma è già installato con il nome \"{1}\"."},
    {LogNotWritable, "Impossibile scrivere il file di log: {1}"},
    {CommandLineRefused, "{1}\n\n{2}"},
    {SwitchesHelp,
     "{1} [/quiet] [/norestart] [/dir cartella] [/group cartella] [/log file] [/lang lingua] [/u documento] "
     "[forceadmin] [/allowdowngrade]\n"
     "{1} /check [cartella] [/strict] [/log file]\n\n"
     "/quiet, /S: nessuna finestra e nessun messaggio; i messaggi vanno nel log\n"
     "/norestart: non riavviare mai; il codice di uscita 3010 indica che serve un riavvio\n"
     "/log file: scrivere il log in questo file (la sua cartella deve esistere)\n"
     "/lang lingua: mostrare la procedura guidata e i messaggi in questa lingua: en, de, fr, es, it, nl, pt-BR o "
     "ja (predefinita: la lingua di Windows)\n"
     "/u documento: rimuovere il prodotto di questo documento di disinstallazione\n"
     "forceadmin: saltare il controllo dei diritti di amministratore\n"
     "/allowdowngrade: installare anche sopra una versione più recente del prodotto\n"
     "/dir cartella: installare in questa cartella (la pagina della cartella parte da essa)\n"
     "/group cartella: creare i collegamenti in questa cartella del menu Start\n"
     "/check cartella: segnalare ogni errore e avviso del settings.xml del prodotto (predefinita: accanto a "
     "{1}) senza modificare nulla; codice di uscita 0 senza errori, 1 con errori\n"
     "/strict: con /check anche gli avvisi contano come errori (codice di uscita 1)\n"
     "/?, /help: questo elenco\n\n"
     "Codici di uscita: 0 completato, 3010 riavvio necessario, 1641 riavvio in corso, 1602 annullato, "
     "1603 non riuscito, 1618 un'altra installazione è in corso, 1638 è installata una versione più recente, 1639 riga "
     "di comando non valida"},
    {AnotherRunActive,
     "È in corso un'altra installazione o disinstallazione. Avviare di nuovo questa quando sarà terminata."},
    {RunError, "{1}"},
    {PageWorkError, "{1}"},
    {UnattendedCannotGoOn,
     "L'installazione automatica non può proseguire dalla pagina \"{1}\": richiede una scelta che le sue "
     "impostazioni predefinite non fanno."},
    {RestartForcedAfterInstall,
     "Installazione riuscita. Per completare l'installazione è necessario riavviare il computer. Fare clic su "
     "OK per procedere."},
    {RestartQuestionAfterInstall,
     "Installazione riuscita. Per completare l'installazione è necessario riavviare il computer. Riavviare "
     "adesso?"},
    {NoHotSyncUser,
     "Nessun utente HotSync trovato. Sincronizzare una volta il palmare, quindi eseguire di nuovo questa "
     "installazione."},
    {HotSyncDirectoryMissing,
     "Impossibile trovare la cartella di installazione di HotSync. Verificare l'installazione del software "
     "Palm."},
    {PalmLibraryMissing, "{1}. L'archivio di installazione potrebbe essere incompleto o danneggiato."},
    {PalmDesktopMissing,
     "Questo prodotto richiede Palm Desktop con HotSync Manager. Installare prima Palm Desktop, quindi avviare di "
     "nuovo questo programma di installazione."},
    {LaterVersionInstalled,
     "Una versione più recente di {1} è già installata: la versione {2}. Questo programma di installazione installa la "
     "versione {3}, quindi non ha modificato nulla.\n\nPer installare comunque la versione precedente al suo posto, "
     "avviare questo programma di installazione con /allowdowngrade."},
    {UninstallNotSaved, "Impossibile salvare le informazioni di disinstallazione"},
    {UninstallNotRegistered, "Impossibile scrivere le informazioni di disinstallazione nel registro"},
    {RestartQuestionAfterRemoval,
     "Disinstallazione riuscita. Per rimuovere i file è necessario riavviare il computer. Riavviare adesso?"},
    {RestartHotSyncForRemoval, "Riavviare HotSync per completare la rimozione di questo prodotto"},
    {RemovalComplete, "Disinstallazione riuscita."},
    {RemovalDataMissing, "Impossibile trovare i dati di disinstallazione"},
    {RemovalDocumentOutside, "Questo documento di disinstallazione non si trova nella cartella di sistema: {1}"},
    {RemovalDocumentDamaged, "Questo documento di disinstallazione è danneggiato e non può essere letto: {1}"},
    {RemovalDocumentForeign, "Questo file non è un documento di disinstallazione di Tarvo: {1}"},
    {RemovalQuestion, "Rimuovere {1} e tutti i suoi componenti?"},
    {SetupDamaged,
     "Questo programma di installazione è danneggiato: {1}.\nNon è stato installato nulla. Scaricarlo di nuovo."},
    {SetupCannotUnpack,
     "Questo programma di installazione non ha potuto estrarre i suoi file: {1}.\nNon è stato installato nulla."},
    {SetupMemberOutside,
     "Questo programma di installazione contiene un file il cui nome esce dalla sua cartella: {1}\nNon è stato "
     "installato nulla."},
    {SettingsCheckPassed, "{1}"},
    {SettingsCheckFailed, "{1}"},

    {NoUsersSelected,
     "Non è stato selezionato alcun utente per l'installazione.\n\rSe si prosegue, il software Palm non verrà "
     "installato su alcun dispositivo.\n\rContinuare?"},
    {ShortcutPathInvalid, "Il percorso dei collegamenti non può contenere caratteri non validi (/ : * ? < > | \")."},
    {CardsMissingAndMismatched,
     "Non tutti gli utenti selezionati hanno schede di espansione installabili\ne non tutte le schede di "
     "espansione selezionate sono disponibili per tutti gli utenti\ncon schede di espansione.\n\n"
     "Si desidera che Vorlane Tarvo Wizard installi direttamente sul dispositivo\nPalm, o sulla prima scheda di "
     "espansione installabile, per questi utenti?"},
    {CardsMissing,
     "Non tutti gli utenti selezionati hanno schede di espansione installabili.\n\n"
     "Si desidera che Vorlane Tarvo Wizard installi direttamente sul dispositivo\nPalm per questi utenti?"},
    {CardsMismatched,
     "Non tutti gli utenti selezionati hanno una scheda di espansione corrispondente.\n\n"
     "Si desidera che Vorlane Tarvo Wizard installi direttamente sulla prima\nscheda di espansione installabile "
     "per questi utenti?"},

    {LogNeedsFileName, "/log richiede un nome di file."},
    {EngineWordsTogether, "/u e forceadmin sono indicati più volte o insieme."},
    {UninstallNeedsDocument, "/u richiede un documento di disinstallazione."},
    {UnknownArgument, "Argomento della riga di comando sconosciuto: {1}"},
    {CheckWithOtherRoads, "/check è indicato insieme a /u, forceadmin o /?."},
    {LangNeedsTag, "/lang richiede un codice di lingua."},
    {UnknownLanguage, "Lingua sconosciuta per /lang: {1}"},
    {DirNeedsFolder, "/dir richiede una cartella."},
    {GroupNeedsFolder, "/group richiede una cartella del menu Start."},
    {DirFolderRefused, "La cartella indicata con /dir non può essere usata: {1}"},
    {GroupFolderRefused, "La cartella del menu Start indicata con /group non può essere usata: {1}"},

    {WelcomeTitle, "Benvenuti in Vorlane Tarvo Wizard per {1}"},
    {WelcomeDetails, "Questa procedura guidata illustra i passaggi necessari per installare {1}."},
    {InstallFor, "Installa &per:"},
    {LicenseAccept, "A&ccetto i termini di questo contratto di licenza"},
    {LicenseDecline, "&Non accetto i termini di questo contratto di licenza"},
    {ProgressLabel, "Avanzamento dell'installazione: "},
    {CreateShortcutsIn, "Crea &collegamenti in {1}:"},
    {InstallTo, "Installa in:"},
    {InstallProductTo, "Installa {1} in:"},
    {ChangeFolderButton, "&Modifica..."},
    {LookupButton, "..."},
    {CurrentUser, "Utente corrente: "},
    {FeaturesToInstall, "&Componenti da installare:"},
    {UseForAllUsers, "&Usa queste impostazioni per tutti gli utenti rimanenti"},
    {BackButton, "< &Indietro"},
    {NextButton, "A&vanti >"},
    {CancelButton, "Annulla"},
    {OkButton, "OK"},
    {FinishButton, "Fine"},
    {FolderPageTitle, "Selezionare una cartella"},
    {FolderPageDetails, "Selezionare la cartella in cui installare {1}."},
    {ShortcutPageTitle, "Selezionare la posizione dei collegamenti"},
    {ShortcutPageDetails, "Selezionare la cartella del menu Start in cui creare i collegamenti per {1}."},
    {FeaturesPageTitle, "Opzioni di installazione di {1}"},
    {FeaturesPageDetails, "Selezionare i componenti da installare"},
    {FinalTitle, "Installazione completata."},
    {FinalDetails, "{1} è ora installato."},
    {ProgressTitle, "Avanzamento dell'installazione"},
    {InstallingJavaEngine, "Installazione del motore dei conduit Java di Palm in corso"},
    {InstallingComEngine, "Installazione del motore dei conduit COM di Palm in corso"},
    {InstallingProduct, "Installazione di {1} in corso."},
    {StatusRollingBack, "Annullamento dell'installazione... "},
    {StatusComplete, "Installazione completata"},
    {StatusInstallingFile, "Installazione di {1}... "},
    {StatusInstallingFileForUser, "Installazione di {1} per {2}... "},
    {StatusApplyingRegistry, "Applicazione delle impostazioni del registro... "},
    {StatusRestartingHotSync, "Riavvio di HotSync"},
    {StatusApplyingAdditions, "Applicazione delle aggiunte personalizzate all'installazione... "},
    {RemovalProgressTitle, "Avanzamento della disinstallazione"},
    {RemovingProduct, "Rimozione di {1} in corso."},
    {StatusRemovingNotifiers, "Rimozione dei notificatori HotSync..."},
    {StatusRemovingConduits, "Rimozione dei conduit da HotSync..."},
    {StatusUnregisteringLibraries, "Annullamento della registrazione delle librerie..."},
    {StatusRemovingFiles, "Rimozione dei file e delle voci del registro..."},
    {StatusRemovingFolders, "Rimozione delle cartelle..."},
    {StatusRemovalComplete, "Disinstallazione completata"},
    {MenuInstall, "&Installa"},
    {MenuInstallToPalm, "Installa sul &Palm"},
    {MenuDoNotInstall, "&Non installare"},
    {MenuInstallAllFiles, "Installa &tutti i file"},
    {MenuInstallAllFilesToPalm, "Installa tutti i file sul &Palm"},
    {MenuInstallAllToCard, "Installa tutto su {1}"},
    {FolderBrowserTitle, "Selezionare la cartella per l'installazione"},
    {HotSyncWaitText, "Attendere il riavvio di HotSync da parte di Tarvo.\n\rL'operazione può richiedere del tempo..."},
    {UsersPageTitle, "Selezione degli utenti per l'installazione"},
    {UsersPageDetails, "Selezionare ogni utente HotSync per cui installare questo programma."},
    {FolderLabel, "&Cartella:"},
    {ExistingFoldersLabel, "Cartelle &esistenti:"},
    {CancelledTitle, "Installazione annullata."},
    {CancelledDetails, "{1} non è stato installato. Tutto ciò che era già stato installato è stato rimosso."},
    {FailedTitle, "Installazione non riuscita."},
    {FailedDetails, "Impossibile installare {1}."},
    {FailedNothingChanged,
     "Nulla è stato modificato su questo computer: tutto ciò che era già stato installato è stato rimosso."},
    {StopInstallationQuestion, "Interrompere l'installazione? Tutto ciò che è già stato installato verrà rimosso."},
    {DriveNotReachable, "L'unità {1} non è raggiungibile."},
    {FolderNotFullPath,
     "Immettere un percorso completo che inizi con un'unità o una condivisione di rete, ad esempio C:\\Palm\\Tools."},
    {FolderBadCharacters, "Il nome di una cartella non può contenere nessuno di questi caratteri: / : * ? \" < > |"},
    {FolderEndsWithDotOrBlank, "Il nome di una cartella non può terminare con un punto o uno spazio."},
    {FolderDeviceName,
     "Il nome di una cartella non può essere un nome che Windows riserva a un dispositivo (CON, PRN, AUX, NUL, da COM1 "
     "a COM9, da LPT1 a LPT9), con o senza estensione."},
    {FolderBlockedByFile, "Impossibile creare la cartella perché il file {1} è d'intralcio."},
    {DriveTooSmall, "L'installazione richiede {3}, ma su {1} sono liberi solo {2}."},
    {SpaceRequired, "Spazio richiesto: {1}"},
    {SpaceFreeOnDrive, "Spazio libero su {1} {2}"},
    {SummaryPageTitle, "Pronto per l'installazione"},
    {SummaryPageDetails,
     "Fare clic su Installa per installare {1}, oppure su Indietro per modificare queste impostazioni."},
    {InstallButton, "&Installa"},
    {SummaryFolder, "Cartella di installazione:"},
    {SummaryStartMenuFolder, "Cartella del menu Start:"},
    {SummaryUser, "Utente HotSync {1}:"},
    {SummaryOnHandheld, "Sul palmare:"},
    {SummaryOnCard, "Sulla scheda {1}:"},
    {SummaryNothingForUser, "Niente per il palmare"},
    {SpokenBrowse, "Sfoglia"},
    {SpokenInstallHere, "installa su questo computer"},
    {SpokenInstallOntoHandheld, "installa sul palmare"},
    {SpokenInstallOntoCard, "installa su {1}"},
    {SpokenInstallOntoSomeCard, "installa su una scheda di espansione"},
    {SpokenDoNotInstall, "non installare"},
    {SpokenInstall, "installa"},
    {SpokenEachAsChosen, "installa, ogni file come scelto"},
    // The Start menu's programs folder as the shortcut page names it, the
    // final page's offer to start the program and its failure.
    {StartMenuProgramsFolder, "Menu Avvio\\Programmi\\"},
    {LaunchProgram, "&Avvia {1}"},
    {ProgramNotStarted, "{1} è installato, ma non è stato possibile avviare il programma \"{2}\"."},
    // The welcome title that names the vendor's wizard.
    {WelcomeTitleNamed, "Benvenuti in {2} per {1}"},
};

}  // namespace

// kTexts here means the Italian array: the unnamed namespace gives each source file its own, so
// the same name in the French source does not clash. This function stands outside that namespace
// because it must be linkable from other sources, and its name therefore has to stay unique within
// tarvo. The row count is worked out at compile time from the array's type; that works only while
// kTexts is a real array, as std::size does not accept a plain pointer. The rows are constant and
// live as long as the program, so repeated calls describe the same data.
TTextTable ItalianTexts() { return {kTexts, std::size(kTexts)}; }

}  // namespace tarvo
