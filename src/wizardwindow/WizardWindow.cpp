#include "wizardwindow/WizardWindow.h"

#include <utility>

#include "base/CommonControls.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/Programs.h"
#include "engine/TarvoTypes.h"
#include "wizardwindow/FolderBrowser.h"
#include "wizardwindow/WizardAccessibility.h"
#include "wizard/WizardControlIds.h"
#include "wizardwindow/WizardKeys.h"
#include "wizardwindow/WizardTextFlow.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

TWizardWindow::TWizardWindow(TUserInterface& ui) : ui_(ui) {}

TWizardWindow::~TWizardWindow() { DestroyWindowAndControls(); }

void TWizardWindow::CallHandler(TfrmInstallationWizard& form, TFormHandler handler) { (form.*handler)(); }

void TWizardWindow::ShowModal(TfrmInstallationWizard& form) {
    if (!InitializeCommonControls())
        throw ETarvoError("The wizard window cannot be created: the common controls library is missing.");
    form_ = &form;
    // The window's own boxes carry the product's captions too.
    if (form.Installer) ui_.SetVendorCaptions(form.Installer->UI.VendorCaptions());
    TWizardHost* const previousHost = std::exchange(form.Host, this);
    const auto finish = [&] {
        form.Visible = false;
        DestroyWindowAndControls();
        form.Host = previousHost;
        form_ = nullptr;
    };
    try {
        form.Closed = false;
        CreateWindowAndControls();
        const TOwnerWindowScope owner(ui_, window_.get());
        form.Visible = true;
        Run(&TfrmInstallationWizard::FormShow);
        RunModalLoop();
    } catch (...) {
        finish();
        throw;
    }
    finish();
    if (escaped_) std::rethrow_exception(std::exchange(escaped_, nullptr));
}

void TWizardWindow::CreateWindowAndControls() {
    dpi_ = ScreenDpi();
    TPictureDrawing drawing(dpi_, {ToWide(form_->WelcomePictureFile()), ToWide(form_->HeaderPictureFile())});
    fonts_ = CreateWizardFonts(form_->Language(), dpi_);
    window_ = CreateWizardFrame(WindowProc, this, Utf8ToWide(form_->WindowTitle()), dpi_);
    if (!window_) throw ETarvoError("The wizard window cannot be created: " + SystemErrorText(GetLastError()));
    // Loaded with the first window: a silent run needs no rich edit library.
    if (!richEdit_) richEdit_.emplace();
    controls_ = CreateControls(window_.get(), *form_, fonts_, richEdit_->ClassName(), dpi_);
    pictures_ = ShowPictures(controls_, drawing.Take());
    const TControlWindow* tree = FindControlWindow(controls_, idTvwFileGroups);
    featureTree_.Attach(tree ? tree->hwnd : nullptr, dpi_);
    AttachKeyHandling(controls_);
    accessibleNames_ = AttachAccessibleNames(controls_, featureTree_, *form_);
    frame_ = {};
    focusedPage_.reset();
    lastFocus_ = nullptr;
    running_ = 0;
    cancelPending_ = false;
}

void TWizardWindow::DestroyWindowAndControls() {
    controls_.clear();
    window_.reset();
    featureTree_.Detach();
    accessibleNames_.clear();
    pictures_.clear();
    fonts_ = {};
}

void TWizardWindow::RunModalLoop() {
    MSG message;
    while (!form_->Closed) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // The program is being ended: that is no finished installation, and
            // the outer loop must still see the request.
            PostQuitMessage(static_cast<int>(message.wParam));
            form_->Cancelled = true;
            return;
        }
        if (got < 0) return;
        DispatchWindowMessage(message);
    }
}

void TWizardWindow::ProcessMessages() {
    if (window_ && form_) Sync();
    ProcessPendingMessages();
}

std::string TWizardWindow::BrowseForFolder(const std::string& title, const std::string& startFolder) {
    return tarvo::BrowseForFolder(window_.get(), title, startFolder);
}

void TWizardWindow::Run(TFormHandler handler) {
    ++running_;
    try {
        CallHandler(*form_, handler);
    } catch (const ERunEnded&) {
        escaped_ = std::current_exception();
        form_->Close();
    } catch (const std::exception& e) {
        ShowError(e.what());
    } catch (...) {
        escaped_ = std::current_exception();
        form_->Close();
    }
    --running_;
    if (running_ == 0 && cancelPending_) {
        cancelPending_ = false;
        Run(&TfrmInstallationWizard::btnCancelClick);
        return;
    }
    if (window_) Sync();
}

void TWizardWindow::ShowError(const std::string& message) {
    // The form stays open as the handler left it: a page whose look-up failed
    // can be tried again; a failed installation ends on its final page.
    const bool failed = form_->Installation == TInstallationState::Failed;
    if (!failed) form_->btnCancel.Enabled = true;
    if (window_) Sync();
    // A failed installation is told through the engine's seam, as the run's
    // other boxes; a page that can be tried again is no failure of the run
    // (should the person give up, Cancel says so).
    TUserInterface& ui = form_->Installer && failed ? form_->Installer->UI : ui_;
    // Whatever a handler lets out is shown as an unhandled program error would be.
    ui.Show(failed ? TTextId::RunError : TTextId::PageWorkError, {ToWide(message)});
}

