#include "base/TextCatalogue.h"

#include <algorithm>
#include <iterator>

#include "base/TextUtils.h"

namespace tarvo {
namespace {

using enum TTextId;

constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;
constexpr unsigned kNoticeBox = MB_OK | MB_ICONINFORMATION;
constexpr unsigned kQuestionBox = MB_YESNO | MB_ICONQUESTION;

// How one text is shown as a box. The caption is itself a text identifier, so it is translated
// like the message. The flags are kept beside the kind because they don't follow from it:
// RemovalComplete is a notice with a bare MB_OK, while SwitchesHelp is a notice with an icon.
struct TBoxEntry {
    TTextId id;
    TTextKind kind;
    TTextId caption;
    unsigned flags;
};

// Every text not listed here is a label.
constexpr TBoxEntry kBoxes[] = {
    {InsufficientRights, TTextKind::Error, CaptionInsufficientRights, kErrorBox},
    {ForcingAdministrativeInstall, TTextKind::Notice, CaptionTarvo, kNoticeBox},
    {SystemDirectoryReadOnly, TTextKind::Error, CaptionEmpty, kErrorBox},
    {NoInstallPermission, TTextKind::Error, CaptionTarvoErrorLower, kErrorBox},
    {EngineNotCreated, TTextKind::Error, CaptionTarvoErrorLower, kErrorBox},
    {SettingsFileMissing, TTextKind::Error, CaptionInstallationAborted, kErrorBox},
    {SettingsNotLoaded, TTextKind::Error, CaptionInstallationAborted, kErrorBox},
    {NameTakenByAnotherProgram, TTextKind::Error, CaptionInstallationAborted, kErrorBox},
    {LogNotWritable, TTextKind::Error, CaptionTarvo, kErrorBox},
    {CommandLineRefused, TTextKind::Error, CaptionTarvo, kErrorBox},
    {SwitchesHelp, TTextKind::Notice, CaptionTarvo, kNoticeBox},
    {AnotherRunActive, TTextKind::Error, CaptionTarvo, kErrorBox},
    {RunError, TTextKind::Error, CaptionTarvo, kErrorBox},
    {PageWorkError, TTextKind::PageError, CaptionTarvo, kErrorBox},
    {UnattendedCannotGoOn, TTextKind::Error, CaptionTarvo, kErrorBox},
    {RestartForcedAfterInstall, TTextKind::Notice, CaptionRebootNeeded, MB_OK},
    {RestartQuestionAfterInstall, TTextKind::RestartQuestion, CaptionRebootNeeded, kQuestionBox},
    {NoHotSyncUser, TTextKind::Error, CaptionInstallationAborted, kErrorBox},
    {HotSyncDirectoryMissing, TTextKind::Error, CaptionUnableToInstall, kErrorBox},
    {PalmLibraryMissing, TTextKind::Error, CaptionTarvoError, kErrorBox},
    {PalmDesktopMissing, TTextKind::Error, CaptionUnableToInstall, kErrorBox},
    {LaterVersionInstalled, TTextKind::Error, CaptionInstallationAborted, kErrorBox},
    {UninstallNotSaved, TTextKind::Error, CaptionTarvoError, kErrorBox},
    {UninstallNotRegistered, TTextKind::Error, CaptionTarvoError, kErrorBox},
    {RestartQuestionAfterRemoval, TTextKind::RestartQuestion, CaptionRebootNeeded, kQuestionBox},
    {RestartHotSyncForRemoval, TTextKind::Notice, CaptionTarvoRemoval, kNoticeBox},
    {RemovalComplete, TTextKind::Notice, CaptionComplete, MB_OK},
    {RemovalDataMissing, TTextKind::Error, CaptionError, kErrorBox},
    {RemovalDocumentOutside, TTextKind::Error, CaptionTarvo, kErrorBox},
    {RemovalDocumentDamaged, TTextKind::Error, CaptionTarvo, kErrorBox},
    {RemovalDocumentForeign, TTextKind::Error, CaptionTarvo, kErrorBox},
    {RemovalQuestion, TTextKind::Question, CaptionTarvoRemoval, kQuestionBox},
    {SetupDamaged, TTextKind::Error, CaptionTarvoSetup, kErrorBox},
    {SetupCannotUnpack, TTextKind::Error, CaptionTarvoSetup, kErrorBox},
    {SetupMemberOutside, TTextKind::Error, CaptionTarvoSetup, kErrorBox},
    {SettingsCheckPassed, TTextKind::Notice, CaptionSettingsCheck, kNoticeBox},
    {SettingsCheckFailed, TTextKind::Error, CaptionSettingsCheck, kErrorBox},
    {NoUsersSelected, TTextKind::Question, CaptionNoUsersSelected, kQuestionBox},
    {ShortcutPathInvalid, TTextKind::PageError, CaptionShortcutPathInvalid, kErrorBox},
    {CardsMissingAndMismatched, TTextKind::Question, CaptionWizard, kQuestionBox},
    {CardsMissing, TTextKind::Question, CaptionWizardSpaced, kQuestionBox},
    {CardsMismatched, TTextKind::Question, CaptionWizard, kQuestionBox},
    {StopInstallationQuestion, TTextKind::Question, CaptionWizard, kQuestionBox},
    // The product stays installed: told, not a failure of the run.
    {ProgramNotStarted, TTextKind::Notice, CaptionTarvo, MB_OK | MB_ICONWARNING},
};

// The first match wins, so a second entry for the same identifier would have no effect. Null means
// the text is a label; any other pointer leads into the constant table and stays valid for the
// whole run.
const TBoxEntry* BoxOf(TTextId id) {
    const auto found =
        std::find_if(std::begin(kBoxes), std::end(kBoxes), [&](const TBoxEntry& box) { return box.id == id; });
    return found == std::end(kBoxes) ? nullptr : found;
}

// Null means the table has no entry, which is different from an entry whose text is empty.
const char* FindUtf8(TTextTable table, TTextId id) {
    for (size_t i = 0; i < table.count; ++i) {
        if (table.entries[i].id == id) return table.entries[i].utf8;
    }
    return nullptr;
}

// The number of a placeholder "{n}" (1 to 9) at position; 0 when there is none.
size_t PlaceholderAt(std::wstring_view pattern, size_t position) {
    // A placeholder is exactly three characters long, so the pattern must reach two places beyond
    // position. "{12}" is none, since its third character is not the closing brace.
    if (position + 2 >= pattern.size() || pattern[position] != L'{' || pattern[position + 2] != L'}') return 0;
    const wchar_t digit = pattern[position + 1];
    return digit >= L'1' && digit <= L'9' ? static_cast<size_t>(digit - L'0') : 0;
}

}  // namespace

TTextTable TextsOf(TLanguage language) {
    switch (language) {
        case TLanguage::German:
            return GermanTexts();
        case TLanguage::French:
            return FrenchTexts();
        case TLanguage::Spanish:
            return SpanishTexts();
        case TLanguage::Italian:
            return ItalianTexts();
        case TLanguage::Dutch:
            return DutchTexts();
        case TLanguage::BrazilianPortuguese:
            return BrazilianPortugueseTexts();
        case TLanguage::Japanese:
            return JapaneseTexts();
        case TLanguage::English:
            // Leaves the switch for the return below it, which also serves a value outside the
            // enumeration.
            break;
    }
    return EnglishTexts();
}

std::wstring TextPattern(TLanguage language, TTextId id) {
    const char* text = FindUtf8(TextsOf(language), id);
    // Only a missing entry falls back to English; one that is present but empty is used as it is.
    // When English lacks it too, the result is an empty text.
    if (!text) text = FindUtf8(EnglishTexts(), id);
    return text ? Utf8ToWide(text) : std::wstring();
}

// Goes through the pattern once and never looks again at what it has put in. "{2} of {1}" with the
// arguments A and B becomes "B of A".
std::wstring FormatText(std::wstring_view pattern, std::span<const std::wstring> arguments) {
    std::wstring text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t number = PlaceholderAt(pattern, i);
        // With two arguments, "{3}" is not replaced: its brace is copied here, and the next two
        // rounds copy the digit and the closing brace as ordinary characters.
        if (number == 0 || number > arguments.size()) {
            text += pattern[i];
            continue;
        }
        text += arguments[number - 1];
        // Skips two of the three characters; the loop's own step takes the third.
        i += 2;
    }
    return text;
}

