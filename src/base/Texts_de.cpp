// German.
#include <iterator>

#include "base/TextTables.h"

namespace tarvo {
namespace {

using enum TTextId;

constexpr TTextEntry kTexts[] = {
    {CaptionEmpty, ""},
    {CaptionTarvo, "Tarvo"},
    {CaptionTarvoError, "Tarvo-Fehler"},
    {CaptionTarvoErrorLower, "Tarvo-Fehler"},
    {CaptionInsufficientRights, "Unzureichende Rechte"},
    {CaptionInstallationAborted, "Installation abgebrochen"},
    {CaptionRebootNeeded, "Neustart erforderlich"},
    {CaptionUnableToInstall, "Software kann nicht installiert werden"},
    {CaptionNoUsersSelected, "Keine Benutzer ausgewählt"},
    {CaptionShortcutPathInvalid, "Verknüpfungspfad ungültig"},
    {CaptionWizard, "Vorlane Tarvo Wizard"},
    {CaptionWizardSpaced, "Vorlane Tarvo Wizard"},
    {CaptionTarvoRemoval, "Tarvo-Deinstallation"},
    {CaptionComplete, "Fertig"},
    {CaptionError, "Fehler"},
    {CaptionTarvoSetup, "Tarvo-Setup"},
    {CaptionSettingsCheck, "Tarvo-Einstellungsprüfung"},

    {InsufficientRights, "Für diese Installation benötigen Sie Hauptbenutzer-\n\roder Administratorrechte."},
    {ForcingAdministrativeInstall,
     "Warnung: Die Installation wird ohne Rechteprüfung erzwungen.\n\rWenn Sie auf diesem Computer keine "
     "Administratorrechte haben,\n\rkann die Installation fehlschlagen."},
    {SystemDirectoryReadOnly, "schreibgeschützt"},
    {NoInstallPermission, "Der aktuelle Benutzer hat nicht die nötigen Rechte für diese Installation"},
    {EngineNotCreated, "Die Installation kann nicht abgeschlossen werden: \n\r{1}"},
    {SettingsFileMissing, "Das Installationsprogramm konnte keine Einstellungsdatei laden."},
    {SettingsNotLoaded, "Die Einstellungsdatei des Installationsprogramms konnte nicht geladen werden.\n\r{1}"},
    {NameTakenByAnotherProgram, "Unter dem Namen \"{1}\" ist bereits ein anderes Programm installiert."},
    {LogNotWritable, "Die Protokolldatei kann nicht geschrieben werden: {1}"},
    {CommandLineRefused, "{1}\n\n{2}"},
    {SwitchesHelp,
     "{1} [/quiet] [/norestart] [/dir Ordner] [/group Ordner] [/log Datei] [/lang Sprache] [/u Dokument] [forceadmin] "
     "[/allowdowngrade]\n"
     "{1} /check [Ordner] [/strict] [/log Datei]\n\n"
     "/quiet, /S: kein Fenster und keine Meldung; die Meldungen gehen ins Protokoll\n"
     "/norestart: nie neu starten; der Exit-Code 3010 meldet einen nötigen Neustart\n"
     "/log Datei: das Protokoll in diese Datei schreiben (ihr Ordner muss bestehen)\n"
     "/lang Sprache: Assistent und Meldungen in dieser Sprache zeigen: en, de, fr, es, it, nl, pt-BR oder ja "
     "(Vorgabe: die Sprache von Windows)\n"
     "/u Dokument: das Produkt dieses Deinstallationsdokuments entfernen\n"
     "forceadmin: die Prüfung der Administratorrechte überspringen\n"
     "/allowdowngrade: auch über eine neuere Version des Produkts installieren\n"
     "/dir Ordner: in diesen Ordner installieren (die Ordnerseite beginnt damit)\n"
     "/group Ordner: die Verknüpfungen in diesem Startmenüordner anlegen\n"
     "/check Ordner: jeden Fehler und jede Warnung der settings.xml des Produkts melden (Vorgabe: neben "
     "{1}) und nichts ändern; Exit-Code 0 ohne Fehler, 1 mit Fehlern\n"
     "/strict: mit /check zählen auch Warnungen als Fehler (Exit-Code 1)\n"
     "/?, /help: diese Liste\n\n"
     "Exit-Codes: 0 fertig, 3010 Neustart nötig, 1641 Neustart läuft, 1602 abgebrochen, 1603 fehlgeschlagen, "
     "1618 eine andere Installation läuft, 1638 eine neuere Version ist installiert, 1639 ungültige Befehlszeile"},
    {AnotherRunActive,
     "Eine andere Installation oder Deinstallation läuft gerade. Starten Sie diese erneut, wenn jene beendet ist."},
    {RunError, "{1}"},
    {PageWorkError, "{1}"},
    {UnattendedCannotGoOn,
     "Die unbeaufsichtigte Installation kann auf der Seite \"{1}\" nicht fortfahren: Sie verlangt eine Auswahl, "
     "die ihre Voreinstellungen nicht treffen."},
    {RestartForcedAfterInstall,
     "Installation erfolgreich. Ihr Computer muss neu gestartet werden, um die Installation abzuschließen. "
     "Klicken Sie auf OK, um fortzufahren."},
    {RestartQuestionAfterInstall,
     "Installation erfolgreich. Ihr Computer muss neu gestartet werden, um die Installation abzuschließen. "
     "Möchten Sie jetzt neu starten?"},
    {NoHotSyncUser,
     "Es wurde kein HotSync-Benutzer gefunden. Synchronisieren Sie Ihren Handheld einmal und starten Sie diese "
     "Installation dann erneut."},
    {HotSyncDirectoryMissing,
     "Das HotSync-Installationsverzeichnis wurde nicht gefunden. Überprüfen Sie die Installation Ihrer "
     "Palm-Software."},
    {PalmLibraryMissing, "{1}. Das Installationsarchiv ist möglicherweise unvollständig oder beschädigt."},
    {PalmDesktopMissing,
     "Dieses Produkt benötigt Palm Desktop mit HotSync Manager. Installieren Sie zuerst Palm Desktop und starten Sie "
     "dann dieses Setup erneut."},
    {LaterVersionInstalled,
     "Eine neuere Version von {1} ist bereits installiert: Version {2}. Dieses Setup installiert Version {3} und hat "
     "daher nichts geändert.\n\nUm die ältere Version trotzdem darüber zu installieren, starten Sie dieses Setup mit "
     "/allowdowngrade."},
    {UninstallNotSaved, "Die Deinstallationsdaten können nicht gespeichert werden"},
    {UninstallNotRegistered, "Die Deinstallationsdaten können nicht in die Registrierung geschrieben werden"},
    {RestartQuestionAfterRemoval,
     "Deinstallation erfolgreich. Ihr Computer muss neu gestartet werden, damit die Dateien entfernt werden. "
     "Möchten Sie jetzt neu starten?"},
    {RestartHotSyncForRemoval, "Starten Sie HotSync neu, um die Entfernung dieses Produkts abzuschließen"},
    {RemovalComplete, "Deinstallation erfolgreich."},
    {RemovalDataMissing, "Die Deinstallationsdaten wurden nicht gefunden"},
    {RemovalDocumentOutside, "Dieses Deinstallationsdokument liegt nicht im Systemverzeichnis: {1}"},
    {RemovalDocumentDamaged, "Dieses Deinstallationsdokument ist beschädigt und kann nicht gelesen werden: {1}"},
    {RemovalDocumentForeign, "Diese Datei ist kein Tarvo-Deinstallationsdokument: {1}"},
    {RemovalQuestion, "Möchten Sie {1} und alle zugehörigen Komponenten entfernen?"},
    {SetupDamaged,
     "Dieses Setup-Programm ist beschädigt: {1}.\nEs wurde nichts installiert. Bitte laden Sie es erneut herunter."},
    {SetupCannotUnpack,
     "Dieses Setup-Programm konnte seine Dateien nicht entpacken: {1}.\nEs wurde nichts installiert."},
    {SetupMemberOutside,
     "Dieses Setup-Programm enthält eine Datei, deren Name aus seinem Ordner hinausführt: {1}\nEs wurde nichts "
     "installiert."},
    {SettingsCheckPassed, "{1}"},
    {SettingsCheckFailed, "{1}"},

    {NoUsersSelected,
     "Sie haben keine Benutzer für die Installation ausgewählt.\n\rWenn Sie fortfahren, wird die Palm-Software "
     "auf keinem Gerät installiert.\n\rMöchten Sie fortfahren?"},
    {ShortcutPathInvalid, "Der Verknüpfungspfad darf keine ungültigen Zeichen enthalten (/ : * ? < > | \")."},
    {CardsMissingAndMismatched,
     "Nicht alle für die Installation ausgewählten Benutzer haben installierbare Erweiterungskarten,\nund nicht "
     "alle ausgewählten Erweiterungskarten stehen allen Benutzern mit\nErweiterungskarten zur Verfügung.\n\n"
     "Soll der Vorlane Tarvo Wizard für diese Benutzer direkt auf das Palm-Gerät\noder auf die erste "
     "installierbare Erweiterungskarte installieren?"},
    {CardsMissing,
     "Nicht alle für die Installation ausgewählten Benutzer haben installierbare Erweiterungskarten.\n\n"
     "Soll der Vorlane Tarvo Wizard für diese Benutzer direkt auf das Palm-Gerät\ninstallieren?"},
    {CardsMismatched,
     "Nicht alle für die Installation ausgewählten Benutzer haben eine passende Erweiterungskarte.\n\n"
     "Soll der Vorlane Tarvo Wizard für diese Benutzer direkt auf die erste\ninstallierbare Erweiterungskarte "
     "installieren?"},

    {LogNeedsFileName, "/log braucht einen Dateinamen."},
    {EngineWordsTogether, "/u und forceadmin sind mehrfach oder zusammen angegeben."},
    {UninstallNeedsDocument, "/u braucht ein Deinstallationsdokument."},
    {UnknownArgument, "Unbekanntes Befehlszeilenargument: {1}"},
    {CheckWithOtherRoads, "/check ist zusammen mit /u, forceadmin oder /? angegeben."},
    {LangNeedsTag, "/lang benötigt eine Sprachkennung."},
    {UnknownLanguage, "Unbekannte Sprache für /lang: {1}"},
    {DirNeedsFolder, "/dir braucht einen Ordner."},
    {GroupNeedsFolder, "/group braucht einen Startmenüordner."},
    {DirFolderRefused, "Der mit /dir angegebene Ordner kann nicht verwendet werden: {1}"},
    {GroupFolderRefused, "Der mit /group angegebene Startmenüordner kann nicht verwendet werden: {1}"},

    {WelcomeTitle, "Willkommen beim Vorlane Tarvo Wizard für {1}"},
    {WelcomeDetails, "Dieser Assistent führt Sie durch die Schritte, die zur Installation von {1} nötig sind."},
    {InstallFor, "Installieren &für:"},
    {LicenseAccept, "Ich &akzeptiere die Bedingungen dieser Lizenzvereinbarung"},
    {LicenseDecline, "Ich akzeptiere die Bedingungen dieser Lizenzvereinbarung &nicht"},
    {ProgressLabel, "Installationsfortschritt: "},
    {CreateShortcutsIn, "Verknüpfungen &erstellen in {1}:"},
    {InstallTo, "Installieren nach:"},
    {InstallProductTo, "{1} installieren nach:"},
    {ChangeFolderButton, "&Ändern..."},
    {LookupButton, "..."},
    {CurrentUser, "Aktueller Benutzer: "},
    {FeaturesToInstall, "Zu installierende &Komponenten:"},
    {UseForAllUsers, "Diese Einstellungen für alle übrigen Benutzer &verwenden"},
    {BackButton, "< &Zurück"},
    {NextButton, "&Weiter >"},
    {CancelButton, "Abbrechen"},
    {OkButton, "OK"},
    {FinishButton, "Fertig stellen"},
    {FolderPageTitle, "Ordner auswählen"},
    {FolderPageDetails, "Wählen Sie den Ordner, in den Sie {1} installieren möchten."},
    {ShortcutPageTitle, "Ort der Verknüpfungen auswählen"},
    {ShortcutPageDetails, "Wählen Sie den Ordner im Startmenü, in dem Sie Verknüpfungen für {1} erstellen möchten."},
    {FeaturesPageTitle, "Installationsoptionen für {1}"},
    {FeaturesPageDetails, "Wählen Sie die Komponenten, die Sie installieren möchten"},
    {FinalTitle, "Installation abgeschlossen."},
    {FinalDetails, "{1} ist jetzt installiert."},
    {ProgressTitle, "Installationsfortschritt"},
    {InstallingJavaEngine, "Die Palm-Java-Conduit-Engine wird installiert"},
    {InstallingComEngine, "Die Palm-COM-Conduit-Engine wird installiert"},
    {InstallingProduct, "{1} wird installiert."},
    {StatusRollingBack, "Die Installation wird rückgängig gemacht... "},
    {StatusComplete, "Installation abgeschlossen"},
    {StatusInstallingFile, "{1} wird installiert... "},
    {StatusInstallingFileForUser, "{1} wird für {2} installiert... "},
    {StatusApplyingRegistry, "Registrierungseinstellungen werden übernommen... "},
    {StatusRestartingHotSync, "HotSync wird neu gestartet"},
    {StatusApplyingAdditions, "Eigene Installationsergänzungen werden ausgeführt... "},
    {RemovalProgressTitle, "Fortschritt der Deinstallation"},
    {RemovingProduct, "{1} wird entfernt."},
    {StatusRemovingNotifiers, "HotSync-Benachrichtigungen werden entfernt..."},
    {StatusRemovingConduits, "Conduits werden aus HotSync entfernt..."},
    {StatusUnregisteringLibraries, "Bibliotheken werden abgemeldet..."},
    {StatusRemovingFiles, "Dateien und Registrierungseinträge werden entfernt..."},
    {StatusRemovingFolders, "Ordner werden entfernt..."},
    {StatusRemovalComplete, "Deinstallation abgeschlossen"},
    {MenuInstall, "&Installieren"},
    {MenuInstallToPalm, "Auf &Palm installieren"},
    {MenuDoNotInstall, "&Nicht installieren"},
    {MenuInstallAllFiles, "&Alle Dateien installieren"},
    {MenuInstallAllFilesToPalm, "Alle Dateien auf &Palm installieren"},
    {MenuInstallAllToCard, "Alle auf {1} installieren"},
    {FolderBrowserTitle, "Wählen Sie das Verzeichnis für Ihre Installation"},
    {HotSyncWaitText, "Bitte warten Sie, während Tarvo HotSync neu startet.\n\rDies kann eine Weile dauern..."},
    {UsersPageTitle, "Benutzer für die Installation auswählen"},
    {UsersPageDetails, "Markieren Sie jeden HotSync-Benutzer, für den dieses Programm installiert werden soll."},
    {FolderLabel, "&Ordner:"},
    {ExistingFoldersLabel, "&Vorhandene Ordner:"},
    {CancelledTitle, "Installation abgebrochen."},
    {CancelledDetails, "{1} wurde nicht installiert. Alles bisher Installierte wurde wieder entfernt."},
    {FailedTitle, "Installation fehlgeschlagen."},
    {FailedDetails, "{1} konnte nicht installiert werden."},
    {FailedNothingChanged,
     "Auf diesem Computer wurde nichts geändert: Alles bisher Installierte wurde wieder entfernt."},
    {StopInstallationQuestion, "Möchten Sie die Installation beenden? Alles bisher Installierte wird wieder entfernt."},
    {DriveNotReachable, "Das Laufwerk {1} ist nicht erreichbar."},
    {FolderNotFullPath,
     "Geben Sie einen vollständigen Pfad ein, der mit einem Laufwerk oder einer Netzwerkfreigabe beginnt, zum Beispiel "
     "C:\\Palm\\Tools."},
    {FolderBadCharacters, "Ein Ordnername darf keines dieser Zeichen enthalten: / : * ? \" < > |"},
    {FolderEndsWithDotOrBlank, "Ein Ordnername darf nicht mit einem Punkt oder einem Leerzeichen enden."},
    {FolderDeviceName,
     "Ein Ordnername darf kein Name sein, den Windows für ein Gerät reserviert (CON, PRN, AUX, NUL, COM1 bis COM9, "
     "LPT1 bis LPT9), weder mit noch ohne Erweiterung."},
    {FolderBlockedByFile, "Der Ordner kann nicht erstellt werden, weil die Datei {1} im Weg ist."},
    {DriveTooSmall, "Die Installation braucht {3}, auf {1} sind aber nur {2} frei."},
    {SpaceRequired, "Benötigter Speicherplatz: {1}"},
    {SpaceFreeOnDrive, "Frei auf {1} {2}"},
    {SummaryPageTitle, "Bereit zur Installation"},
    {SummaryPageDetails,
     "Klicken Sie auf Installieren, um {1} zu installieren, oder auf Zurück, um diese Einstellungen zu ändern."},
    {InstallButton, "&Installieren"},
    {SummaryFolder, "Installationsordner:"},
    {SummaryStartMenuFolder, "Startmenüordner:"},
    {SummaryUser, "HotSync-Benutzer {1}:"},
    {SummaryOnHandheld, "Auf den Handheld:"},
    {SummaryOnCard, "Auf die Karte {1}:"},
    {SummaryNothingForUser, "Nichts für den Handheld"},
    {SpokenBrowse, "Durchsuchen"},
    {SpokenInstallHere, "auf diesem Computer installieren"},
    {SpokenInstallOntoHandheld, "auf dem Handheld installieren"},
    {SpokenInstallOntoCard, "auf {1} installieren"},
    {SpokenInstallOntoSomeCard, "auf einer Erweiterungskarte installieren"},
    {SpokenDoNotInstall, "nicht installieren"},
    {SpokenInstall, "installieren"},
    {SpokenEachAsChosen, "installieren, jede Datei wie gewählt"},
    // The Start menu's programs folder as the shortcut page names it, the
    // final page's offer to start the program and its failure.
    {StartMenuProgramsFolder, "Startmenü\\Programme\\"},
    {LaunchProgram, "{1} &starten"},
    {ProgramNotStarted, "{1} ist installiert, aber das Programm \"{2}\" konnte nicht gestartet werden."},
    // The welcome title that names the vendor's wizard.
    {WelcomeTitleNamed, "Willkommen beim {2} für {1}"},
};

}  // namespace

// The result only points at the constant array and its literals, which last for the whole run, so
// nothing is copied and the caller has nothing to free. The count is worked out from the array at
// compile time and follows when entries are added. Some identifiers share one German text, for
// example CaptionTarvoError with CaptionTarvoErrorLower and CaptionWizard with
// CaptionWizardSpaced. They need their own entries all the same, because a text is known by its
// identifier, and a search by wording could not tell them apart.
TTextTable GermanTexts() { return {kTexts, std::size(kTexts)}; }

}  // namespace tarvo
