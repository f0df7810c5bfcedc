// The entry point's roads as one table: the in-process suite runs every row
// with scripted boxes, the black-box suite runs the marked rows as a real
// process and checks what a person sees.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "base/TextCatalogue.h"
#include "base/TextUtils.h"

namespace tarvo::test {

// The list of switches as an English system shows it, for Tarvo.exe.
inline std::string SwitchesHelpText() {
    return FromWide(Text(TLanguage::English, TTextId::SwitchesHelp, {L"Tarvo.exe"}));
}

// One file for the handheld (settings.xml stands in for it: it is always there).
inline constexpr char kHandheldProduct[] =
    "<productName>P</productName><installationFile><fileName>settings.xml</fileName>"
    "<destination>$PALM_DEVICE</destination></installationFile>";

// One message box as the run has to show it. Both suites compare text and caption whole, so
// blanks, line breaks and final stops count.
struct TExpectedBox {
    std::string text;
    std::string caption;
    // The in-process suite compares the full value, buttons included. The black-box suite can only
    // see the screen, so it turns the value into an icon name and checks for an OK button by
    // itself.
    unsigned flags;
};

// One run from an own starting state: both suites delete settings.xml before a row, so rows do not
// depend on each other and may be reordered or removed.
struct TEntryCase {
    const char* name;
    // Each suite puts this body between <settings> and </settings> on one line. The columns in the
    // expected messages count that opening tag, so a change to the wrapping shifts them.
    const char* document;  // the settings document's body; nullptr: no settings.xml
    std::vector<std::string> arguments;
    // Listed in the order in which they appear. The in-process suite also compares the number of
    // boxes, so an additional box fails the row.
    std::vector<TExpectedBox> boxes;
    // In these rows 1639 ends a refused command line, 1603 a run that could not do its work, and 0
    // the list of switches.
    int exitCode;
    bool blackBox;  // also run as a real process
};

inline std::vector<TEntryCase> EntryCases(const std::string& productDirectory) {
    const std::string loadFailure = "The installer setting file was unable to load.  \n\r";
    const unsigned error = MB_OK | MB_ICONERROR;
    const TExpectedBox noSettings{"The installer was unable to load a settings file.", "Installation Aborted", error};
    return {
        {"no settings file", nullptr, {}, {noSettings}, 1603, true},
        {"no product name",
         "<installationFile><fileName>a.txt</fileName></installationFile>",
         {},
         {{loadFailure + "Error in Installation Settings: Line 1, column 1, productName: Product Name must be defined.",
           "Installation Aborted", error}},
         1603,
         true},
        {"missing installation file",
         "<productName>P</productName><installationFile><fileName>gone.prc</fileName></installationFile>",
         {},
         {{loadFailure +
               "Error in Installation Settings: Line 1, column 57, installationFile/fileName: Unable to locate "
               "installation file \"gone.prc\"",
           "Installation Aborted", error}},
         1603,
         false},
        {"a product name that is no file name",
         "<productName>Tide/Tables</productName><installationFile><fileName>a.txt</fileName></installationFile>",
         {},
         {{loadFailure +
               "Error in Installation Settings: Line 1, column 11, productName: Product Name cannot be used as "
               "a file name: Tide/Tables",
           "Installation Aborted", error}},
         1603,
         true},
        {"a product name outside the code page",
         "<productName>Tide &#x3A9;</productName><installationFile><fileName>a.txt</fileName></installationFile>",
         {},
         {{loadFailure + "Error in Installation Settings: Line 1, column 11, productName: Product Name uses characters "
                         "outside the system's code page.",
           "Installation Aborted", error}},
         1603,
         true},
        {"empty boolean",
         "<genDebugLog></genDebugLog><productName>P</productName>",
         {},
         {{loadFailure +
               "Error in Installation Settings: Line 1, column 11, genDebugLog: '' is not a valid boolean value",
           "Installation Aborted", error}},
         1603,
         false},
        // The handheld file needs Palm Desktop, and the machine has none: told plainly, nothing changed.
        {"a handheld product without Palm Desktop",
         kHandheldProduct,
         {},
         {{"This product needs Palm Desktop with HotSync Manager. Install Palm Desktop first, then start this setup "
           "again.",
           "Unable to install software", error}},
         1603,
         true},
        {"/lang de: a handheld product without Palm Desktop, in German",
         kHandheldProduct,
         {"/lang", "de"},
         {{FromWide(Text(TLanguage::German, TTextId::PalmDesktopMissing)),
           FromWide(Text(TLanguage::German, TTextId::CaptionUnableToInstall)), error}},
         1603,
         false},
        {"forceadmin warns, then the installation road",
         nullptr,
         {"-forceadmin"},
         {{"Warning: Forcing administrative install.\n\rIf you do not have administrative privileges on this "
           "machine\n\rthe installation may fail.",
           "Tarvo", MB_OK | MB_ICONINFORMATION},
          noSettings},
         1603,
         true},
        {"/u takes the removal road",
         nullptr,
         {"/u", productDirectory + "gone.un0"},
         {{"Unable to locate uninstaller data", "Error", error}},
         1603,
         true},
        {"u without its document takes the removal road",
         nullptr,
         {"u"},
         {{"Unable to locate uninstaller data", "Error", error}},
         1603,
         false},
        {"-u takes the removal road",
         nullptr,
         {"-u", productDirectory + "gone.un0"},
         {{"Unable to locate uninstaller data", "Error", error}},
         1603,
         false},
        {"/? lists the switches and changes nothing",
         nullptr,
         {"/?"},
         {{SwitchesHelpText(), "Tarvo", MB_OK | MB_ICONINFORMATION}},
         0,
         true},
        {"an unknown switch beside a deployment switch",
         nullptr,
         {"/norestart", "/quite"},
         {{"Unknown command-line argument: /quite\n\n" + SwitchesHelpText(), "Tarvo", error}},
         1639,
         true},
        {"/log without its file",
         nullptr,
         {"-LOG"},
         {{"/log needs a file name.\n\n" + SwitchesHelpText(), "Tarvo", error}},
         1639,
         false},
        {"/u without its document",
         nullptr,
         {"/norestart", "/u"},
         {{"/u needs an uninstall document.\n\n" + SwitchesHelpText(), "Tarvo", error}},
         1639,
         false},
        // A switch alone is read strictly too; a word without "/" or "-" keeps the installation road.
        {"an unknown switch alone is a bad command line",
         nullptr,
         {"/quite"},
         {{"Unknown command-line argument: /quite\n\n" + SwitchesHelpText(), "Tarvo", error}},
         1639,
         false},
        {"an unknown word alone keeps the installation road", nullptr, {"quite"}, {noSettings}, 1603, false},
        // /lang chooses the language of every box; the roads end as they do in English.
        {"/lang fr: the settings file missing, in French",
         nullptr,
         {"/lang", "FR"},
         {{FromWide(L"Le programme d'installation n'a pas pu charger de fichier de param\u00e8tres."),
           "Installation interrompue", error}},
         1603,
         true},
        {"/lang fr: a removal document outside the system directory, in French",
         "<productName>P</productName>",
         {"-u", productDirectory + "settings.xml", "-Lang", "fr"},
         {{FromWide(L"Ce document de d\u00e9sinstallation ne se trouve pas dans le r\u00e9pertoire syst\u00e8me : ") +
               productDirectory + "settings.xml",
           "Tarvo", error}},
         1603,
         false},
        {"/lang fr /? lists the switches in French",
         nullptr,
         {"/?", "/lang", "fr"},
         {{FromWide(Text(TLanguage::French, TTextId::SwitchesHelp, {L"Tarvo.exe"})), "Tarvo",
           MB_OK | MB_ICONINFORMATION}},
         0,
         false},
        {"an unknown language is a bad command line",
         nullptr,
         {"/lang", "xx"},
         {{"Unknown language for /lang: xx\n\n" + SwitchesHelpText(), "Tarvo", error}},
         1639,
         true},
        // /dir and /group are checked as the folder and shortcut pages check them, before anything else.
        {"/dir without its folder",
         nullptr,
         {"/dir", "/norestart"},
         {{"/dir needs a folder.\n\n" + SwitchesHelpText(), "Tarvo", error}},
         1639,
         false},
        {"/dir with a folder the folder page refuses",
         kHandheldProduct,
         {"/dir", "Tides"},
         {{"The folder given with /dir cannot be used: Please enter a full path that starts with a drive or a "
           "network share, for example C:\\Palm\\Tools.\n\n" +
               SwitchesHelpText(),
           "Tarvo", error}},
         1639,
         true},
        {"/dir on a drive that cannot be reached",
         kHandheldProduct,
         {"/dir", "Q:\\Tides"},
         {{"The folder given with /dir cannot be used: The drive Q: cannot be reached.\n\n" + SwitchesHelpText(),
           "Tarvo", error}},
         1639,
         false},
        {"/group with a character the shortcut page refuses",
         kHandheldProduct,
         {"/group", "Vendor|Tides"},
         {{"The Start menu folder given with /group cannot be used: Your Shorcut Path cannot contain invalid "
           "characters (/ : * ? < > | \").\n\n" +
               SwitchesHelpText(),
           "Tarvo", error}},
         1639,
         false},
        {"/lang without its tag",
         nullptr,
         {"/lang", "/norestart"},
         {{"/lang needs a language tag.\n\n" + SwitchesHelpText(), "Tarvo", error}},
         1639,
         false},
        // A bad command line beside a good /lang is told in that language.
        {"/lang fr beside an unknown switch",
         nullptr,
         {"/lang", "fr", "/quite"},
         {{FromWide(L"Argument de ligne de commande inconnu : /quite\n\n" +
                    Text(TLanguage::French, TTextId::SwitchesHelp, {L"Tarvo.exe"})),
           "Tarvo", error}},
         1639,
         false},
    };
}

}  // namespace tarvo::test
