// Tarvo.exe: the installation engine's entry point.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

#include "run/CommandLineSwitches.h"
#include "run/EntryPoint.h"
#include "run/ExitCodes.h"
#include "run/PackedProduct.h"
#include "base/LibrarySearch.h"
#include "base/TextError.h"
#include "base/TextUtils.h"
#include "base/UserInterface.h"
#include "base/WinHandles.h"
#include "wizardwindow/WizardWindow.h"

namespace {

std::vector<std::string> CommandLineArguments() {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; words && i < count; ++i) arguments.push_back(tarvo::FromWide(words[i]));
    LocalFree(words);
    return arguments;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Installers run from download folders: nothing planted there may be loaded.
    tarvo::RestrictLibrarySearch();
    const tarvo::TComApartment apartment;

    tarvo::TWindowsUserInterface ui;
    ui.SetLanguage(tarvo::LanguageOfLangId(GetUserDefaultUILanguage()));
    tarvo::TWizardWindow wizardWindow(ui);
    int exitCode = tarvo::kExitFailed;
    try {
        const tarvo::TCommandLine line = tarvo::ParseCommandLine(CommandLineArguments());
        // A setup program made by scripts/pack installs the product it carries.
        const auto packed = tarvo::RunPackedProduct(ui, wizardWindow, line);
        exitCode = packed ? *packed : tarvo::RunTarvo(ui, wizardWindow, line);
    } catch (const std::exception& e) {
        // The run catches its own errors; this is the last resort.
        ui.Show(tarvo::TTextId::RunError, {tarvo::MessageIn(ui.Language(), e)});
    }
    return exitCode;
}
