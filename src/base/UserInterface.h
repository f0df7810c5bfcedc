// The one way the engine talks to the person at the machine outside the wizard:
// message boxes and the system restart. Tests replace it with a scripted double.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "base/TextCatalogue.h"

namespace tarvo {

// A box as the person sees it, with the kind that tells the run what it means.
struct TMessageBox {
    std::wstring text;
    std::wstring caption;
    unsigned flags = MB_OK;  // MB_* buttons and icon
    TTextKind kind = TTextKind::Notice;
};

// The vendor's captions in place of the engine's own; empty leaves the catalogue's.
struct TVendorCaptions {
    std::wstring boxes;   // in place of "Tarvo"
    std::wstring wizard;  // in place of "Vorlane Tarvo Wizard"
};

class TUserInterface {
public:
    virtual ~TUserInterface() = default;
    // Enables the shutdown privilege and restarts the machine, closing applications.
    virtual void RestartSystem() = 0;

    // Shows a box of the catalogue in the interface's language.
    int Show(TTextId id, std::initializer_list<std::wstring> arguments = {});
    int Show(TTextId id, std::span<const std::wstring> arguments);
    // Shows the box; its flags are MB_* buttons and icon; answers IDOK, IDYES, ...
    virtual int ShowBox(const TMessageBox& box) = 0;

    // The language of Show; English until the run chooses another.
    void SetLanguage(TLanguage language) { language_ = language; }
    TLanguage Language() const { return language_; }

    // What the product's settings name its boxes; Show captions them so.
    void SetVendorCaptions(TVendorCaptions captions) { vendor_ = std::move(captions); }
    const TVendorCaptions& VendorCaptions() const { return vendor_; }

    // The window that owns the engine's boxes and small windows while it is
    // shown; none outside the wizard.
    void SetOwnerWindow(HWND window) { owner_ = window; }
    HWND OwnerWindow() const { return owner_; }

private:
    std::wstring CaptionText(TTextId caption) const;

    HWND owner_ = nullptr;
    TLanguage language_ = TLanguage::English;
    TVendorCaptions vendor_;
};

// Makes a window the owner of the boxes while it exists.
class TOwnerWindowScope {
public:
    TOwnerWindowScope(TUserInterface& ui, HWND owner) : ui_(ui) { ui_.SetOwnerWindow(owner); }
    ~TOwnerWindowScope() { ui_.SetOwnerWindow(nullptr); }
    TOwnerWindowScope(const TOwnerWindowScope&) = delete;
    TOwnerWindowScope& operator=(const TOwnerWindowScope&) = delete;

private:
    TUserInterface& ui_;
};

// MessageBoxA, MessageBoxW and ExitWindowsEx.
class TWindowsUserInterface : public TUserInterface {
public:
    int ShowBox(const TMessageBox& box) override;
    void RestartSystem() override;
};

}  // namespace tarvo