std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring> arguments) {
    // The span only borrows the list's elements. That is enough, because they outlive the call and
    // the result is a string of its own.
    return FormatText(pattern, std::span(arguments.begin(), arguments.size()));
}

std::wstring Text(TLanguage language, TTextId id, std::span<const std::wstring> arguments) {
    return FormatText(TextPattern(language, id), arguments);
}

std::wstring Text(TLanguage language, TTextId id, std::initializer_list<std::wstring> arguments) {
    return FormatText(TextPattern(language, id), arguments);
}

TTextKind KindOf(TTextId id) {
    const TBoxEntry* box = BoxOf(id);
    return box ? box->kind : TTextKind::Label;
}

TTextId CaptionOf(TTextId id) {
    const TBoxEntry* box = BoxOf(id);
    // CaptionEmpty is an identifier like any other, so callers can pass the answer on to Text
    // without a check.
    return box ? box->caption : CaptionEmpty;
}

unsigned BoxFlagsOf(TTextId id) {
    const TBoxEntry* box = BoxOf(id);
    return box ? box->flags : MB_OK;
}

TLanguage LanguageOfLangId(LANGID languageId) {
    // The country part of the id is dropped: 0x0C07, German in Austria, leaves 0x07, which is
    // LANG_GERMAN.
    switch (PRIMARYLANGID(languageId)) {
        case LANG_GERMAN:
            return TLanguage::German;
        case LANG_FRENCH:
            return TLanguage::French;
        case LANG_SPANISH:
            return TLanguage::Spanish;
        case LANG_ITALIAN:
            return TLanguage::Italian;
        case LANG_DUTCH:
            return TLanguage::Dutch;
        case LANG_PORTUGUESE:
            return TLanguage::BrazilianPortuguese;
        case LANG_JAPANESE:
            return TLanguage::Japanese;
        default:
            return TLanguage::English;
    }
}

}  // namespace tarvo
