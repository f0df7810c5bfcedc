// Brazilian Portuguese.
#include <iterator>

#include "base/TextTables.h"

namespace tarvo {
namespace {

using enum TTextId;

// Pairs text ids with their Brazilian Portuguese wording, and the function at the end hands the
// whole table out with its length. {1}, {2} and {3} mark where a message's arguments go; the
// number picks the argument, so a sentence may use them in its own order. DriveTooSmall puts {3}
// first: with C:, 20 MB and 50 MB it reads "A instalação precisa de 50 MB, mas só há 20 MB livres
// em C:." A translation must keep the numbers' meaning, not their sequence. In button, label and
// menu texts, & marks the access key, so moving it changes the keyboard shortcut.
constexpr TTextEntry kTexts[] = {
    {CaptionEmpty, ""},
    {CaptionTarvo, "Tarvo"},
    {CaptionTarvoError, "Erro do Tarvo"},
    {CaptionTarvoErrorLower, "Erro do Tarvo"},
    {CaptionInsufficientRights, "Direitos insuficientes"},
    {CaptionInstallationAborted, "Instalação cancelada"},
    {CaptionRebootNeeded, "Reinicialização necessária"},
    {CaptionUnableToInstall, "Não foi possível instalar o software"},
    {CaptionNoUsersSelected, "Nenhum usuário selecionado"},
    {CaptionShortcutPathInvalid, "Caminho dos atalhos inválido"},
    {CaptionWizard, "Vorlane Tarvo Wizard"},
    {CaptionWizardSpaced, "Vorlane Tarvo Wizard"},
    {CaptionTarvoRemoval, "Desinstalação do Tarvo"},
    {CaptionComplete, "Concluído"},
    {CaptionError, "Erro"},
    {CaptionTarvoSetup, "Instalação do Tarvo"},
    {CaptionSettingsCheck, "Verificação das configurações do Tarvo"},

    {InsufficientRights,
     "Você precisa de privilégios de Usuário Avançado ou de Administrador\n\rpara executar esta instalação"},
    {ForcingAdministrativeInstall,
     "Aviso: instalação administrativa forçada.\n\rSe você não tiver privilégios de administrador neste "
     "computador,\n\ra instalação poderá falhar."},
    {SystemDirectoryReadOnly, "somente leitura"},
    {NoInstallPermission, "O usuário atual não tem as permissões adequadas para esta instalação"},
    {EngineNotCreated, "Não foi possível concluir a instalação: \n\r{1}"},
    {SettingsFileMissing, "O instalador não conseguiu carregar um arquivo de configurações."},
    {SettingsNotLoaded, "Não foi possível carregar o arquivo de configurações do instalador.\n\r{1}"},
    {NameTakenByAnotherProgram, "Outro programa já está instalado com o nome \"{1}\"."},
    {LogNotWritable, "Não é possível gravar o arquivo de log: {1}"},
    {CommandLineRefused, "{1}\n\n{2}"},
    {SwitchesHelp,
     "{1} [/quiet] [/norestart] [/dir pasta] [/group pasta] [/log arquivo] [/lang idioma] [/u documento] [forceadmin] "
     "[/allowdowngrade]\n"
     "{1} /check [pasta] [/strict] [/log arquivo]\n\n"
     "/quiet, /S: sem janela e sem mensagens; as mensagens vão para o log\n"
     "/norestart: nunca reiniciar; o código de saída 3010 indica que é preciso reiniciar\n"
     "/log arquivo: gravar o log neste arquivo (a pasta dele precisa existir)\n"
     "/lang idioma: mostrar o assistente e as mensagens neste idioma: en, de, fr, es, it, nl, pt-BR ou ja "
     "(padrão: o idioma do Windows)\n"
     "/u documento: remover o produto deste documento de desinstalação\n"
     "forceadmin: pular a verificação dos direitos de administrador\n"
     "/allowdowngrade: instalar também sobre uma versão mais recente do produto\n"
     "/dir pasta: instalar nesta pasta (a página da pasta começa com ela)\n"
     "/group pasta: criar os atalhos nesta pasta do menu Iniciar\n"
     "/check pasta: relatar cada erro e aviso do settings.xml do produto (padrão: ao lado do {1}) sem "
     "alterar nada; código de saída 0 sem erros, 1 com erros\n"
     "/strict: com /check, os avisos também contam como erros (código de saída 1)\n"
     "/?, /help: esta lista\n\n"
     "Códigos de saída: 0 concluído, 3010 reinicialização necessária, 1641 reiniciando, 1602 cancelado, "
     "1603 falhou, 1618 outra instalação em andamento, 1638 uma versão mais recente está instalada, 1639 linha de "
     "comando inválida"},
    {AnotherRunActive,
     "Outra instalação ou desinstalação está em andamento. Inicie esta novamente quando ela terminar."},
    {RunError, "{1}"},
    {PageWorkError, "{1}"},
    {UnattendedCannotGoOn,
     "A instalação autônoma não pode continuar a partir da página \"{1}\": ela exige uma escolha que os seus "
     "padrões não fazem."},
    {RestartForcedAfterInstall,
     "Instalação concluída com êxito. O computador precisa ser reiniciado para concluir a instalação. Clique em "
     "OK para continuar."},
    {RestartQuestionAfterInstall,
     "Instalação concluída com êxito. O computador precisa ser reiniciado para concluir a instalação. Deseja "
     "reiniciar agora?"},
    {NoHotSyncUser,
     "Nenhum usuário do HotSync foi encontrado. Sincronize o seu handheld uma vez e execute esta instalação "
     "novamente."},
    {HotSyncDirectoryMissing,
     "Não foi possível localizar o diretório de instalação do HotSync. Verifique a instalação do software Palm."},
    {PalmLibraryMissing, "{1}. O arquivo de instalação pode estar incompleto ou corrompido."},
    {PalmDesktopMissing,
     "Este produto precisa do Palm Desktop com o HotSync Manager. Instale primeiro o Palm Desktop e depois inicie este "
     "programa de instalação novamente."},
    {LaterVersionInstalled,
     "Uma versão mais recente de {1} já está instalada: a versão {2}. Este programa de instalação instala a versão {3} "
     "e, por isso, não alterou nada.\n\nPara instalar mesmo assim a versão anterior por cima, inicie este programa de "
     "instalação com /allowdowngrade."},
    {UninstallNotSaved, "Não foi possível salvar as informações de desinstalação"},
    {UninstallNotRegistered, "Não foi possível gravar as informações de desinstalação no registro"},
    {RestartQuestionAfterRemoval,
     "Desinstalação concluída com êxito. O computador precisa ser reiniciado para que os arquivos sejam "
     "removidos. Deseja reiniciar agora?"},
    {RestartHotSyncForRemoval, "Reinicie o HotSync para concluir a remoção deste produto"},
    {RemovalComplete, "Desinstalação concluída com êxito."},
    {RemovalDataMissing, "Não foi possível localizar os dados de desinstalação"},
    {RemovalDocumentOutside, "Este documento de desinstalação não está no diretório do sistema: {1}"},
    {RemovalDocumentDamaged, "Este documento de desinstalação está danificado e não pode ser lido: {1}"},
    {RemovalDocumentForeign, "Este arquivo não é um documento de desinstalação do Tarvo: {1}"},
    {RemovalQuestion, "Deseja remover {1} e todos os seus componentes?"},
    {SetupDamaged, "Este programa de instalação está danificado: {1}.\nNada foi instalado. Baixe-o novamente."},
    {SetupCannotUnpack, "Este programa de instalação não conseguiu extrair seus arquivos: {1}.\nNada foi instalado."},
    {SetupMemberOutside,
     "Este programa de instalação contém um arquivo cujo nome sai de sua pasta: {1}\nNada foi instalado."},
    {SettingsCheckPassed, "{1}"},
    {SettingsCheckFailed, "{1}"},

    {NoUsersSelected,
     "Você não selecionou nenhum usuário para a instalação.\n\rSe continuar, o software Palm não será "
     "instalado em nenhum dispositivo.\n\rDeseja continuar?"},
    {ShortcutPathInvalid, "O caminho dos atalhos não pode conter caracteres inválidos (/ : * ? < > | \")."},
    {CardsMissingAndMismatched,
     "Nem todos os usuários selecionados têm cartões de expansão instaláveis\ne nem todos os cartões de "
     "expansão selecionados estão disponíveis para todos os usuários\ncom cartões de expansão.\n\n"
     "Deseja que o Vorlane Tarvo Wizard instale diretamente no dispositivo\nPalm, ou no primeiro cartão de "
     "expansão instalável, para esses usuários?"},
    {CardsMissing,
     "Nem todos os usuários selecionados têm cartões de expansão instaláveis.\n\n"
     "Deseja que o Vorlane Tarvo Wizard instale diretamente no dispositivo\nPalm para esses usuários?"},
    {CardsMismatched,
     "Nem todos os usuários selecionados têm um cartão de expansão correspondente.\n\n"
     "Deseja que o Vorlane Tarvo Wizard instale diretamente no primeiro\ncartão de expansão instalável para "
     "esses usuários?"},

    {LogNeedsFileName, "/log precisa de um nome de arquivo."},
    {EngineWordsTogether, "/u e forceadmin foram informados mais de uma vez ou juntos."},
    {UninstallNeedsDocument, "/u precisa de um documento de desinstalação."},
    {UnknownArgument, "Argumento de linha de comando desconhecido: {1}"},
    {CheckWithOtherRoads, "/check foi informado junto com /u, forceadmin ou /?."},
    {LangNeedsTag, "/lang precisa de um código de idioma."},
    {UnknownLanguage, "Idioma desconhecido para /lang: {1}"},
    {DirNeedsFolder, "/dir precisa de uma pasta."},
    {GroupNeedsFolder, "/group precisa de uma pasta do menu Iniciar."},
    {DirFolderRefused, "A pasta indicada com /dir não pode ser usada: {1}"},
    {GroupFolderRefused, "A pasta do menu Iniciar indicada com /group não pode ser usada: {1}"},

    {WelcomeTitle, "Bem-vindo ao Vorlane Tarvo Wizard para {1}"},
    {WelcomeDetails, "Este assistente vai guiá-lo pelas etapas necessárias para instalar {1}."},
    {InstallFor, "&Instalar para:"},
    {LicenseAccept, "A&ceito os termos deste contrato de licença"},
    {LicenseDecline, "&Não aceito os termos deste contrato de licença"},
    {ProgressLabel, "Andamento da instalação: "},
    {CreateShortcutsIn, "&Criar atalhos em {1}:"},
    {InstallTo, "Instalar em:"},
    {InstallProductTo, "Instalar {1} em:"},
    {ChangeFolderButton, "A&lterar..."},
    {LookupButton, "..."},
    {CurrentUser, "Usuário atual: "},
    {FeaturesToInstall, "&Componentes a instalar:"},
    {UseForAllUsers, "&Usar estas configurações para todos os usuários restantes"},
    {BackButton, "< &Voltar"},
    {NextButton, "&Avançar >"},
    {CancelButton, "Cancelar"},
    {OkButton, "OK"},
    {FinishButton, "Concluir"},
    {FolderPageTitle, "Selecione uma pasta"},
    {FolderPageDetails, "Selecione a pasta em que deseja instalar {1}."},
    {ShortcutPageTitle, "Selecione o local dos atalhos"},
    {ShortcutPageDetails, "Selecione a pasta do menu Iniciar em que deseja criar os atalhos de {1}."},
    {FeaturesPageTitle, "Opções de instalação de {1}"},
    {FeaturesPageDetails, "Selecione os componentes que deseja instalar"},
    {FinalTitle, "Instalação concluída."},
    {FinalDetails, "{1} está instalado."},
    {ProgressTitle, "Andamento da instalação"},
    {InstallingJavaEngine, "Instalando o mecanismo de conduítes Java da Palm"},
    {InstallingComEngine, "Instalando o mecanismo de conduítes COM da Palm"},
    {InstallingProduct, "Instalando {1}."},
    {StatusRollingBack, "Desfazendo a instalação... "},
    {StatusComplete, "Instalação concluída"},
    {StatusInstallingFile, "Instalando {1}... "},
    {StatusInstallingFileForUser, "Instalando {1} para {2}... "},
    {StatusApplyingRegistry, "Aplicando as configurações do registro... "},
    {StatusRestartingHotSync, "Reiniciando o HotSync"},
    {StatusApplyingAdditions, "Aplicando os complementos personalizados da instalação... "},
    {RemovalProgressTitle, "Andamento da desinstalação"},
    {RemovingProduct, "Removendo {1}."},
    {StatusRemovingNotifiers, "Removendo os notificadores do HotSync..."},
    {StatusRemovingConduits, "Removendo os conduítes do HotSync..."},
    {StatusUnregisteringLibraries, "Cancelando o registro das bibliotecas..."},
    {StatusRemovingFiles, "Removendo os arquivos e as entradas do registro..."},
    {StatusRemovingFolders, "Removendo as pastas..."},
    {StatusRemovalComplete, "Desinstalação concluída"},
    {MenuInstall, "&Instalar"},
    {MenuInstallToPalm, "Instalar no &Palm"},
    {MenuDoNotInstall, "&Não instalar"},
    {MenuInstallAllFiles, "Instalar &todos os arquivos"},
    {MenuInstallAllFilesToPalm, "Instalar todos os arquivos no &Palm"},
    {MenuInstallAllToCard, "Instalar tudo em {1}"},
    {FolderBrowserTitle, "Selecione o diretório da sua instalação"},
    {HotSyncWaitText, "Aguarde enquanto o Tarvo reinicia o HotSync.\n\rIsso pode levar algum tempo..."},
    {UsersPageTitle, "Selecionar usuários para a instalação"},
    {UsersPageDetails, "Marque cada usuário do HotSync que deve ter este programa instalado."},
    {FolderLabel, "&Pasta:"},
    {ExistingFoldersLabel, "Pastas &existentes:"},
    {CancelledTitle, "Instalação cancelada."},
    {CancelledDetails, "{1} não foi instalado. Tudo o que já havia sido instalado foi removido."},
    {FailedTitle, "Falha na instalação."},
    {FailedDetails, "Não foi possível instalar {1}."},
    {FailedNothingChanged, "Nada foi alterado neste computador: tudo o que já havia sido instalado foi removido."},
    {StopInstallationQuestion, "Deseja interromper a instalação? Tudo o que já foi instalado será removido."},
    {DriveNotReachable, "A unidade {1} não está acessível."},
    {FolderNotFullPath,
     "Digite um caminho completo que comece com uma unidade ou um compartilhamento de rede, por exemplo "
     "C:\\Palm\\Tools."},
    {FolderBadCharacters, "Um nome de pasta não pode conter nenhum destes caracteres: / : * ? \" < > |"},
    {FolderEndsWithDotOrBlank, "Um nome de pasta não pode terminar com ponto ou espaço."},
    {FolderDeviceName,
     "Um nome de pasta não pode ser um nome que o Windows reserva para um dispositivo (CON, PRN, AUX, NUL, COM1 a "
     "COM9, LPT1 a LPT9), com ou sem extensão."},
    {FolderBlockedByFile, "A pasta não pode ser criada porque o arquivo {1} está no caminho."},
    {DriveTooSmall, "A instalação precisa de {3}, mas só há {2} livres em {1}."},
    {SpaceRequired, "Espaço necessário: {1}"},
    {SpaceFreeOnDrive, "Espaço livre em {1} {2}"},
    {SummaryPageTitle, "Pronto para instalar"},
    {SummaryPageDetails, "Clique em Instalar para instalar {1}, ou em Voltar para alterar estas configurações."},
    {InstallButton, "&Instalar"},
    {SummaryFolder, "Pasta de instalação:"},
    {SummaryStartMenuFolder, "Pasta do menu Iniciar:"},
    {SummaryUser, "Usuário do HotSync {1}:"},
    {SummaryOnHandheld, "No dispositivo:"},
    {SummaryOnCard, "No cartão {1}:"},
    {SummaryNothingForUser, "Nada para o dispositivo"},
    {SpokenBrowse, "Procurar"},
    {SpokenInstallHere, "instalar neste computador"},
    {SpokenInstallOntoHandheld, "instalar no dispositivo portátil"},
    {SpokenInstallOntoCard, "instalar em {1}"},
    {SpokenInstallOntoSomeCard, "instalar em um cartão de expansão"},
    {SpokenDoNotInstall, "não instalar"},
    {SpokenInstall, "instalar"},
    {SpokenEachAsChosen, "instalar, cada arquivo conforme escolhido"},
    // The Start menu's programs folder as the shortcut page names it, the
    // final page's offer to start the program and its failure.
    {StartMenuProgramsFolder, "Menu Iniciar\\Programas\\"},
    {LaunchProgram, "&Iniciar {1}"},
    {ProgramNotStarted, "{1} está instalado, mas não foi possível iniciar o programa \"{2}\"."},
    // The welcome title that names the vendor's wizard.
    {WelcomeTitleNamed, "Bem-vindo ao {2} para {1}"},
};

}  // namespace

// The array's name is local to this file, so other code reaches the rows through this function.
// The array has static storage, so its address stays valid after the return and for the rest of
// the run. std::size takes the count from the array's type at compile time: a row added or dropped
// above changes the length handed out with it, and no number has to be kept in step by hand. It
// would not compile if kTexts were turned into a plain pointer, which carries no length.
TTextTable BrazilianPortugueseTexts() { return {kTexts, std::size(kTexts)}; }

}  // namespace tarvo
