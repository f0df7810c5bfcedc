// Dutch.
#include <iterator>

#include "base/TextTables.h"

namespace tarvo {
namespace {

using enum TTextId;

// Pairs each text identifier with its Dutch wording, which DutchTexts hands out with the row
// count. Placeholder numbers bind to values, not to places in the sentence: in DriveTooSmall, {1}
// as D:, {2} as 40 MB and {3} as 55 MB read "De installatie heeft 55 MB nodig, maar op D: is maar
// 40 MB vrij." An ampersand marks the next letter as access key, so "V&orige" takes O and leaves V
// to "&Volgende"; check neighbouring controls before moving one. SummaryPageDetails names the
// buttons Installeren and Vorige in its sentence and must follow their captions. Switches such as
// /quiet stay untranslated because users type them literally.
constexpr TTextEntry kTexts[] = {
    {CaptionEmpty, ""},
    {CaptionTarvo, "Tarvo"},
    {CaptionTarvoError, "Tarvo-fout"},
    {CaptionTarvoErrorLower, "Tarvo-fout"},
    {CaptionInsufficientRights, "Onvoldoende rechten"},
    {CaptionInstallationAborted, "Installatie afgebroken"},
    {CaptionRebootNeeded, "Opnieuw opstarten vereist"},
    {CaptionUnableToInstall, "Kan de software niet installeren"},
    {CaptionNoUsersSelected, "Geen gebruikers geselecteerd"},
    {CaptionShortcutPathInvalid, "Pad voor snelkoppelingen ongeldig"},
    {CaptionWizard, "Vorlane Tarvo Wizard"},
    {CaptionWizardSpaced, "Vorlane Tarvo Wizard"},
    {CaptionTarvoRemoval, "Tarvo-verwijdering"},
    {CaptionComplete, "Voltooid"},
    {CaptionError, "Fout"},
    {CaptionTarvoSetup, "Tarvo-installatie"},
    {CaptionSettingsCheck, "Tarvo-instellingencontrole"},

    {InsufficientRights,
     "U hebt de bevoegdheden van een Power User of beheerder nodig\n\rom deze installatie uit te voeren"},
    {ForcingAdministrativeInstall,
     "Waarschuwing: beheerdersinstallatie wordt afgedwongen.\n\rAls u op deze computer geen "
     "beheerdersbevoegdheden hebt,\n\rkan de installatie mislukken."},
    {SystemDirectoryReadOnly, "alleen-lezen"},
    {NoInstallPermission, "De huidige gebruiker heeft niet de juiste machtigingen voor deze installatie"},
    {EngineNotCreated, "Kan de installatie niet voltooien: \n\r{1}"},
    {SettingsFileMissing, "Het installatieprogramma kon geen instellingenbestand laden."},
    {SettingsNotLoaded, "Het instellingenbestand van het installatieprogramma kon niet worden geladen.\n\r{1}"},
    {NameTakenByAnotherProgram, "Er is al een ander programma geïnstalleerd onder de naam \"{1}\"."},
    {LogNotWritable, "Het logbestand kan niet worden geschreven: {1}"},
    {CommandLineRefused, "{1}\n\n{2}"},
    {SwitchesHelp,
     "{1} [/quiet] [/norestart] [/dir map] [/group map] [/log bestand] [/lang taal] [/u document] [forceadmin] "
     "[/allowdowngrade]\n"
     "{1} /check [map] [/strict] [/log bestand]\n\n"
     "/quiet, /S: geen venster en geen melding; de meldingen gaan naar het logbestand\n"
     "/norestart: nooit opnieuw opstarten; afsluitcode 3010 meldt dat opnieuw opstarten nodig is\n"
     "/log bestand: het logbestand naar dit bestand schrijven (de map moet bestaan)\n"
     "/lang taal: de wizard en de meldingen in deze taal tonen: en, de, fr, es, it, nl, pt-BR of ja (standaard: "
     "de taal van Windows)\n"
     "/u document: het product van dit verwijderingsdocument verwijderen\n"
     "forceadmin: de controle op beheerdersrechten overslaan\n"
     "/allowdowngrade: ook over een nieuwere versie van het product installeren\n"
     "/dir map: in deze map installeren (de mappagina begint ermee)\n"
     "/group map: de snelkoppelingen in deze map van het menu Start maken\n"
     "/check map: elke fout en waarschuwing in de settings.xml van het product melden (standaard: naast "
     "{1}) en niets wijzigen; afsluitcode 0 zonder fouten, 1 met fouten\n"
     "/strict: met /check tellen ook waarschuwingen als fouten (afsluitcode 1)\n"
     "/?, /help: deze lijst\n\n"
     "Afsluitcodes: 0 klaar, 3010 opnieuw opstarten nodig, 1641 wordt opnieuw opgestart, 1602 geannuleerd, "
     "1603 mislukt, 1618 er loopt een andere installatie, 1638 er is een nieuwere versie geïnstalleerd, 1639 ongeldige "
     "opdrachtregel"},
    {AnotherRunActive,
     "Er wordt al een andere installatie of verwijdering uitgevoerd. Start deze opnieuw wanneer die klaar is."},
    {RunError, "{1}"},
    {PageWorkError, "{1}"},
    {UnattendedCannotGoOn,
     "De installatie zonder toezicht kan niet verder vanaf de pagina \"{1}\": die vraagt om een keuze die de "
     "standaardinstellingen niet maken."},
    {RestartForcedAfterInstall,
     "Installatie geslaagd. Uw computer moet opnieuw worden opgestart om de installatie te voltooien. Klik op "
     "OK om door te gaan."},
    {RestartQuestionAfterInstall,
     "Installatie geslaagd. Uw computer moet opnieuw worden opgestart om de installatie te voltooien. Wilt u "
     "nu opnieuw opstarten?"},
    {NoHotSyncUser,
     "Er is geen HotSync-gebruiker gevonden. Synchroniseer uw handheld één keer en voer deze installatie dan "
     "opnieuw uit."},
    {HotSyncDirectoryMissing,
     "Kan de installatiemap van HotSync niet vinden. Controleer de installatie van uw Palm-software."},
    {PalmLibraryMissing, "{1}. Het installatiearchief is mogelijk onvolledig of beschadigd."},
    {PalmDesktopMissing,
     "Dit product heeft Palm Desktop met HotSync Manager nodig. Installeer eerst Palm Desktop en start dit "
     "installatieprogramma daarna opnieuw."},
    {LaterVersionInstalled,
     "Er is al een nieuwere versie van {1} geïnstalleerd: versie {2}. Dit installatieprogramma installeert versie {3} "
     "en heeft daarom niets gewijzigd.\n\nOm de oudere versie er toch overheen te installeren, start u dit "
     "installatieprogramma met /allowdowngrade."},
    {UninstallNotSaved, "Kan de verwijderingsgegevens niet opslaan"},
    {UninstallNotRegistered, "Kan de verwijderingsgegevens niet naar het register schrijven"},
    {RestartQuestionAfterRemoval,
     "Verwijderen geslaagd. Uw computer moet opnieuw worden opgestart om de bestanden te verwijderen. Wilt u "
     "nu opnieuw opstarten?"},
    {RestartHotSyncForRemoval, "Start HotSync opnieuw om het verwijderen van dit product te voltooien"},
    {RemovalComplete, "Verwijderen geslaagd."},
    {RemovalDataMissing, "Kan de verwijderingsgegevens niet vinden"},
    {RemovalDocumentOutside, "Dit verwijderingsdocument staat niet in de systeemmap: {1}"},
    {RemovalDocumentDamaged, "Dit verwijderingsdocument is beschadigd en kan niet worden gelezen: {1}"},
    {RemovalDocumentForeign, "Dit bestand is geen Tarvo-verwijderingsdocument: {1}"},
    {RemovalQuestion, "Wilt u {1} en alle onderdelen ervan verwijderen?"},
    {SetupDamaged, "Dit installatieprogramma is beschadigd: {1}.\nEr is niets geïnstalleerd. Download het opnieuw."},
    {SetupCannotUnpack, "Dit installatieprogramma kon zijn bestanden niet uitpakken: {1}.\nEr is niets geïnstalleerd."},
    {SetupMemberOutside,
     "Dit installatieprogramma bevat een bestand waarvan de naam buiten zijn map leidt: {1}\nEr is niets "
     "geïnstalleerd."},
    {SettingsCheckPassed, "{1}"},
    {SettingsCheckFailed, "{1}"},

    {NoUsersSelected,
     "U hebt geen gebruikers voor de installatie geselecteerd.\n\rAls u doorgaat, wordt de Palm-software op "
     "geen enkel apparaat geïnstalleerd.\n\rWilt u doorgaan?"},
    {ShortcutPathInvalid, "Het pad voor snelkoppelingen mag geen ongeldige tekens bevatten (/ : * ? < > | \")."},
    {CardsMissingAndMismatched,
     "Niet alle geselecteerde gebruikers hebben installeerbare uitbreidingskaarten\nen niet alle geselecteerde "
     "uitbreidingskaarten zijn beschikbaar voor alle gebruikers\nmet uitbreidingskaarten.\n\n"
     "Wilt u dat Vorlane Tarvo Wizard voor die gebruikers rechtstreeks op het Palm-apparaat\nof op de eerste "
     "installeerbare uitbreidingskaart installeert?"},
    {CardsMissing,
     "Niet alle geselecteerde gebruikers hebben installeerbare uitbreidingskaarten.\n\n"
     "Wilt u dat Vorlane Tarvo Wizard voor die gebruikers rechtstreeks op het\nPalm-apparaat installeert?"},
    {CardsMismatched,
     "Niet alle geselecteerde gebruikers hebben een overeenkomende uitbreidingskaart.\n\n"
     "Wilt u dat Vorlane Tarvo Wizard voor die gebruikers rechtstreeks op de eerste\ninstalleerbare "
     "uitbreidingskaart installeert?"},

    {LogNeedsFileName, "/log heeft een bestandsnaam nodig."},
    {EngineWordsTogether, "/u en forceadmin zijn meer dan eens of samen opgegeven."},
    {UninstallNeedsDocument, "/u heeft een verwijderingsdocument nodig."},
    {UnknownArgument, "Onbekend opdrachtregelargument: {1}"},
    {CheckWithOtherRoads, "/check is opgegeven samen met /u, forceadmin of /?."},
    {LangNeedsTag, "/lang heeft een taalcode nodig."},
    {UnknownLanguage, "Onbekende taal voor /lang: {1}"},
    {DirNeedsFolder, "/dir heeft een map nodig."},
    {GroupNeedsFolder, "/group heeft een map van het menu Start nodig."},
    {DirFolderRefused, "De met /dir opgegeven map kan niet worden gebruikt: {1}"},
    {GroupFolderRefused, "De met /group opgegeven map van het menu Start kan niet worden gebruikt: {1}"},

    {WelcomeTitle, "Welkom bij de Vorlane Tarvo Wizard voor {1}"},
    {WelcomeDetails, "Deze wizard leidt u door de stappen die nodig zijn om {1} te installeren."},
    {InstallFor, "&Installeren voor:"},
    {LicenseAccept, "Ik ga &akkoord met de voorwaarden van deze licentieovereenkomst"},
    {LicenseDecline, "Ik ga &niet akkoord met de voorwaarden van deze licentieovereenkomst"},
    {ProgressLabel, "Voortgang van de installatie: "},
    {CreateShortcutsIn, "&Snelkoppelingen maken in {1}:"},
    {InstallTo, "Installeren in:"},
    {InstallProductTo, "{1} installeren in:"},
    {ChangeFolderButton, "&Wijzigen..."},
    {LookupButton, "..."},
    {CurrentUser, "Huidige gebruiker: "},
    {FeaturesToInstall, "Te &installeren onderdelen:"},
    {UseForAllUsers, "Deze instellingen &gebruiken voor alle overige gebruikers"},
    {BackButton, "< V&orige"},
    {NextButton, "&Volgende >"},
    {CancelButton, "Annuleren"},
    {OkButton, "OK"},
    {FinishButton, "Voltooien"},
    {FolderPageTitle, "Selecteer een map"},
    {FolderPageDetails, "Selecteer de map waarin u {1} wilt installeren."},
    {ShortcutPageTitle, "Selecteer een locatie voor snelkoppelingen"},
    {ShortcutPageDetails, "Selecteer de map in het menu Start waarin u snelkoppelingen voor {1} wilt maken."},
    {FeaturesPageTitle, "Installatieopties voor {1}"},
    {FeaturesPageDetails, "Selecteer de onderdelen die u wilt installeren"},
    {FinalTitle, "Installatie voltooid."},
    {FinalDetails, "{1} is nu geïnstalleerd."},
    {ProgressTitle, "Voortgang van de installatie"},
    {InstallingJavaEngine, "Bezig met installeren van de Palm Java-conduitengine"},
    {InstallingComEngine, "Bezig met installeren van de Palm COM-conduitengine"},
    {InstallingProduct, "Bezig met installeren van {1}."},
    {StatusRollingBack, "De installatie wordt teruggedraaid... "},
    {StatusComplete, "Installatie voltooid"},
    {StatusInstallingFile, "Bezig met installeren van {1}... "},
    {StatusInstallingFileForUser, "Bezig met installeren van {1} voor {2}... "},
    {StatusApplyingRegistry, "Registerinstellingen worden toegepast... "},
    {StatusRestartingHotSync, "HotSync wordt opnieuw gestart"},
    {StatusApplyingAdditions, "Eigen installatie-aanvullingen worden toegepast... "},
    {RemovalProgressTitle, "Voortgang van het verwijderen"},
    {RemovingProduct, "Bezig met verwijderen van {1}."},
    {StatusRemovingNotifiers, "HotSync-melders worden verwijderd..."},
    {StatusRemovingConduits, "Conduits worden uit HotSync verwijderd..."},
    {StatusUnregisteringLibraries, "Registratie van bibliotheken wordt ongedaan gemaakt..."},
    {StatusRemovingFiles, "Bestanden en registervermeldingen worden verwijderd..."},
    {StatusRemovingFolders, "Mappen worden verwijderd..."},
    {StatusRemovalComplete, "Verwijderen voltooid"},
    {MenuInstall, "&Installeren"},
    {MenuInstallToPalm, "Op &Palm installeren"},
    {MenuDoNotInstall, "&Niet installeren"},
    {MenuInstallAllFiles, "&Alle bestanden installeren"},
    {MenuInstallAllFilesToPalm, "Alle bestanden op &Palm installeren"},
    {MenuInstallAllToCard, "Alles op {1} installeren"},
    {FolderBrowserTitle, "Selecteer de map voor uw installatie"},
    {HotSyncWaitText, "Even geduld terwijl Tarvo HotSync opnieuw start.\n\rDit kan even duren..."},
    {UsersPageTitle, "Gebruikers voor de installatie selecteren"},
    {UsersPageDetails, "Vink elke HotSync-gebruiker aan voor wie dit programma geïnstalleerd moet worden."},
    {FolderLabel, "&Map:"},
    {ExistingFoldersLabel, "&Bestaande mappen:"},
    {CancelledTitle, "Installatie geannuleerd."},
    {CancelledDetails, "{1} is niet geïnstalleerd. Alles wat al was geïnstalleerd, is weer verwijderd."},
    {FailedTitle, "Installatie mislukt."},
    {FailedDetails, "{1} kon niet worden geïnstalleerd."},
    {FailedNothingChanged,
     "Er is niets gewijzigd op deze computer: alles wat al was geïnstalleerd, is weer verwijderd."},
    {StopInstallationQuestion, "Wilt u de installatie stoppen? Alles wat al is geïnstalleerd, wordt weer verwijderd."},
    {DriveNotReachable, "Station {1} is niet bereikbaar."},
    {FolderNotFullPath,
     "Voer een volledig pad in dat begint met een station of een netwerkshare, bijvoorbeeld C:\\Palm\\Tools."},
    {FolderBadCharacters, "Een mapnaam mag geen van deze tekens bevatten: / : * ? \" < > |"},
    {FolderEndsWithDotOrBlank, "Een mapnaam mag niet eindigen op een punt of een spatie."},
    {FolderDeviceName,
     "Een mapnaam mag geen naam zijn die Windows voor een apparaat reserveert (CON, PRN, AUX, NUL, COM1 tot COM9, LPT1 "
     "tot LPT9), met of zonder extensie."},
    {FolderBlockedByFile, "De map kan niet worden gemaakt, omdat het bestand {1} in de weg staat."},
    {DriveTooSmall, "De installatie heeft {3} nodig, maar op {1} is maar {2} vrij."},
    {SpaceRequired, "Benodigde ruimte: {1}"},
    {SpaceFreeOnDrive, "Vrij op {1} {2}"},
    {SummaryPageTitle, "Klaar om te installeren"},
    {SummaryPageDetails, "Klik op Installeren om {1} te installeren, of op Vorige om deze instellingen te wijzigen."},
    {InstallButton, "&Installeren"},
    {SummaryFolder, "Installatiemap:"},
    {SummaryStartMenuFolder, "Map in het menu Start:"},
    {SummaryUser, "HotSync-gebruiker {1}:"},
    {SummaryOnHandheld, "Op de handheld:"},
    {SummaryOnCard, "Op de kaart {1}:"},
    {SummaryNothingForUser, "Niets voor de handheld"},
    {SpokenBrowse, "Bladeren"},
    {SpokenInstallHere, "installeren op deze computer"},
    {SpokenInstallOntoHandheld, "installeren op de handheld"},
    {SpokenInstallOntoCard, "installeren op {1}"},
    {SpokenInstallOntoSomeCard, "installeren op een uitbreidingskaart"},
    {SpokenDoNotInstall, "niet installeren"},
    {SpokenInstall, "installeren"},
    {SpokenEachAsChosen, "installeren, elk bestand zoals gekozen"},
    // The Start menu's programs folder as the shortcut page names it, the
    // final page's offer to start the program and its failure.
    {StartMenuProgramsFolder, "Menu Start\\Programma's\\"},
    {LaunchProgram, "{1} &starten"},
    {ProgramNotStarted, "{1} is geïnstalleerd, maar het programma \"{2}\" kon niet worden gestart."},
    // The welcome title that names the vendor's wizard.
    {WelcomeTitleNamed, "Welkom bij de {2} voor {1}"},
};

}  // namespace

// Hands out the Dutch rows with their number, because an array passed on as a pointer no longer
// carries its length. Inside this function kTexts means the array of this source file: the unnamed
// namespace gives it internal linkage, so only this externally visible function needs a name of
// its own among the languages. std::size counts rows, not bytes or characters, and a text split
// over several literals still counts as one row. The call builds just the small result from
// constant data, so it needs no earlier set-up and can be repeated with the same outcome.
TTextTable DutchTexts() { return {kTexts, std::size(kTexts)}; }

}  // namespace tarvo
