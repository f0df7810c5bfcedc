// The entry point's roads as one table: the in-process suite runs every row
// with scripted boxes, the black-box suite runs the marked rows as a real
// process and checks what a person sees.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarvo::test {

// What one message box has to show. The flags are the MB_ button and icon bits joined with OR, so
// the error boxes below carry MB_OK | MB_ICONERROR, which is 0 | 0x10.
struct TExpectedBox {
    std::string text;
    std::string caption;
    unsigned flags;
};

// One run of the entry point. The boxes stand in the order they come up, and name and document
// point to string literals, so a copied row stays valid after its table is gone.
struct TEntryCase {
    const char* name;
    // The rows leave out the enclosing root element; several hold two sibling elements, which only
    // form a document once they are wrapped in one.
    const char* document;  // the settings document's body; nullptr: no settings.xml
    std::vector<std::string> arguments;
    std::vector<TExpectedBox> boxes;
    bool blackBox;  // also run as a real process
};

// The table is built per call because the removal rows need a path in the caller's directory. That
// directory must end in a backslash, as it is joined directly: "C:\T\" gives "C:\T\gone.un0", but
// "C:\T" would give "C:\Tgone.un0".
inline std::vector<TEntryCase> EntryCases(const std::string& productDirectory) {
    // The two spaces and the \n\r order belong to the expected text; each row appends its own
    // reason.
    const std::string loadFailure = "The installer setting file was unable to load.  \n\r";
    const unsigned error = MB_OK | MB_ICONERROR;
    // Shared by the plain run without settings and the -forceadmin run, which ends the same way
    // after its warning.
    const TExpectedBox noSettings{"The installer was unable to load a settings file.", "Installation Aborted", error};
    return {
        {"no settings file", nullptr, {}, {noSettings}, true},
        {"no product name", "<installationFile><fileName>a.txt</fileName></installationFile>", {},
         {{loadFailure + "Error in Installation Settings: Product Name must be defined.", "Installation Aborted",
           error}},
         true},
        {"missing installation file",
         "<productName>P</productName><installationFile><fileName>gone.prc</fileName></installationFile>", {},
         {{loadFailure + "Error in Installation Settings: Unable to locate installation file \"gone.prc\"",
           "Installation Aborted", error}},
         false},
        {"a product name that is no file name",
         "<productName>Tide/Tables</productName><installationFile><fileName>a.txt</fileName></installationFile>", {},
         {{loadFailure + "Error in Installation Settings: Product Name cannot be used as a file name: Tide/Tables",
           "Installation Aborted", error}},
         true},
        {"a product name outside the code page",
         "<productName>Tide &#x3A9;</productName><installationFile><fileName>a.txt</fileName></installationFile>", {},
         {{loadFailure + "Error in Installation Settings: Product Name uses characters outside the system's code page.",
           "Installation Aborted", error}},
         true},
        {"empty boolean", "<genDebugLog></genDebugLog><productName>P</productName>", {},
         {{loadFailure + "Error in Installation Settings: '' is not a valid boolean value", "Installation Aborted",
           error}},
         false},
        {"forceadmin warns, then the installation road", nullptr, {"-forceadmin"},
         {{"Warning: Forcing administrative install.\n\rIf you do not have administrative privileges on this "
           "machine\n\rthe installation may fail.",
           "Tarvo", MB_OK | MB_ICONINFORMATION},
          noSettings},
         true},
        {"/u takes the removal road", nullptr, {"/u", productDirectory + "gone.un0"},
         {{"Unable to locate uninstaller data", "Error", error}}, true},
        {"-u takes the removal road", nullptr, {"-u", productDirectory + "gone.un0"},
         {{"Unable to locate uninstaller data", "Error", error}}, false},
    };
}

}  // namespace tarvo::test
