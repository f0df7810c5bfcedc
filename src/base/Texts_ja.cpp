// Japanese.
#include <iterator>

#include "base/TextTables.h"

namespace tarvo {
namespace {

using enum TTextId;

// Pairs each text identifier with its Japanese wording, which JapaneseTexts hands out together
// with the row count. Placeholders go by number, not position: StatusInstallingFileForUser puts
// {2} before {1} because Japanese names the target first, so a rewording may move a number but
// must not swap its meaning. Access keys follow the words as a Latin letter in parentheses, such
// as (&B) and (&N), since kana and kanji offer no letter to underline. SummaryPageDetails quotes
// the captions of InstallButton and BackButton, so these change together. Adjacent literals join
// with nothing between them; any blank or \n at a break must stand inside the quotes.
constexpr TTextEntry kTexts[] = {
    {CaptionEmpty, ""},
    {CaptionTarvo, "Tarvo"},
    {CaptionTarvoError, "Tarvo エラー"},
    {CaptionTarvoErrorLower, "Tarvo エラー"},
    {CaptionInsufficientRights, "権限が不足しています"},
    {CaptionInstallationAborted, "インストールを中止しました"},
    {CaptionRebootNeeded, "再起動が必要です"},
    {CaptionUnableToInstall, "ソフトウェアをインストールできません"},
    {CaptionNoUsersSelected, "ユーザーが選択されていません"},
    {CaptionShortcutPathInvalid, "ショートカットのパスが無効です"},
    {CaptionWizard, "Vorlane Tarvo Wizard"},
    {CaptionWizardSpaced, "Vorlane Tarvo Wizard"},
    {CaptionTarvoRemoval, "Tarvo アンインストール"},
    {CaptionComplete, "完了"},
    {CaptionError, "エラー"},
    {CaptionTarvoSetup, "Tarvo セットアップ"},
    {CaptionSettingsCheck, "Tarvo 設定チェック"},

    {InsufficientRights, "このインストールを実行するには、\n\rPower Users または Administrators の権限が必要です。"},
    {ForcingAdministrativeInstall,
     "警告: 管理者としてのインストールを強制します。\n\rこのコンピューターの管理者権限がない場合、\n\r"
     "インストールに失敗することがあります。"},
    {SystemDirectoryReadOnly, "読み取り専用"},
    {NoInstallPermission, "現在のユーザーには、このインストールに必要な権限がありません"},
    {EngineNotCreated, "インストールを完了できません: \n\r{1}"},
    {SettingsFileMissing, "インストーラーは設定ファイルを読み込めませんでした。"},
    {SettingsNotLoaded, "インストーラーの設定ファイルを読み込めませんでした。\n\r{1}"},
    {NameTakenByAnotherProgram, "「{1}」という名前で別のプログラムがすでにインストールされています。"},
    {LogNotWritable, "ログ ファイルに書き込めません: {1}"},
    {CommandLineRefused, "{1}\n\n{2}"},
    {SwitchesHelp,
     "{1} [/quiet] [/norestart] [/dir フォルダー] [/group フォルダー] [/log ファイル] [/lang 言語] [/u ドキュメント] "
     "[forceadmin] [/allowdowngrade]\n"
     "{1} /check [フォルダー] [/strict] [/log ファイル]\n\n"
     "/quiet, /S: ウィンドウもメッセージも表示せず、メッセージはログに書き込みます\n"
     "/norestart: 再起動しません。終了コード 3010 は再起動が必要なことを示します\n"
     "/log ファイル: ログをこのファイルに書き込みます (フォルダーが存在する必要があります)\n"
     "/lang 言語: ウィザードとメッセージをこの言語で表示します: en、de、fr、es、it、nl、pt-BR、ja "
     "(既定: Windows の言語)\n"
     "/u ドキュメント: このアンインストール ドキュメントの製品を削除します\n"
     "forceadmin: 管理者権限の確認を省略します\n"
     "/allowdowngrade: 製品の新しいバージョンの上にもインストールします\n"
     "/dir フォルダー: このフォルダーにインストールします (フォルダーのページの初期値になります)\n"
     "/group フォルダー: このスタート メニューのフォルダーにショートカットを作成します\n"
     "/check フォルダー: 製品の settings.xml のすべてのエラーと警告を報告し、何も変更しません "
     "(既定: {1} と同じフォルダー)。終了コードはエラーがなければ 0、あれば 1\n"
     "/strict: /check と共に使うと、警告もエラーとして数えます (終了コード 1)\n"
     "/?, /help: この一覧\n\n"
     "終了コード: 0 完了、3010 再起動が必要、1641 再起動中、1602 キャンセル、1603 失敗、"
     "1618 別のインストールを実行中、1638 新しいバージョンがインストール済み、1639 コマンド ラインが正しくありません"},
    {AnotherRunActive, "別のインストールまたはアンインストールが実行中です。終了してから、もう一度開始してください。"},
    {RunError, "{1}"},
    {PageWorkError, "{1}"},
    {UnattendedCannotGoOn, "無人インストールはページ「{1}」から先に進めません: 既定値では行われない選択が必要です。"},
    {RestartForcedAfterInstall,
     "インストールが完了しました。インストールを完了するには、コンピューターを再起動する必要があります。"
     "[OK] をクリックすると続行します。"},
    {RestartQuestionAfterInstall,
     "インストールが完了しました。インストールを完了するには、コンピューターを再起動する必要があります。"
     "今すぐ再起動しますか?"},
    {NoHotSyncUser,
     "HotSync ユーザーが見つかりません。ハンドヘルドを一度同期してから、このインストールをもう一度実行して"
     "ください。"},
    {HotSyncDirectoryMissing,
     "HotSync のインストール ディレクトリが見つかりません。Palm ソフトウェアのインストールを確認してください。"},
    {PalmLibraryMissing, "{1}。インストール アーカイブが不完全か、破損している可能性があります。"},
    {PalmDesktopMissing,
     "この製品には HotSync Manager を含む Palm Desktop が必要です。先に Palm Desktop "
     "をインストールしてから、このセットアップをもう一度開始してください。"},
    {LaterVersionInstalled,
     "{1} の新しいバージョン {2} がすでにインストールされています。このセットアップはバージョン {3} "
     "をインストールするため、何も変更していません。\n\nそれでも古いバージョンを上書きでインストールするには、/"
     "allowdowngrade を付けてこのセットアップを開始してください。"},
    {UninstallNotSaved, "アンインストール情報を保存できません"},
    {UninstallNotRegistered, "アンインストール情報をレジストリに書き込めません"},
    {RestartQuestionAfterRemoval,
     "アンインストールが完了しました。ファイルを削除するには、コンピューターを再起動する必要があります。"
     "今すぐ再起動しますか?"},
    {RestartHotSyncForRemoval, "この製品の削除を完了するには、HotSync を再起動してください"},
    {RemovalComplete, "アンインストールが完了しました。"},
    {RemovalDataMissing, "アンインストール データが見つかりません"},
    {RemovalDocumentOutside, "このアンインストール ドキュメントはシステム ディレクトリにありません: {1}"},
    {RemovalDocumentDamaged, "このアンインストール ドキュメントは破損しているため読み取れません: {1}"},
    {RemovalDocumentForeign, "このファイルは Tarvo のアンインストール ドキュメントではありません: {1}"},
    {RemovalQuestion, "{1} とそのすべてのコンポーネントを削除しますか?"},
    {SetupDamaged,
     "このセットアップ プログラムは破損しています: "
     "{1}。\n何もインストールされていません。もう一度ダウンロードしてください。"},
    {SetupCannotUnpack,
     "このセットアップ プログラムはファイルを展開できませんでした: {1}。\n何もインストールされていません。"},
    {SetupMemberOutside,
     "このセットアップ プログラムには、名前がフォルダーの外を指すファイルが含まれています: "
     "{1}\n何もインストールされていません。"},
    {SettingsCheckPassed, "{1}"},
    {SettingsCheckFailed, "{1}"},

    {NoUsersSelected,
     "インストール先のユーザーが選択されていません。\n\rこのまま続行すると、Palm ソフトウェアはどのデバイスにも"
     "インストールされません。\n\r続行しますか?"},
    {ShortcutPathInvalid, "ショートカットのパスに無効な文字 (/ : * ? < > | \") は使用できません。"},
    {CardsMissingAndMismatched,
     "選択したユーザーの中に、インストール可能な拡張カードを持たないユーザーがいます。\nまた、選択した拡張カードが"
     "拡張カードを持つすべてのユーザーで\n使用できるとは限りません。\n\n"
     "これらのユーザーについて、Vorlane Tarvo Wizard で Palm デバイスに直接、\nまたは最初のインストール可能な"
     "拡張カードにインストールしますか?"},
    {CardsMissing,
     "選択したユーザーの中に、インストール可能な拡張カードを持たないユーザーがいます。\n\n"
     "これらのユーザーについて、Vorlane Tarvo Wizard で Palm デバイスに\n直接インストールしますか?"},
    {CardsMismatched,
     "選択したユーザーの中に、一致する拡張カードを持たないユーザーがいます。\n\n"
     "これらのユーザーについて、Vorlane Tarvo Wizard で最初のインストール可能な\n拡張カードに直接"
     "インストールしますか?"},

    {LogNeedsFileName, "/log にはファイル名が必要です。"},
    {EngineWordsTogether, "/u と forceadmin が複数回、または同時に指定されています。"},
    {UninstallNeedsDocument, "/u にはアンインストール ドキュメントが必要です。"},
    {UnknownArgument, "不明なコマンド ライン引数です: {1}"},
    {CheckWithOtherRoads, "/check が /u、forceadmin または /? と一緒に指定されています。"},
    {LangNeedsTag, "/lang には言語タグが必要です。"},
    {UnknownLanguage, "/lang の言語が不明です: {1}"},
    {DirNeedsFolder, "/dir にはフォルダーが必要です。"},
    {GroupNeedsFolder, "/group にはスタート メニューのフォルダーが必要です。"},
    {DirFolderRefused, "/dir で指定されたフォルダーは使用できません: {1}"},
    {GroupFolderRefused, "/group で指定されたスタート メニューのフォルダーは使用できません: {1}"},

    {WelcomeTitle, "{1} の Vorlane Tarvo Wizard へようこそ"},
    {WelcomeDetails, "このウィザードでは、{1} のインストールに必要な手順をご案内します。"},
    {InstallFor, "インストール先のユーザー(&U):"},
    {LicenseAccept, "使用許諾契約の条項に同意します(&A)"},
    {LicenseDecline, "使用許諾契約の条項に同意しません(&D)"},
    {ProgressLabel, "インストールの進行状況: "},
    {CreateShortcutsIn, "ショートカットの作成先(&S) {1}:"},
    {InstallTo, "インストール先:"},
    {InstallProductTo, "{1} のインストール先:"},
    {ChangeFolderButton, "変更(&C)..."},
    {LookupButton, "..."},
    {CurrentUser, "現在のユーザー: "},
    {FeaturesToInstall, "インストールする機能(&F):"},
    {UseForAllUsers, "残りのすべてのユーザーにこの設定を使用する(&U)"},
    {BackButton, "< 戻る(&B)"},
    {NextButton, "次へ(&N) >"},
    {CancelButton, "キャンセル"},
    {OkButton, "OK"},
    {FinishButton, "完了"},
    {FolderPageTitle, "フォルダーの選択"},
    {FolderPageDetails, "{1} をインストールするフォルダーを選択してください。"},
    {ShortcutPageTitle, "ショートカットの場所の選択"},
    {ShortcutPageDetails, "{1} のショートカットを作成する [スタート] メニューのフォルダーを選択してください。"},
    {FeaturesPageTitle, "{1} のインストール オプション"},
    {FeaturesPageDetails, "インストールするコンポーネントを選択してください"},
    {FinalTitle, "インストールが完了しました。"},
    {FinalDetails, "{1} がインストールされました。"},
    {ProgressTitle, "インストールの進行状況"},
    {InstallingJavaEngine, "Palm Java コンジット エンジンをインストールしています"},
    {InstallingComEngine, "Palm COM コンジット エンジンをインストールしています"},
    {InstallingProduct, "{1} をインストールしています。"},
    {StatusRollingBack, "インストールを元に戻しています... "},
    {StatusComplete, "インストール完了"},
    {StatusInstallingFile, "{1} をインストールしています... "},
    {StatusInstallingFileForUser, "{2} に {1} をインストールしています... "},
    {StatusApplyingRegistry, "レジストリ設定を適用しています... "},
    {StatusRestartingHotSync, "HotSync を再起動しています"},
    {StatusApplyingAdditions, "カスタム インストールの追加処理を適用しています... "},
    {RemovalProgressTitle, "アンインストールの進行状況"},
    {RemovingProduct, "{1} を削除しています。"},
    {StatusRemovingNotifiers, "HotSync 通知機能を削除しています..."},
    {StatusRemovingConduits, "HotSync からコンジットを削除しています..."},
    {StatusUnregisteringLibraries, "ライブラリの登録を解除しています..."},
    {StatusRemovingFiles, "ファイルとレジストリ エントリを削除しています..."},
    {StatusRemovingFolders, "フォルダーを削除しています..."},
    {StatusRemovalComplete, "アンインストール完了"},
    {MenuInstall, "インストール(&I)"},
    {MenuInstallToPalm, "Palm にインストール(&P)"},
    {MenuDoNotInstall, "インストールしない(&D)"},
    {MenuInstallAllFiles, "すべてのファイルをインストール(&A)"},
    {MenuInstallAllFilesToPalm, "すべてのファイルを Palm にインストール(&P)"},
    {MenuInstallAllToCard, "すべてを {1} にインストール"},
    {FolderBrowserTitle, "インストール先のディレクトリを選択してください"},
    {HotSyncWaitText, "Tarvo が HotSync を再起動しています。しばらくお待ちください。\n\r時間がかかる場合があります..."},
    {UsersPageTitle, "インストールするユーザーの選択"},
    {UsersPageDetails, "このプログラムをインストールする HotSync ユーザーをすべてチェックしてください。"},
    {FolderLabel, "フォルダー(&F):"},
    {ExistingFoldersLabel, "既存のフォルダー(&E):"},
    {CancelledTitle, "インストールは中止されました。"},
    {CancelledDetails, "{1} はインストールされませんでした。それまでにインストールされたものはすべて削除されました。"},
    {FailedTitle, "インストールに失敗しました。"},
    {FailedDetails, "{1} をインストールできませんでした。"},
    {FailedNothingChanged,
     "このコンピューターでは何も変更されていません。それまでにインストールされたものはすべて削除されました。"},
    {StopInstallationQuestion, "インストールを中止しますか? それまでにインストールされたものはすべて削除されます。"},
    {DriveNotReachable, "ドライブ {1} にアクセスできません。"},
    {FolderNotFullPath, "ドライブまたはネットワーク共有から始まる完全なパスを入力してください (例: C:\\Palm\\Tools)。"},
    {FolderBadCharacters, "フォルダー名には次の文字を使用できません: / : * ? \" < > |"},
    {FolderEndsWithDotOrBlank, "フォルダー名の末尾にピリオドや空白は使用できません。"},
    {FolderDeviceName,
     "Windows がデバイス用に予約している名前 (CON、PRN、AUX、NUL、COM1 ～ COM9、LPT1 ～ LPT9) "
     "は、拡張子の有無にかかわらずフォルダー名に使用できません。"},
    {FolderBlockedByFile, "ファイル {1} があるため、フォルダーを作成できません。"},
    {DriveTooSmall, "インストールには {3} 必要ですが、{1} の空きは {2} だけです。"},
    {SpaceRequired, "必要な領域: {1}"},
    {SpaceFreeOnDrive, "{1} の空き領域: {2}"},
    {SummaryPageTitle, "インストールの準備完了"},
    {SummaryPageDetails,
     "[インストール] をクリックすると {1} がインストールされます。設定を変更するには [戻る] をクリックしてください。"},
    {InstallButton, "インストール(&I)"},
    {SummaryFolder, "インストール先フォルダー:"},
    {SummaryStartMenuFolder, "スタート メニューのフォルダー:"},
    {SummaryUser, "HotSync ユーザー {1}:"},
    {SummaryOnHandheld, "ハンドヘルドへ:"},
    {SummaryOnCard, "カード {1} へ:"},
    {SummaryNothingForUser, "ハンドヘルドへのファイルはありません"},
    {SpokenBrowse, "参照"},
    {SpokenInstallHere, "このコンピューターにインストール"},
    {SpokenInstallOntoHandheld, "ハンドヘルドにインストール"},
    {SpokenInstallOntoCard, "{1} にインストール"},
    {SpokenInstallOntoSomeCard, "拡張カードにインストール"},
    {SpokenDoNotInstall, "インストールしない"},
    {SpokenInstall, "インストール"},
    {SpokenEachAsChosen, "インストール (ファイルごとに選択)"},
    // The Start menu's programs folder as the shortcut page names it, the
    // final page's offer to start the program and its failure.
    {StartMenuProgramsFolder, "スタート メニュー\\プログラム\\"},
    {LaunchProgram, "{1} を起動する(&S)"},
    {ProgramNotStarted, "{1} はインストールされましたが、プログラム \"{2}\" を起動できませんでした。"},
    // The welcome title that names the vendor's wizard.
    {WelcomeTitleNamed, "{1} の {2} へようこそ"},
};

}  // namespace

// Gives callers their way to the array, whose name is private to this source file through the
// unnamed namespace; another language can therefore use the same name without a clash at link
// time. The count comes from std::size on the array itself, so a row added or removed above
// changes it at compile time with no second number to keep in step. That works only while kTexts
// is a real array: std::size does not accept a plain pointer. The array has static storage
// duration, so it outlives this call and lasts as long as the program runs.
TTextTable JapaneseTexts() { return {kTexts, std::size(kTexts)}; }

}  // namespace tarvo
