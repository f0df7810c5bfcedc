// Spanish.
#include <iterator>

#include "base/TextTables.h"

namespace tarvo {
namespace {

using enum TTextId;

constexpr TTextEntry kTexts[] = {
    {CaptionEmpty, ""},
    {CaptionTarvo, "Tarvo"},
    {CaptionTarvoError, "Error de Tarvo"},
    {CaptionTarvoErrorLower, "Error de Tarvo"},
    {CaptionInsufficientRights, "Derechos insuficientes"},
    {CaptionInstallationAborted, "Instalación cancelada"},
    {CaptionRebootNeeded, "Es necesario reiniciar"},
    {CaptionUnableToInstall, "No se puede instalar el software"},
    {CaptionNoUsersSelected, "Ningún usuario seleccionado"},
    {CaptionShortcutPathInvalid, "Ruta de accesos directos no válida"},
    {CaptionWizard, "Vorlane Tarvo Wizard"},
    {CaptionWizardSpaced, "Vorlane Tarvo Wizard"},
    {CaptionTarvoRemoval, "Desinstalación de Tarvo"},
    {CaptionComplete, "Terminado"},
    {CaptionError, "Error"},
    {CaptionTarvoSetup, "Instalación de Tarvo"},
    {CaptionSettingsCheck, "Comprobación de la configuración de Tarvo"},

    {InsufficientRights,
     "Necesita privilegios de usuario avanzado o de administrador\n\rpara ejecutar esta instalación"},
    {ForcingAdministrativeInstall,
     "Advertencia: se fuerza la instalación administrativa.\n\rSi no tiene privilegios de administrador en este "
     "equipo,\n\rla instalación puede fallar."},
    {SystemDirectoryReadOnly, "solo lectura"},
    {NoInstallPermission, "El usuario actual no tiene los permisos necesarios para esta instalación"},
    {EngineNotCreated, "No se puede completar la instalación: \n\r{1}"},
    {SettingsFileMissing, "El instalador no pudo cargar un archivo de configuración."},
    {SettingsNotLoaded, "No se pudo cargar el archivo de configuración del instalador.\n\r{1}"},
    {NameTakenByAnotherProgram, "Ya hay otro programa instalado con el nombre \"{1}\"."},
    {LogNotWritable, "No se puede escribir el archivo de registro: {1}"},
    {CommandLineRefused, "{1}\n\n{2}"},
    {SwitchesHelp,
     "{1} [/quiet] [/norestart] [/dir carpeta] [/group carpeta] [/log archivo] [/lang idioma] [/u documento] "
     "[forceadmin] [/allowdowngrade]\n"
     "{1} /check [carpeta] [/strict] [/log archivo]\n\n"
     "/quiet, /S: sin ventana ni mensajes; los mensajes van al registro\n"
     "/norestart: no reiniciar nunca; el código de salida 3010 indica que hace falta reiniciar\n"
     "/log archivo: escribir el registro en este archivo (su carpeta debe existir)\n"
     "/lang idioma: mostrar el asistente y los mensajes en este idioma: en, de, fr, es, it, nl, pt-BR o ja "
     "(predeterminado: el idioma de Windows)\n"
     "/u documento: quitar el producto de este documento de desinstalación\n"
     "forceadmin: omitir la comprobación de derechos de administrador\n"
     "/allowdowngrade: instalar también sobre una versión más reciente del producto\n"
     "/dir carpeta: instalar en esta carpeta (la página de carpeta empieza con ella)\n"
     "/group carpeta: crear los accesos directos en esta carpeta del menú Inicio\n"
     "/check carpeta: informar de cada error y advertencia del settings.xml del producto (predeterminado: junto "
     "a {1}) sin cambiar nada; código de salida 0 sin errores, 1 con errores\n"
     "/strict: con /check, las advertencias también cuentan como errores (código de salida 1)\n"
     "/?, /help: esta lista\n\n"
     "Códigos de salida: 0 terminado, 3010 hace falta reiniciar, 1641 reiniciando, 1602 cancelado, 1603 error, "
     "1618 hay otra instalación en curso, 1638 hay instalada una versión más reciente, 1639 línea de comandos "
     "incorrecta"},
    {AnotherRunActive, "Hay otra instalación o desinstalación en curso. Vuelva a iniciar esta cuando haya terminado."},
    {RunError, "{1}"},
    {PageWorkError, "{1}"},
    {UnattendedCannotGoOn,
     "La instalación desatendida no puede continuar desde la página \"{1}\": requiere una elección que sus "
     "valores predeterminados no hacen."},
    {RestartForcedAfterInstall,
     "Instalación correcta. Es necesario reiniciar el equipo para completar la instalación. Pulse Aceptar para "
     "continuar."},
    {RestartQuestionAfterInstall,
     "Instalación correcta. Es necesario reiniciar el equipo para completar la instalación. ¿Desea reiniciar "
     "ahora?"},
    {NoHotSyncUser,
     "No se encontró ningún usuario de HotSync. Sincronice su dispositivo de mano una vez y vuelva a ejecutar "
     "esta instalación."},
    {HotSyncDirectoryMissing,
     "No se encuentra el directorio de instalación de HotSync. Compruebe la instalación de su software Palm."},
    {PalmLibraryMissing, "{1}. Es posible que el archivo de instalación esté incompleto o dañado."},
    {PalmDesktopMissing,
     "Este producto necesita Palm Desktop con HotSync Manager. Instale primero Palm Desktop y después vuelva a iniciar "
     "este programa de instalación."},
    {LaterVersionInstalled,
     "Ya hay instalada una versión más reciente de {1}: la versión {2}. Este programa de instalación instala la "
     "versión {3}, por lo que no ha cambiado nada.\n\nPara instalar de todos modos la versión anterior encima, inicie "
     "este programa de instalación con /allowdowngrade."},
    {UninstallNotSaved, "No se puede guardar la información de desinstalación"},
    {UninstallNotRegistered, "No se puede escribir la información de desinstalación en el registro"},
    {RestartQuestionAfterRemoval,
     "Desinstalación correcta. Es necesario reiniciar el equipo para quitar los archivos. ¿Desea reiniciar "
     "ahora?"},
    {RestartHotSyncForRemoval, "Reinicie HotSync para completar la eliminación de este producto"},
    {RemovalComplete, "Desinstalación correcta."},
    {RemovalDataMissing, "No se encuentran los datos de desinstalación"},
    {RemovalDocumentOutside, "Este documento de desinstalación no está en el directorio del sistema: {1}"},
    {RemovalDocumentDamaged, "Este documento de desinstalación está dañado y no se puede leer: {1}"},
    {RemovalDocumentForeign, "Este archivo no es un documento de desinstalación de Tarvo: {1}"},
    {RemovalQuestion, "¿Desea quitar {1} y todos sus componentes?"},
    {SetupDamaged, "Este programa de instalación está dañado: {1}.\nNo se ha instalado nada. Descárguelo de nuevo."},
    {SetupCannotUnpack, "Este programa de instalación no pudo extraer sus archivos: {1}.\nNo se ha instalado nada."},
    {SetupMemberOutside,
     "Este programa de instalación contiene un archivo cuyo nombre sale de su carpeta: {1}\nNo se ha instalado nada."},
    {SettingsCheckPassed, "{1}"},
    {SettingsCheckFailed, "{1}"},

    {NoUsersSelected,
     "No ha seleccionado ningún usuario para la instalación.\n\rSi continúa, el software Palm no se instalará "
     "en ningún dispositivo.\n\r¿Desea continuar?"},
    {ShortcutPathInvalid, "La ruta de accesos directos no puede contener caracteres no válidos (/ : * ? < > | \")."},
    {CardsMissingAndMismatched,
     "No todos los usuarios seleccionados tienen tarjetas de expansión instalables\ny no todas las tarjetas de "
     "expansión seleccionadas están disponibles para todos los usuarios\ncon tarjetas de expansión.\n\n"
     "¿Desea que Vorlane Tarvo Wizard instale directamente en el dispositivo\nPalm, o en la primera tarjeta de "
     "expansión instalable, para esos usuarios?"},
    {CardsMissing,
     "No todos los usuarios seleccionados tienen tarjetas de expansión instalables.\n\n"
     "¿Desea que Vorlane Tarvo Wizard instale directamente en el dispositivo\nPalm para esos usuarios?"},
    {CardsMismatched,
     "No todos los usuarios seleccionados tienen una tarjeta de expansión coincidente.\n\n"
     "¿Desea que Vorlane Tarvo Wizard instale directamente en la primera\ntarjeta de expansión instalable para "
     "esos usuarios?"},

    {LogNeedsFileName, "/log necesita un nombre de archivo."},
    {EngineWordsTogether, "/u y forceadmin se han indicado más de una vez o juntos."},
    {UninstallNeedsDocument, "/u necesita un documento de desinstalación."},
    {UnknownArgument, "Argumento de línea de comandos desconocido: {1}"},
    {CheckWithOtherRoads, "/check se indica junto con /u, forceadmin o /?."},
    {LangNeedsTag, "/lang necesita un código de idioma."},
    {UnknownLanguage, "Idioma desconocido para /lang: {1}"},
    {DirNeedsFolder, "/dir necesita una carpeta."},
    {GroupNeedsFolder, "/group necesita una carpeta del menú Inicio."},
    {DirFolderRefused, "La carpeta indicada con /dir no se puede usar: {1}"},
    {GroupFolderRefused, "La carpeta del menú Inicio indicada con /group no se puede usar: {1}"},

    {WelcomeTitle, "Bienvenido a Vorlane Tarvo Wizard para {1}"},
    {WelcomeDetails, "Este asistente le guiará por los pasos necesarios para instalar {1}."},
    {InstallFor, "&Instalar para:"},
    {LicenseAccept, "A&cepto los términos de este contrato de licencia"},
    {LicenseDecline, "&No acepto los términos de este contrato de licencia"},
    {ProgressLabel, "Progreso de la instalación: "},
    {CreateShortcutsIn, "C&rear accesos directos en {1}:"},
    {InstallTo, "Instalar en:"},
    {InstallProductTo, "Instalar {1} en:"},
    {ChangeFolderButton, "&Cambiar..."},
    {LookupButton, "..."},
    {CurrentUser, "Usuario actual: "},
    {FeaturesToInstall, "&Componentes que se instalarán:"},
    {UseForAllUsers, "&Usar esta configuración para todos los demás usuarios"},
    {BackButton, "< &Atrás"},
    {NextButton, "&Siguiente >"},
    {CancelButton, "Cancelar"},
    {OkButton, "Aceptar"},
    {FinishButton, "Finalizar"},
    {FolderPageTitle, "Seleccione una carpeta"},
    {FolderPageDetails, "Seleccione la carpeta en la que desea instalar {1}."},
    {ShortcutPageTitle, "Seleccione la ubicación de los accesos directos"},
    {ShortcutPageDetails, "Seleccione la carpeta del menú Inicio en la que desea crear los accesos directos de {1}."},
    {FeaturesPageTitle, "Opciones de instalación de {1}"},
    {FeaturesPageDetails, "Seleccione los componentes que desea instalar"},
    {FinalTitle, "Instalación completada."},
    {FinalDetails, "{1} ya está instalado."},
    {ProgressTitle, "Progreso de la instalación"},
    {InstallingJavaEngine, "Instalando el motor de conductos Java de Palm"},
    {InstallingComEngine, "Instalando el motor de conductos COM de Palm"},
    {InstallingProduct, "Instalando {1}."},
    {StatusRollingBack, "Deshaciendo la instalación... "},
    {StatusComplete, "Instalación completada"},
    {StatusInstallingFile, "Instalando {1}... "},
    {StatusInstallingFileForUser, "Instalando {1} para {2}... "},
    {StatusApplyingRegistry, "Aplicando la configuración del registro... "},
    {StatusRestartingHotSync, "Reiniciando HotSync"},
    {StatusApplyingAdditions, "Aplicando los complementos de instalación personalizados... "},
    {RemovalProgressTitle, "Progreso de la desinstalación"},
    {RemovingProduct, "Quitando {1}."},
    {StatusRemovingNotifiers, "Quitando los notificadores de HotSync..."},
    {StatusRemovingConduits, "Quitando los conductos de HotSync..."},
    {StatusUnregisteringLibraries, "Anulando el registro de las bibliotecas..."},
    {StatusRemovingFiles, "Quitando los archivos y las entradas del registro..."},
    {StatusRemovingFolders, "Quitando las carpetas..."},
    {StatusRemovalComplete, "Desinstalación completada"},
    {MenuInstall, "&Instalar"},
    {MenuInstallToPalm, "Instalar en el &Palm"},
    {MenuDoNotInstall, "&No instalar"},
    {MenuInstallAllFiles, "Instalar &todos los archivos"},
    {MenuInstallAllFilesToPalm, "Instalar todos los archivos en el &Palm"},
    {MenuInstallAllToCard, "Instalar todo en {1}"},
    {FolderBrowserTitle, "Seleccione el directorio de su instalación"},
    {HotSyncWaitText, "Espere mientras Tarvo reinicia HotSync.\n\rEsto puede tardar un poco..."},
    {UsersPageTitle, "Seleccionar usuarios para la instalación"},
    {UsersPageDetails, "Marque cada usuario de HotSync que deba tener este programa instalado."},
    {FolderLabel, "Car&peta:"},
    {ExistingFoldersLabel, "Carpetas &existentes:"},
    {CancelledTitle, "Instalación cancelada."},
    {CancelledDetails, "{1} no se ha instalado. Todo lo instalado hasta ahora se ha quitado."},
    {FailedTitle, "La instalación ha fallado."},
    {FailedDetails, "{1} no se ha podido instalar."},
    {FailedNothingChanged, "No se ha cambiado nada en este equipo: todo lo instalado hasta ahora se ha quitado."},
    {StopInstallationQuestion, "¿Desea detener la instalación? Todo lo instalado hasta ahora se quitará."},
    {DriveNotReachable, "No se puede acceder a la unidad {1}."},
    {FolderNotFullPath,
     "Escriba una ruta completa que empiece por una unidad o un recurso compartido de red, por ejemplo "
     "C:\\Palm\\Tools."},
    {FolderBadCharacters, "Un nombre de carpeta no puede contener ninguno de estos caracteres: / : * ? \" < > |"},
    {FolderEndsWithDotOrBlank, "Un nombre de carpeta no puede terminar en punto ni en espacio."},
    {FolderDeviceName,
     "Un nombre de carpeta no puede ser un nombre que Windows reserva para un dispositivo (CON, PRN, AUX, NUL, COM1 a "
     "COM9, LPT1 a LPT9), con o sin extensión."},
    {FolderBlockedByFile, "No se puede crear la carpeta porque el archivo {1} está en su camino."},
    {DriveTooSmall, "La instalación necesita {3}, pero solo hay {2} libres en {1}."},
    {SpaceRequired, "Espacio necesario: {1}"},
    {SpaceFreeOnDrive, "Espacio libre en {1} {2}"},
    {SummaryPageTitle, "Listo para instalar"},
    {SummaryPageDetails, "Haga clic en Instalar para instalar {1}, o en Atrás para cambiar esta configuración."},
    {InstallButton, "&Instalar"},
    {SummaryFolder, "Carpeta de instalación:"},
    {SummaryStartMenuFolder, "Carpeta del menú Inicio:"},
    {SummaryUser, "Usuario de HotSync {1}:"},
    {SummaryOnHandheld, "En el dispositivo:"},
    {SummaryOnCard, "En la tarjeta {1}:"},
    {SummaryNothingForUser, "Nada para el dispositivo"},
    {SpokenBrowse, "Examinar"},
    {SpokenInstallHere, "instalar en este equipo"},
    {SpokenInstallOntoHandheld, "instalar en el dispositivo de mano"},
    {SpokenInstallOntoCard, "instalar en {1}"},
    {SpokenInstallOntoSomeCard, "instalar en una tarjeta de expansión"},
    {SpokenDoNotInstall, "no instalar"},
    {SpokenInstall, "instalar"},
    {SpokenEachAsChosen, "instalar, cada archivo según lo elegido"},
    // The Start menu's programs folder as the shortcut page names it, the
    // final page's offer to start the program and its failure.
    {StartMenuProgramsFolder, "Menú Inicio\\Programas\\"},
    {LaunchProgram, "&Iniciar {1}"},
    {ProgramNotStarted, "{1} está instalado, pero no se pudo iniciar el programa \"{2}\"."},
    // The welcome title that names the vendor's wizard.
    {WelcomeTitleNamed, "Bienvenido a {2} para {1}"},
};

}  // namespace

// Pairs the address of the first row with the number of rows, because a bare pointer would lose
// the length. std::size takes the count from the array type, so an added or removed row is counted
// with no edit here; it counts rows, not bytes, so three rows would give 3. kTexts has static
// storage, which keeps the address valid after the return and for the rest of the run. The array
// has internal linkage through the unnamed namespace, so this function is its way out to other
// source files, and the same array name can be used for another language without a clash.
TTextTable SpanishTexts() { return {kTexts, std::size(kTexts)}; }

}  // namespace tarvo
