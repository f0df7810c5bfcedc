// The removal's progress: a small window of the wizard's look, its header band
// naming the product, a status line and a progress bar.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "base/GuiHandles.h"
#include "base/UserInterface.h"
#include "uninstall/RemovalSink.h"
#include "wizardwindow/WizardControlWindows.h"

namespace tarvo {

constexpr char kRemovalWindowClass[] = "TarvoRemovalWindow";

// Shown from Begin until it is destroyed, in the language of ui; boxes shown
// through ui meanwhile have it as their owner. Without a display the removal
// goes on without it.
class TRemovalWindow : public TRemovalSink {
public:
    explicit TRemovalWindow(TUserInterface& ui) : ui_(ui) {}
    TRemovalWindow(const TRemovalWindow&) = delete;
    TRemovalWindow& operator=(const TRemovalWindow&) = delete;

    bool Begin(const std::string& productName) override;
    void Status(TTextId status) override;
    void Progress(size_t done, size_t total) override;

    HWND Handle() const { return window_.get(); }

private:
    void CreateControls(const std::string& productName, int dpi);
    HWND AddControl(const wchar_t* windowClass, const std::wstring& text, DWORD style, int id, const RECT& place);

    TUserInterface& ui_;
    // Destroyed after the window that uses them.
    TWizardFonts fonts_;
    TGdiObject picture_;
    TWindow window_;
    HWND status_ = nullptr;
    HWND bar_ = nullptr;
    std::optional<TOwnerWindowScope> owner_;
};

}  // namespace tarvo
