// The message pages' rich-text view: the rich edit library, loaded at run time
// from the system directory, and loading a file into the view.
#pragma once

#include <windows.h>

#include <string>

#include "base/WinHandles.h"

namespace tarvo {

// Holds the newest rich edit library there is for as long as its windows live.
class TRichEditLibrary {
public:
    TRichEditLibrary();
    // The window class to create; a plain multi-line edit when no library loads.
    const wchar_t* ClassName() const { return className_; }

private:
    TLibraryHandle library_;
    const wchar_t* className_ = L"Edit";
};

// Shows the file: rich text when it starts with "{\rtf", else as plain text.
// A file that cannot be read shows nothing.
void LoadRichText(HWND view, const std::string& fileName);

}  // namespace tarvo
