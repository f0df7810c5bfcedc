// The wizard's Win32 window: made from the layout table, kept in step with the
// form's control model, and turning what the person does into handler calls.
#pragma once

#include <windows.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "base/GuiHandles.h"
#include "base/UserInterface.h"
#include "wizardwindow/WizardControlWindows.h"
#include "wizardwindow/WizardAccessibility.h"
#include "wizard/WizardHost.h"
#include "wizardwindow/WizardRichText.h"
#include "wizardwindow/WizardSync.h"
#include "wizardwindow/WizardTreeWindow.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

class TfrmInstallationWizard;
using TFormHandler = void (TfrmInstallationWizard::*)();
struct TWizardEvent;

class TWizardWindow : public TWizardHost {
public:
    // Boxes shown through ui while the window exists have it as their owner.
    explicit TWizardWindow(TUserInterface& ui);
    ~TWizardWindow() override;
    TWizardWindow(const TWizardWindow&) = delete;
    TWizardWindow& operator=(const TWizardWindow&) = delete;

    void ShowModal(TfrmInstallationWizard& form) override;
    void ProcessMessages() override;
    std::string BrowseForFolder(const std::string& title, const std::string& startFolder) override;

    HWND Handle() const { return window_.get(); }  // none outside ShowModal

protected:
    // Calls one of the form's handlers. Window tests replace it to script the form.
    virtual void CallHandler(TfrmInstallationWizard& form, TFormHandler handler);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateWindowAndControls();
    void DestroyWindowAndControls();
    void RunModalLoop();

    // Events (WizardWindowEvents.cpp).
    void OnCommand(int id, UINT notification);
    LRESULT OnNotify(const NMHDR& header, LPARAM lParam);
    void Dispatch(const TWizardEvent& event, TControlWindow& control);
    void RequestCancel();
    bool CancelUsable() const;
    int DefaultButtonId() const;
    // The feature tree's events (WizardTreeEvents.cpp).
    LRESULT OnTreeNotify(const NMHDR& header, LPARAM lParam);
    void OnTreeClick(bool rightButton);
    void OnTreeContextKey(HWND source);
    void ShowTreePopup(HTREEITEM item);

    // Runs a handler guarded: no close under it, exceptions shown, then Sync.
    void Run(TFormHandler handler);
    void ShowError(const std::string& message);

    void Sync();
    void SyncFrame();
    void KeepFocusUsable();
    int MainControlId() const;
    void FocusPageOnArrival();

    TUserInterface& ui_;
    std::optional<TRichEditLibrary> richEdit_;
    TfrmInstallationWizard* form_ = nullptr;
    int dpi_ = 96;
    // Destroyed after the window that uses them.
    TWizardFonts fonts_;
    std::vector<TGdiObject> pictures_;
    std::vector<std::unique_ptr<TAccessibleNaming>> accessibleNames_;
    TWindow window_;
    std::vector<TControlWindow> controls_;
    TFeatureTreeWindow featureTree_;
    HWND lastFocus_ = nullptr;
    // The page whose arrival has set the focus, and on the feature page its user:
    // each user's page is a page of its own to arrive at.
    struct TArrival {
        TWizardPage page;
        int user;
        bool operator==(const TArrival&) const = default;
    };
    std::optional<TArrival> focusedPage_;
    TArrival Arrival() const;

    struct TFrameState {
        bool known = false;
        bool visible = false;
        bool closeEnabled = true;
        int defaultButton = 0;
    } frame_;

    int running_ = 0;             // handlers on the stack
    bool cancelPending_ = false;  // Cancel during a handler: close after it
    bool syncing_ = false;        // our own pushes raise no events
    std::exception_ptr escaped_;  // ends the run; raised again by ShowModal
};

}  // namespace tarvo