void TWizardWindow::Sync() {
    syncing_ = true;
    SyncControls(controls_, dpi_);
    FlowLongTexts(controls_, form_->Language(), dpi_);
    featureTree_.Sync(*form_);
    SyncFrame();
    syncing_ = false;
    FocusPageOnArrival();
    KeepFocusUsable();
}

// The control a person starts with on each page.
int TWizardWindow::MainControlId() const {
    switch (form_->PageType) {
        case TWizardPage::wpPreInstallMessage:
        case TWizardPage::wpPostInstallMessage:
            return idRtfMessage;
        case TWizardPage::wpDirectory:
            return form_->pnlDirectoryDetails.Visible ? idEdtInstallationDirectory : idBtnChangeDirectory;
        case TWizardPage::wpUsers:
            return idClbUserName;
        case TWizardPage::wpShortcutFolder:
            return idEdtShortcutDirectory;
        case TWizardPage::wpFeatures:
            return idTvwFileGroups;
        case TWizardPage::wpProgress:
            return idBtnCancel;
        default:
            return DefaultButtonId();
    }
}

// On arrival at a page the focus goes to its main control, and shows.
TWizardWindow::TArrival TWizardWindow::Arrival() const {
    const bool features = form_->PageType == TWizardPage::wpFeatures;
    return {form_->PageType, features ? form_->cbxCurrentUser.ItemIndex : 0};
}

void TWizardWindow::FocusPageOnArrival() {
    if (!form_->Visible || (focusedPage_ && *focusedPage_ == Arrival())) return;
    const TControlWindow* main = FindControlWindow(controls_, MainControlId());
    if (!main || !IsWindowVisible(main->hwnd) || !IsWindowEnabled(main->hwnd)) return;
    focusedPage_ = Arrival();
    ShowFocusOn(main->hwnd);
    SendMessageW(window_.get(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
}

void TWizardWindow::SyncFrame() {
    const HWND window = window_.get();
    const int defaultButton = DefaultButtonId();
    if (!frame_.known || defaultButton != frame_.defaultButton) {
        for (int id : {idBtnNext, idBtnCancel})
            SendDlgItemMessageW(window, id, BM_SETSTYLE, id == defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        frame_.defaultButton = defaultButton;
    }
    // The title bar's close button is Cancel's: usable exactly when Cancel is.
    const bool closeEnabled = CancelUsable();
    if (!frame_.known || closeEnabled != frame_.closeEnabled) {
        EnableMenuItem(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND | (closeEnabled ? MF_ENABLED : MF_GRAYED));
        frame_.closeEnabled = closeEnabled;
    }
    if (!frame_.known || form_->Visible != frame_.visible) {
        if (form_->Visible) {
            ShowWindow(window, SW_SHOW);
            SetForegroundWindow(window);
        } else {
            ShowWindow(window, SW_HIDE);
        }
        frame_.visible = form_->Visible;
    }
    frame_.known = true;
}

// A control that lost its focus by being hidden or disabled hands it on, so
// that the keyboard keeps working.
void TWizardWindow::KeepFocusUsable() {
    const HWND window = window_.get();
    if (GetActiveWindow() != window) return;
    const HWND focus = GetFocus();
    if (focus && IsChild(window, focus) && IsWindowVisible(focus) && IsWindowEnabled(focus)) return;
    HWND next = GetDlgItem(window, DefaultButtonId());
    if (!next || !IsWindowVisible(next) || !IsWindowEnabled(next)) next = GetNextDlgTabItem(window, nullptr, FALSE);
    if (next) SetFocus(next);
}

LRESULT CALLBACK TWizardWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TWizardWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->window_ || self->window_.get() != window)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT TWizardWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = window_.get();
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) {
                RequestCancel();  // Esc
            } else {
                OnCommand(LOWORD(wParam), HIWORD(wParam));
            }
            return 0;
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), lParam);
        case WM_CONTEXTMENU:
            // The context-menu key or Shift+F10 on the feature tree; the rest as usual.
            if (reinterpret_cast<HWND>(wParam) != featureTree_.Handle() || !featureTree_.Handle())
                return DefWindowProcW(window, message, wParam, lParam);
            OnTreeContextKey(reinterpret_cast<HWND>(wParam));
            return 0;
        case WM_CLOSE:
            RequestCancel();
            return 0;
        case DM_GETDEFID:
            return MAKELRESULT(DefaultButtonId(), DC_HASDEFID);
        case WM_MEASUREITEM:
        case WM_DRAWITEM:
            if (DrawsPopupItem(message, lParam)) return TRUE;
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_MENUCHAR:
            // The popup's items draw themselves, so the system does not know their keys.
            if (HIWORD(wParam) & MF_POPUP) return PopupMenuChar(wParam, lParam);
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_NEXTDLGCTL: {
            // What a dialog does for controls that keep the Tab key themselves.
            const HWND next =
                LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(window, GetFocus(), wParam != 0);
            if (next) SetFocus(next);
            return 0;
        }
        case WM_ACTIVATE:
            // Give the focus back to the control that had it before a box took it.
            if (LOWORD(wParam) == WA_INACTIVE) {
                lastFocus_ = GetFocus();
            } else if (lastFocus_ && IsChild(window, lastFocus_)) {
                SetFocus(lastFocus_);
            } else {
                KeepFocusUsable();
            }
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return ControlBackground(reinterpret_cast<HDC>(wParam), COLOR_BTNFACE);
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace tarvo
