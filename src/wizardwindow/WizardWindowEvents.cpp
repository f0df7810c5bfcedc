// What the person does in the wizard window, turned into handler calls.
#include <windows.h>
#include <commctrl.h>

#include "wizard/WizardControlIds.h"
#include "wizardwindow/WizardKeys.h"
#include "wizardwindow/WizardWindow.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {

// What of the control goes into the model before the handler runs.
enum class TStore { Nothing, CheckStates, Text, Selection, Ticks };
// What an event does while another handler runs (it calls ProcessMessages).
enum class TWhileRunning { Ignore, CancelAfterwards };

struct TWizardEvent {
    int id;
    UINT notification;
    TStore store;
    TFormHandler handler;  // none: the change is only stored
    TWhileRunning whileRunning = TWhileRunning::Ignore;
};

namespace {

using F = TfrmInstallationWizard;

const TWizardEvent kEvents[] = {
    {idBtnNext, BN_CLICKED, TStore::Nothing, &F::btnNextClick},
    {idBtnBack, BN_CLICKED, TStore::Nothing, &F::btnBackClick},
    {idBtnCancel, BN_CLICKED, TStore::Nothing, &F::btnCancelClick, TWhileRunning::CancelAfterwards},
    {idBtnChangeDirectory, BN_CLICKED, TStore::Nothing, &F::btnChangeDirectoryClick},
    {idBtnLookup, BN_CLICKED, TStore::Nothing, &F::btnLookupClick},
    {idRdoAccept, BN_CLICKED, TStore::CheckStates, &F::rdoAcceptClick},
    {idRdoDecline, BN_CLICKED, TStore::CheckStates, &F::rdoDeclineClick},
    {idEdtInstallationDirectory, EN_CHANGE, TStore::Text, &F::edtInstallationDirectoryChange},
    {idEdtShortcutDirectory, EN_CHANGE, TStore::Text, nullptr},
    // Moving through the list only selects; a click, Space or Enter chooses.
    {idLbxDirectoryNames, LBN_SELCHANGE, TStore::Selection, nullptr},
    {idLbxDirectoryNames, kListEntryChosen, TStore::Selection, &F::lbxDirectoryNamesClick},
    {idClbUserName, LVN_ITEMCHANGED, TStore::Ticks, &F::clbUserNameClickCheck},
    {idCbxUseForAll, BN_CLICKED, TStore::CheckStates, &F::cbxUseForAllClick},
    {idCbxLaunchProgram, BN_CLICKED, TStore::CheckStates, nullptr},
};

const TWizardEvent* FindEvent(int id, UINT notification) {
    for (const auto& event : kEvents)
        if (event.id == id && event.notification == notification) return &event;
    return nullptr;
}

// A tick set or cleared, not a selection or the first state of a new item.
bool TickChanged(const NMLISTVIEW& change) {
    return (change.uChanged & LVIF_STATE) && ((change.uNewState ^ change.uOldState) & LVIS_STATEIMAGEMASK) &&
           (change.uOldState & LVIS_STATEIMAGEMASK) != 0;
}

}  // namespace

void TWizardWindow::OnCommand(int id, UINT notification) {
    if (syncing_ || !form_) return;
    const TWizardEvent* event = FindEvent(id, notification);
    TControlWindow* control = event ? FindControlWindow(controls_, id) : nullptr;
    if (control && control->model) Dispatch(*event, *control);
}

LRESULT TWizardWindow::OnNotify(const NMHDR& header, LPARAM lParam) {
    if (header.idFrom == idTvwFileGroups) return OnTreeNotify(header, lParam);
    if (header.code == LVN_ITEMCHANGED && !TickChanged(*reinterpret_cast<const NMLISTVIEW*>(lParam))) return 0;
    OnCommand(static_cast<int>(header.idFrom), header.code);
    return 0;
}

void TWizardWindow::RequestCancel() {
    if (!form_) return;
    if (TControlWindow* cancel = FindControlWindow(controls_, idBtnCancel))
        Dispatch(*FindEvent(idBtnCancel, BN_CLICKED), *cancel);
}

void TWizardWindow::Dispatch(const TWizardEvent& event, TControlWindow& control) {
    const TControl& model = *control.model;
    if (running_ > 0 && event.whileRunning == TWhileRunning::CancelAfterwards && model.Enabled && model.Visible) {
        if (form_->Installation == TInstallationState::Running) {
            // The stages poll for the person's answer at their next safe point.
            Run(event.handler);
            return;
        }
        // The running handler completes first; then the form closes, cancelled.
        form_->Cancelled = true;
        cancelPending_ = true;
        return;
    }
    if (running_ > 0 || !model.Enabled || !model.Visible) {
        // The model wins: the control (and a radio button's group) is put back
        // as the model has it.
        control.pushed.known = false;
        if (event.store == TStore::CheckStates) {
            for (auto& other : controls_)
                if (HasCheckState(other.layout->kind)) other.pushed.known = false;
        }
        if (running_ == 0) Sync();
        return;
    }
    switch (event.store) {
        case TStore::Nothing:
            break;
        case TStore::CheckStates:
            StoreCheckStates(controls_);
            break;
        case TStore::Text:
            StoreText(control);
            break;
        case TStore::Selection:
            StoreSelection(control);
            break;
        case TStore::Ticks:
            StoreTicks(control);
            break;
    }
    if (event.handler) Run(event.handler);
}

bool TWizardWindow::CancelUsable() const { return form_->btnCancel.Enabled && form_->btnCancel.Visible; }

int TWizardWindow::DefaultButtonId() const { return form_->btnNext.Visible ? idBtnNext : idBtnCancel; }

}  // namespace tarvo
