// What only the wizard's window shows: its controls, what reaches them from the
// model, what reaches the model from them, and its handling of running handlers.
// The window runs on this thread; a driver on a second thread acts as the person.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "base/TarvoErrors.h"
#include "support/AccessibleNames.h"
#include "support/ScriptedWizardWindow.h"
#include "support/TestSupport.h"
#include "support/WindowQueries.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"
#include "wizard/WizardLayout.h"

namespace tarvo::test {
namespace {

using F = TfrmInstallationWizard;

// The table is walked in its own order, so a parent must stand before its children; the window can
// then create the controls in one pass. Both languages are checked because PlaceOf may give a
// control another place per language.
TEST(WizardLayout, EveryControlFitsItsParentAndComesAfterIt) {
    for (TLanguage language : {TLanguage::English, TLanguage::German}) {
        // Starts empty for each language, so an id counts as a duplicate only within one pass.
        std::vector<int> seen;
        for (const auto& entry : WizardLayout()) {
            SCOPED_TRACE(entry.id);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), entry.id), 0) << "id listed twice";
            // An entry without a parent is measured against the client area. A parent id that
            // names no earlier entry fails the check on seen below.
            const TControlLayout* parent = FindLayout(entry.parent);
            const int width = parent ? PlaceOf(*parent, language).width : kClientWidth;
            const int height = parent ? PlaceOf(*parent, language).height : kClientHeight;
            if (entry.parent != idNone) {
                EXPECT_NE(std::count(seen.begin(), seen.end(), entry.parent), 0) << "parent not made before";
            }
            const TLayoutRect place = PlaceOf(entry, language);
            EXPECT_GE(place.left, 0);
            EXPECT_GE(place.top, 0);
            // Places are relative to the parent, so the right edge is compared with the parent's
            // width. In a parent 100 wide, left 90 with width 10 just fits and width 11 fails.
            EXPECT_LE(place.left + place.width, width);
            EXPECT_LE(place.bottom(), height);
            seen.push_back(entry.id);
        }
    }
}

// No window is made here: captions, Enabled and Visible must come from constructing the form
// alone. The trailing spaces in the two intro captions are part of the expected text.
TEST(WizardLayout, TheFormStartsAsTheTableSays) {
    F form;
    EXPECT_EQ(form.btnBack.Caption, "< &Back");
    EXPECT_FALSE(form.btnBack.Enabled);
    EXPECT_EQ(form.btnNext.Caption, "&Next >");
    EXPECT_TRUE(form.btnNext.Enabled);
    EXPECT_EQ(form.btnCancel.Caption, "Cancel");
    EXPECT_EQ(form.lblIntroTitle.Caption, "Welcome to the Vorlane Tarvo Wizard for ");
    EXPECT_EQ(form.lblIntroDetails.Caption, "This wizard will walk you through the steps necessary to install ");
    EXPECT_EQ(form.btnChangeDirectory.Caption, "&Change...");
    EXPECT_EQ(form.rdoDecline.Caption, "I &do not accept the terms of this license agreement");
    EXPECT_TRUE(form.pnlIntroContainer.Visible);
    for (TControl* hidden : {&form.pnlWizard, &form.pnlUsers, &form.pnlMessage, &form.pnlLicenseAgreement,
                             &form.pnlProgress, &form.pnlShortcutDirectorySelection, &form.pnlDirectorySelection,
                             &form.pnlDirectoryDetails, &form.pnlFileGroups})
        EXPECT_FALSE(hidden->Visible) << hidden->Id;
    // The lookup gives the address of the form's own member, so a change through it is a change of
    // the form. An id without a control in the form, such as idImage1, gives null.
    EXPECT_EQ(form.FindControl(idLblShortcuts), &form.lblShortcuts);
    EXPECT_EQ(form.lblShortcuts.Id, idLblShortcuts);
    EXPECT_EQ(form.FindControl(idImage1), nullptr);
}

// Tests set up form_ and script handlers on window_ first, then call Show, which blocks until the
// form is closed. The script acts on the real window from the second thread; the model and the
// recorded calls are compared mostly after Show has returned.
class WizardWindow : public testing::Test {
protected:
    // Shows the form until the script, run by a driver on another thread, has
    // closed it. A script that leaves it open fails the test, not the run.
    void Show(const std::function<void(TWizardDriver&)>& script) {
        // Started before ShowModal, which holds this thread until the form closes; the other way
        // round nobody would be there to close it.
        std::thread person([&] {
            TWizardDriver driver(GetCurrentProcessId());
            if (driver.WaitForWizard(10000)) {
                // Stays null when no window appears in time; the script is then skipped and the
                // assertion at the end of Show reports it.
                wizard_ = driver.Window();
                script(driver);
            }
            // Reached even when an ASSERT in the script fails, since that returns from the
            // script's lambda only. A form left open then costs ten seconds, after which WM_QUIT
            // ends the modal loop.
            if (!driver.WaitForWizardGone(10000)) {
                ADD_FAILURE() << "the wizard did not close";
                PostThreadMessageA(uiThread_, WM_QUIT, 0, 0);
            }
        });
        window_.ShowModal(form_);
        // After the join, everything the script wrote through its captures can be read here
        // without a lock.
        person.join();
        MSG quit;
        // Removes a WM_QUIT that was posted but not used up, for example when the window closed
        // just after the time ran out. The next test runs on the same thread, and its message loop
        // would otherwise end at once.
        PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        ASSERT_NE(wizard_, nullptr) << "the wizard did not show";
    }
    size_t Calls(const std::string& handler) const {
        return static_cast<size_t>(std::count(window_.calls.begin(), window_.calls.end(), handler));
    }

    // The fixture is built on the thread that later runs ShowModal, so this id belongs to the
    // window's thread. The driver thread needs it to post WM_QUIT and to ask for the focus.
    const DWORD uiThread_ = GetCurrentThreadId();
    // Declared before window_, which takes a reference to it. Members are destroyed in reverse
    // order, so ui_ and form_ outlive the window.
    TScriptedUserInterface ui_;
    F form_;
    TScriptedWizardWindow window_{ui_};
    // Keeps the handle's value after the window is gone; from then on it serves for comparison
    // only, as with the owner of an error box.
    HWND wizard_ = nullptr;
};

// Size and dpi are stored by the script because the window no longer exists once Show returns.
TEST_F(WizardWindow, HasEveryControlOfTheTableInItsParentAndTheFormsClientSize) {
    RECT client{};
    int dpi = 0;
    Show([&](TWizardDriver& d) {
        for (const auto& entry : WizardLayout()) {
            const HWND control = d.Control(entry.id);
            ASSERT_NE(control, nullptr) << entry.id;
            EXPECT_EQ(GetParent(control), entry.parent == idNone ? d.Window() : d.Control(entry.parent)) << entry.id;
        }
        GetClientRect(d.Window(), &client);
        HDC screen = GetDC(nullptr);
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        EXPECT_EQ(d.Text(idBtnNext), "&Next >");
        EXPECT_EQ(WindowText(d.Window()), "Vorlane Tarvo Wizard");
        d.Click(idBtnCancel);
    });
    // The client size is 493 x 351 at 96 dpi and grows with the screen's dpi. MulDiv rounds to the
    // nearest whole number: at 144 dpi 739.5 becomes 740 and 526.5 becomes 527.
    EXPECT_EQ(client.right, MulDiv(493, dpi, 96));
    EXPECT_EQ(client.bottom, MulDiv(351, dpi, 96));
    EXPECT_TRUE(form_.Cancelled);
}

// The handler changes only the model, on the window's thread; the script then looks only at the
// real controls. What it finds there has been carried over by the window.
TEST_F(WizardWindow, ModelChangesReachTheControlsAndPanelsHideTheirChildren) {
    window_.Script(&F::btnNextClick, [](F& form) {
        form.pnlIntroContainer.Visible = false;
        form.pnlWizard.Visible = true;
        form.pnlUsers.Visible = true;
        form.lblTitle.Caption = "Select Users for Installation";
        form.clbUserName.Items = {"Alice", "Bob"};
        form.clbUserName.Checked = {false, true};
        form.lbxDirectoryNames.Items = {"Games", "Tools"};
        form.lbxDirectoryNames.ItemIndex = 1;
        form.rdoAccept.Checked = true;
        form.btnBack.Enabled = true;
        form.pbrInstallation.Max = 8;
        form.pbrInstallation.Position = 3;
    });
    Show([](TWizardDriver& d) {
        // lblTitle is shown in its model, but its panel is hidden.
        EXPECT_FALSE(d.Visible(idLblTitle));
        EXPECT_TRUE(d.Visible(idLblIntroTitle));
        EXPECT_FALSE(d.Enabled(idBtnBack));
        d.Click(idBtnNext);
        // The click is handled on the other thread, so the new title is waited for. If it does not
        // come, the script ends here, as the checks below would only fail for the same reason.
        ASSERT_TRUE(d.WaitForText(idLblTitle, "Select Users for Installation"));
        EXPECT_TRUE(d.Visible(idLblTitle));
        EXPECT_TRUE(d.Visible(idClbUserName));
        EXPECT_FALSE(d.Visible(idLblIntroTitle));
        // pnlProgress was not made visible, so its label stays unseen although the panel around
        // it, pnlWizard, now shows.
        EXPECT_FALSE(d.Visible(idLblStatus));
        EXPECT_EQ(d.Items(idClbUserName), (std::vector<std::string>{"Alice", "Bob"}));
        EXPECT_EQ(d.Ticks(idClbUserName), (std::vector<bool>{false, true}));
        EXPECT_EQ(d.Items(idLbxDirectoryNames), (std::vector<std::string>{"Games", "Tools"}));
        // The list box counts from 0 like ItemIndex, so 1 is "Tools".
        EXPECT_EQ(SendMessageA(d.Control(idLbxDirectoryNames), LB_GETCURSEL, 0, 0), 1);
        EXPECT_TRUE(d.Checked(idRdoAccept));
        EXPECT_TRUE(d.Enabled(idBtnBack));
        // The bar sits in the progress panel, which is still hidden: range and position reach a
        // control whether or not it can be seen.
        EXPECT_EQ(d.ProgressMax(idPbrInstallation), 8);
        EXPECT_EQ(d.ProgressPosition(idPbrInstallation), 3);
        d.Click(idBtnCancel);
    });
}

// Preset values go from the model to the controls, then the person's input goes back. Both
// directions are checked in one run.
TEST_F(WizardWindow, WhatThePersonChangesReachesTheModelBeforeTheHandler) {
    form_.edtInstallationDirectory.Caption = "C:\\Old";  // pushed by the window: no handler call
    form_.lbxDirectoryNames.Items = {"Accessories", "Games"};
    form_.clbUserName.Items = {"Alice", "Bob"};
    form_.clbUserName.Checked = {true, false};
    form_.rdoDecline.Checked = true;
    std::string seenByHandler;
    // Copies the caption at the moment of the call. Finding the new text in the copy shows that
    // the model is updated first and the handler called second.
    window_.Script(&F::edtInstallationDirectoryChange,
                   [&](F& form) { seenByHandler = form.edtInstallationDirectory.Caption; });
    Show([](TWizardDriver& d) {
        EXPECT_EQ(d.Text(idEdtInstallationDirectory), "C:\\Old");
        d.Type(idEdtInstallationDirectory, "D:\\Apps");
        d.Type(idEdtShortcutDirectory, "Games\\Demo");
        d.Select(idLbxDirectoryNames, 1);
        d.Tick(idClbUserName, 1, true);
        d.Click(idRdoAccept);
        // Makes sure the choice has arrived before Cancel closes the form.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return d.Checked(idRdoAccept); }));
        d.Click(idBtnCancel);
    });
    EXPECT_EQ(form_.edtInstallationDirectory.Caption, "D:\\Apps");
    EXPECT_EQ(seenByHandler, "D:\\Apps");
    EXPECT_EQ(form_.edtShortcutDirectory.Caption, "Games\\Demo");
    EXPECT_EQ(form_.lbxDirectoryNames.ItemIndex, 1);
    // Only the second user was ticked by the person; the first tick was preset and must survive,
    // so {true, false} becomes {true, true}.
    EXPECT_EQ(form_.clbUserName.Checked, (std::vector<bool>{true, true}));
    EXPECT_TRUE(form_.rdoAccept.Checked);
    // The person clicked only the accept button. Its partner loses its mark on the screen, and the
    // model has to follow that as well.
    EXPECT_FALSE(form_.rdoDecline.Checked);
    // The list is exact. Pushing "C:\Old" at the start adds no change call, and the text typed
    // into the shortcut directory reaches the model without a recorded handler.
    EXPECT_EQ(window_.calls,
              (std::vector<std::string>{"FormShow", "edtInstallationDirectoryChange", "lbxDirectoryNamesClick",
                                        "clbUserNameClickCheck", "rdoAcceptClick", "btnCancelClick"}));
}

// Three attempts to cancel are made, two while Cancel is disabled and one after Next has enabled
// it. Only the last may reach btnCancelClick.
TEST_F(WizardWindow, EnterClicksNextWhileEscAndTheCloseButtonActOnlyWhenCancelIsUsable) {
    form_.btnCancel.Enabled = false;  // as on the final page
    window_.Script(&F::btnNextClick, [](F& form) { form.btnCancel.Enabled = true; });
    Show([](TWizardDriver& d) {
        const HWND edit = d.Control(idEdtShortcutDirectory);
        // Posted, not sent: dialog keys are picked out in the message loop, which a sent message
        // bypasses. Posted messages also keep their order, so Esc and the close are dealt with
        // before Enter runs the handler that enables Cancel.
        PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(d.Window(), WM_CLOSE, 0, 0);
        PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
        // The last Esc must not be posted before the handler has enabled Cancel, or it would be
        // ignored like the first.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return d.Enabled(idBtnCancel); }));
        PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"FormShow", "btnNextClick", "btnCancelClick"}));
    EXPECT_TRUE(form_.Cancelled);
}

// Tab from Next through the page shown and back to Next: the page's controls
// come before the buttons, and no control keeps the Tab key for itself.
struct TTabCase {
    // A pointer to member, because the cases are built before a form exists; the test applies it
    // to its own form_. The member must be declared as TControl itself, since a pointer to a
    // member of a derived type does not convert.
    TControl F::*page;
    std::vector<int> order;
};

// Takes the parameter through WithParamInterface because WizardWindow already is a testing::Test;
// TestWithParam would bring in a second one.
class TabOrder : public WizardWindow, public testing::WithParamInterface<TTabCase> {};

TEST_P(TabOrder, GoesThroughThePageAndThenTheButtons) {
    // Only panels are switched and PageType stays as the form starts, so the focus begins on Next
    // and not on the page's main control.
    form_.pnlIntroContainer.Visible = false;
    form_.pnlWizard.Visible = true;
    (form_.*GetParam().page).Visible = true;
    form_.pnlLicenseAgreement.Visible = true;
    // Tab skips disabled controls; without this line Back would be missing from the order.
    form_.btnBack.Enabled = true;
    std::vector<int> focused;
    const DWORD uiThread = uiThread_;
    Show([&](TWizardDriver& d) {
        // GetFocus sees only the calling thread's windows, so the focus is read through the window
        // thread's id.
        const auto focus = [&] {
            GUITHREADINFO info{sizeof info};
            GetGUIThreadInfo(uiThread, &info);
            return info.hwndFocus;
        };
        TWizardDriver::WaitUntil([&] { return focus() != nullptr; }, 2000);
        // The focus is noted before Tab is pressed, so the first entry is where the focus starts:
        // Next, then Cancel, then the page, Back and Next again. If Tab does not move the focus
        // within two seconds, the same id is noted twice and the comparison fails.
        for (size_t step = 0; step < GetParam().order.size(); ++step) {
            const HWND before = focus();
            focused.push_back(GetDlgCtrlID(before));
            PostMessageA(before, WM_KEYDOWN, VK_TAB, 0);
            TWizardDriver::WaitUntil([&] { return focus() != before; }, 2000);
        }
        d.Click(idBtnCancel);
    });
    EXPECT_EQ(focused, GetParam().order);
}

// The message page lists idRdoAccept but not idRdoDecline: Tab stops once in a group of radio
// buttons, and the arrow keys move inside it.
INSTANTIATE_TEST_SUITE_P(
    Pages, TabOrder,
    testing::Values(TTabCase{&F::pnlUsers, {idBtnNext, idBtnCancel, idClbUserName, idBtnBack, idBtnNext}},
                    TTabCase{&F::pnlMessage,
                             {idBtnNext, idBtnCancel, idRtfMessage, idRdoAccept, idBtnBack, idBtnNext}}));

// The form is hidden and shown again within one handler, while ShowModal is still running. Hiding
// must not be taken for closing.
TEST_F(WizardWindow, HidesWhileTheFormIsHiddenAndShowsAgain) {
    bool hiddenMeanwhile = true;
    window_.Script(&F::btnNextClick, [&](F& form) {
        form.Hide();
        form.ProcessMessages();
        // Looked at after ProcessMessages and before Visible is set again, the only stretch in
        // which the window should be hidden.
        hiddenMeanwhile = !IsWindowVisible(window_.Handle());
        form.Visible = true;
    });
    Show([](TWizardDriver& d) {
        d.Click(idBtnNext);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return IsWindowVisible(d.Window()) && d.Enabled(idBtnNext); }));
        d.Click(idBtnCancel);
    });
    EXPECT_TRUE(hiddenMeanwhile);
    // Showing the form again is no new start: FormShow stands in the list once.
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"FormShow", "btnNextClick", "btnCancelClick"}));
}

// Each way of cancelling while a handler runs: it completes, then the form closes.
class CancelWhileRunning : public WizardWindow, public testing::WithParamInterface<int> {};

// The handler keeps the message queue going itself, so the cancel arrives in the middle of it. It
// may set Cancelled at once, but the window has to live until the handler returns.
TEST_P(CancelWhileRunning, ClosesTheFormOnlyAfterTheHandler) {
    bool aliveAfterCancel = false;
    window_.Script(&F::btnNextClick, [&](F& form) {
        form.lblStatus.Caption = "running";
        const DWORD start = GetTickCount();
        // Gives up after five seconds, so a lost cancel fails the test and does not hang it. The
        // unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
        // 32 ms.
        while (!form.Cancelled && GetTickCount() - start < 5000) {
            form.ProcessMessages();
            Sleep(10);
        }
        // Twenty rounds of 10 ms leave about 200 ms in which a close that came too early would
        // show.
        for (int i = 0; i < 20; ++i) {  // whatever else is in the queue
            form.ProcessMessages();
            Sleep(10);
        }
        aliveAfterCancel = IsWindow(window_.Handle()) && !form.Closed;
        form.lblStatus.Caption = "done";
    });
    Show([](TWizardDriver& d) {
        d.Click(idBtnNext);
        // The cancel must fall inside the running handler, so the script first waits for the sign
        // that it has begun.
        ASSERT_TRUE(d.WaitForText(idLblStatus, "running"));
        d.Click(idBtnNext);  // ignored while the first click runs
        switch (GetParam()) {
            case 0:
                d.Click(idBtnCancel);
                break;
            case 1:
                PostMessageA(d.Control(idBtnNext), WM_KEYDOWN, VK_ESCAPE, 0);
                break;
            default:
                PostMessageA(d.Window(), WM_CLOSE, 0, 0);
                break;
        }
    });
    EXPECT_TRUE(aliveAfterCancel);
    // Set by the handler's last line, so the cancel did not break it off.
    EXPECT_EQ(form_.lblStatus.Caption, "done");
    EXPECT_TRUE(form_.Cancelled);
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"FormShow", "btnNextClick", "btnCancelClick"}));
}

// The numbers follow the order in the suite's name: 0 is the button, 1 is Esc, and 2 falls to the
// default branch, which posts WM_CLOSE.
INSTANTIATE_TEST_SUITE_P(CancelButtonEscOrClose, CancelWhileRunning, testing::Values(0, 1, 2));

// The exception must stop at the window and become a box through ui_, which records it. Buttons
// and page then have to work as before, so that the person can try again or leave.
TEST_F(WizardWindow, AnErrorInAHandlerIsShownInABoxOfTheWizardAndThePageStaysUsable) {
    form_.btnBack.Enabled = true;
    form_.btnCancel.Enabled = false;
    int clicks = 0;
    window_.Script(&F::btnNextClick, [&clicks](F&) {
        ++clicks;
        throw EInstallationError("Unable to load slotInfo");
    });
    Show([&](TWizardDriver& d) {
        d.Click(idBtnNext);
        // Cancel was disabled before the click. That it becomes usable shows that the error has
        // been dealt with, and it gives the person a way out.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return d.Enabled(idBtnCancel); }));
        EXPECT_TRUE(d.Enabled(idBtnNext));
        EXPECT_TRUE(d.Enabled(idBtnBack));
        EXPECT_TRUE(IsWindowVisible(d.Window()));
        d.Click(idBtnNext);  // tried again: the handler runs again
        // Cancelling before the second run would leave one box in place of the two expected below.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return clicks == 2; }));
        d.Click(idBtnCancel);
    });
    ASSERT_EQ(ui_.boxes.size(), 2u);
    EXPECT_EQ(ui_.boxes[0].text, "Unable to load slotInfo");
    EXPECT_EQ(ui_.boxes[0].caption, "Tarvo");
    EXPECT_EQ(ui_.boxes[0].flags, static_cast<unsigned>(MB_OK | MB_ICONERROR));
    // Owned by the wizard's window, so the box stays in front of it.
    EXPECT_EQ(ui_.boxes[0].owner, wizard_);
    EXPECT_TRUE(form_.Cancelled);
}

// ERunEnded is treated unlike other errors: no box is shown, the window goes, and the exception
// reaches the caller of ShowModal.
TEST_F(WizardWindow, AnEndedRunClosesTheWindowAndLeavesShowModal) {
    window_.Script(&F::btnNextClick, [](F&) { throw ERunEnded(TTextId::PalmDesktopMissing); });
    // Show is not used because ShowModal throws here. The exception would leave Show with its
    // thread not yet joined, and destroying such a std::thread ends the program.
    std::thread person([] {
        TWizardDriver d(GetCurrentProcessId());
        if (d.WaitForWizard(10000)) d.Click(idBtnNext);
    });
    EXPECT_THROW(window_.ShowModal(form_), ERunEnded);
    person.join();
    EXPECT_EQ(window_.Handle(), nullptr);
    EXPECT_TRUE(ui_.boxes.empty());
}

// The handler does not return to the modal loop between its steps, so the controls can only be
// painted from within ProcessMessages.
TEST_F(WizardWindow, RepaintsWhileAHandlerProcessesMessages) {
    bool labelPainted = false;
    bool barPainted = false;
    window_.Script(&F::btnNextClick, [&](F& form) {
        form.pnlIntroContainer.Visible = false;
        form.pnlWizard.Visible = true;
        form.pnlProgress.Visible = true;
        form.pbrInstallation.Max = 10;
        for (int step = 1; step <= 10; ++step) {
            form.lblStatus.Caption = "Installing file " + std::to_string(step);
            form.pbrInstallation.Position = step;
            form.ProcessMessages();
        }
        // GetDlgItem finds direct children only, so the way goes down panel by panel: window,
        // pnlWizard, pnlProgress, label.
        const HWND label =
            GetDlgItem(GetDlgItem(GetDlgItem(window_.Handle(), idPnlWizard), idPnlProgress), idLblStatus);
        const HWND bar = GetDlgItem(GetParent(label), idPbrInstallation);
        // No update rectangle means that nothing is left to paint. A hidden control has none
        // either, hence the check that it is visible. Both are read inside the handler, before the
        // modal loop could do the painting.
        labelPainted = IsWindowVisible(label) && !GetUpdateRect(label, nullptr, FALSE);
        barPainted = IsWindowVisible(bar) && !GetUpdateRect(bar, nullptr, FALSE);
    });
    Show([](TWizardDriver& d) {
        d.Click(idBtnNext);
        ASSERT_TRUE(d.WaitForText(idLblStatus, "Installing file 10"));
        d.Click(idBtnCancel);
    });
    EXPECT_TRUE(labelPainted);
    EXPECT_TRUE(barPainted);
}

// One view goes through three files in turn, so each step also shows that the text before it has
// been replaced.
TEST_F(WizardWindow, TheMessageViewShowsRichTextPlainTextOrNothing) {
    TScratchDirectory files;
    const std::string rtf = files.Write("terms.rtf", "{\\rtf1\\ansi {\\b Terms} of use}");
    // Contains a control word but does not open with {\rtf, so it has to appear letter for letter,
    // braces included.
    const std::string plain = files.Write("terms.txt", "{\\b not rich} text");
    form_.rtfMessage.FileName = rtf;
    window_.Script(&F::btnNextClick, [&](F& form) { form.rtfMessage.FileName = plain; });
    // This file is not written. The view must then become empty and not keep the plain text of the
    // step before.
    window_.Script(&F::btnBackClick, [&](F& form) { form.rtfMessage.FileName = files.path() + "missing.rtf"; });
    form_.btnBack.Enabled = true;
    Show([](TWizardDriver& d) {
        EXPECT_TRUE(d.WaitForText(idRtfMessage, "Terms of use"));
        d.Click(idBtnNext);
        EXPECT_TRUE(d.WaitForText(idRtfMessage, "{\\b not rich} text"));
        d.Click(idBtnBack);
        EXPECT_TRUE(d.WaitForText(idRtfMessage, ""));
        d.Click(idBtnCancel);
    });
}

// The control that has the keyboard focus on the window's thread.
HWND FocusOf(DWORD thread) {
    // The structure's size has to be filled in before the call. Without a focus the result is
    // null, and GetDlgCtrlID turns that into 0, which matches no expected control.
    GUITHREADINFO info{sizeof info};
    GetGUIThreadInfo(thread, &info);
    return info.hwndFocus;
}

// A multi-line text control in a dialog can answer Esc by sending WM_CLOSE to its parent. Here the
// parent is a panel, and the default handling of that message would destroy it with everything on
// the page.
TEST_F(WizardWindow, EscInTheMessageTextIsCancelAndNeverTakesThePage) {
    TScratchDirectory files;
    form_.rtfMessage.FileName = files.Write("licence.rtf", "{\\rtf1\\ansi Be kind to the reef.\\par}");
    form_.PageType = TWizardPage::wpPreInstallMessage;
    form_.pnlIntroContainer.Visible = false;
    form_.pnlWizard.Visible = true;
    form_.pnlMessage.Visible = true;
    form_.pnlLicenseAgreement.Visible = true;
    form_.btnBack.Enabled = true;
    // Both values are shared by the handler on the window's thread and the script on the driver's,
    // so they are atomic.
    std::atomic<int> cancels = 0;
    std::atomic<bool> done = false;
    // Leaves the form open until done is set, so the page can be examined after several cancels.
    window_.Script(&F::btnCancelClick, [&](F& form) {
        ++cancels;
        if (done) form.Close();
    });
    window_.Script(&F::btnBackClick, [](F& form) {
        form.PageType = TWizardPage::wpIntro;
        form.pnlWizard.Visible = false;
        form.pnlIntroContainer.Visible = true;
    });
    window_.Script(&F::btnNextClick, [](F& form) {
        form.PageType = TWizardPage::wpPreInstallMessage;
        form.pnlIntroContainer.Visible = false;
        form.pnlWizard.Visible = true;
    });
    const DWORD uiThread = uiThread_;
    Show([&](TWizardDriver& d) {
        const HWND text = d.Control(idRtfMessage);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return FocusOf(uiThread) == text; }))
            << "the focus starts in the text";
        PostMessageA(text, WM_KEYDOWN, VK_ESCAPE, 0);  // through the dialog keys
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return cancels == 1; }));
        // Sent straight to the control, past the message loop, so the text's own answer to Esc is
        // tested. The next line sends the panel the close directly.
        SendMessageA(text, WM_KEYDOWN, VK_ESCAPE, 0);  // the text's own handling
        SendMessageA(d.Control(idPnlMessage), WM_CLOSE, 0, 0);
        // At least two, not exactly two: the sent Esc and the sent close may count as one cancel
        // or as two.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return cancels >= 2; }));
        // Gives a late destruction of the page time to happen before it is looked for.
        Sleep(200);
        EXPECT_TRUE(IsWindow(text));
        EXPECT_TRUE(d.Visible(idRtfMessage));
        EXPECT_TRUE(d.Visible(idRdoAccept));
        // Goes back to the intro and returns. Only pnlWizard is switched meanwhile, so the text
        // and both radio buttons must come back with their panel.
        d.Click(idBtnBack);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return d.Visible(idLblIntroTitle); }));
        d.Click(idBtnNext);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return d.Visible(idRtfMessage); }));
        EXPECT_EQ(d.Text(idRtfMessage), "Be kind to the reef.");
        EXPECT_TRUE(d.Visible(idRdoAccept));
        EXPECT_TRUE(d.Visible(idRdoDecline));
        done = true;
        d.Click(idBtnCancel);
    });
}

// Entry 0 is the page the form starts with; four clicks on Next lead through the others.
TEST_F(WizardWindow, EveryPageStartsWithTheFocusOnItsMainControl) {
    const std::pair<TWizardPage, int> pages[] = {
        {TWizardPage::wpIntro, idBtnNext},
        {TWizardPage::wpUsers, idClbUserName},
        {TWizardPage::wpShortcutFolder, idEdtShortcutDirectory},
        {TWizardPage::wpDirectory, idBtnChangeDirectory},
        {TWizardPage::wpProgress, idBtnCancel},
    };
    form_.clbUserName.Items = {"Alice", "Bob"};
    size_t shown = 0;
    window_.Script(&F::btnNextClick, [&](F& form) {
        // Counted up before use: the first click takes entry 1, the users page, the fourth entry
        // 4, the progress page.
        const auto [page, main] = pages[++shown];
        form.PageType = page;
        form.pnlIntroContainer.Visible = false;
        form.pnlWizard.Visible = true;
        for (TControl* panel :
             {&form.pnlUsers, &form.pnlShortcutDirectorySelection, &form.pnlDirectorySelection, &form.pnlProgress})
            panel->Visible = false;
        // Runs parallel to pages. The first place is null because the handler does not use index
        // 0, and a page added to one array needs its panel in the other.
        TControl* panels[] = {nullptr, &form.pnlUsers, &form.pnlShortcutDirectorySelection, &form.pnlDirectorySelection,
                              &form.pnlProgress};
        panels[shown]->Visible = true;
    });
    std::vector<int> focused;
    const DWORD uiThread = uiThread_;
    Show([&](TWizardDriver& d) {
        for (size_t i = 0; i < std::size(pages); ++i) {
            if (i > 0) PostMessageA(d.Control(idBtnNext), BM_CLICK, 0, 0);
            // The result is not tested. If the time runs out, the control that does have the focus
            // is noted, and the comparison at the end shows which page went wrong.
            TWizardDriver::WaitUntil([&] { return GetDlgCtrlID(FocusOf(uiThread)) == pages[i].second; }, 3000);
            focused.push_back(GetDlgCtrlID(FocusOf(uiThread)));
        }
        d.Click(idBtnCancel);
    });
    std::vector<int> expected;
    for (const auto& page : pages) expected.push_back(page.second);
    EXPECT_EQ(focused, expected);
}

// A choice calls lbxDirectoryNamesClick, so the count of calls tells moving from choosing: still 0
// after the arrow, then 1 for Space, 2 for Enter and 3 for the click.
TEST_F(WizardWindow, ArrowKeysInTheStartMenuListOnlySelectAClickSpaceOrEnterChooses) {
    form_.PageType = TWizardPage::wpShortcutFolder;
    form_.pnlIntroContainer.Visible = false;
    form_.pnlWizard.Visible = true;
    form_.pnlShortcutDirectorySelection.Visible = true;
    form_.lbxDirectoryNames.Items = {"Games", "StartUp", "Tools"};
    Show([&](TWizardDriver& d) {
        const HWND list = d.Control(idLbxDirectoryNames);
        // Setting the selection by message sends no notification, so the starting point adds no
        // call.
        SendMessageA(list, LB_SETCURSEL, 0, 0);
        PostMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return SendMessageA(list, LB_GETCURSEL, 0, 0) == 1; }));
        // That nothing happens can only be seen by waiting: a wrong call gets 200 ms to arrive.
        Sleep(200);
        EXPECT_EQ(Calls("lbxDirectoryNamesClick"), 0u) << "moving is no choice";
        PostMessageA(list, WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return Calls("lbxDirectoryNamesClick") == 1; }));
        PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return Calls("lbxDirectoryNamesClick") == 2; }));
        d.Select(idLbxDirectoryNames, 2);  // a click
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return Calls("lbxDirectoryNamesClick") == 3; }));
        d.Click(idBtnCancel);
    });
    EXPECT_EQ(Calls("btnNextClick"), 0u) << "Enter on the list is no Next";
    EXPECT_EQ(form_.lbxDirectoryNames.ItemIndex, 2);
}

// A screen reader announces these names. They are asked for while the window lives, whether or not
// the control's page is showing, and compared afterwards.
TEST_F(WizardWindow, EditsListsAndTheBrowseButtonHaveAccessibleNames) {
    // The message text has no label of its own and is expected to carry the page's title as its
    // name.
    form_.lblTitle.Caption = "Licence Agreement";
    // The & marks the access key and must not be read out: "Create &Shortcuts" becomes "Create
    // Shortcuts".
    form_.lblShortcuts.Caption = "Create &Shortcuts in Start Menu\\Programs\\:";
    std::vector<std::pair<int, std::string>> names;
    Show([&](TWizardDriver& d) {
        for (int id : {idEdtInstallationDirectory, idBtnLookup, idBtnChangeDirectory, idEdtShortcutDirectory,
                       idLbxDirectoryNames, idClbUserName, idRtfMessage, idRdoAccept, idBtnNext, idCbxUseForAll})
            names.emplace_back(id, AccessibleName(d.Control(id)));
        d.Click(idBtnCancel);
    });
    EXPECT_EQ(names, (std::vector<std::pair<int, std::string>>{
                         {idEdtInstallationDirectory, "Folder:"},
                         {idBtnLookup, "Browse"},
                         {idBtnChangeDirectory, "Change..."},
                         {idEdtShortcutDirectory, "Create Shortcuts in Start Menu\\Programs\\:"},
                         {idLbxDirectoryNames, "Existing folders:"},
                         {idClbUserName, "Install for:"},
                         {idRtfMessage, "Licence Agreement"},
                         {idRdoAccept, "I accept the terms of this license agreement"},
                         {idBtnNext, "Next >"},
                         {idCbxUseForAll, "Use these settings for all remaining users"},
                     }));
}

// Any language shows on any system: the window's texts are UTF-16 from the
// model's UTF-8, never through the system's code page.
TEST_F(WizardWindow, TextsOutsideTheSystemsCodePageReachTheScreenWhole) {
    // The same title twice, as UTF-8 for the model and as UTF-16 for the comparison: the bytes E6
    // B5 B7 are the character 6D77.
    const std::string title = "\xE6\xB5\xB7\xE5\x9B\xB3 \xE3\x81\xB8\xE3\x82\x88\xE3\x81\x86\xE3\x81\x93\xE3\x81\x9D";
    const std::wstring wideTitle = L"\x6D77\x56F3 \x3078\x3088\x3046\x3053\x305D";
    form_.lblIntroTitle.Caption = title;
    form_.btnNext.Caption = "\xCE\xA9 &Next";  // Greek capital omega
    form_.clbUserName.Items = {"\xE5\xB1\xB1\xE7\x94\xB0"};
    form_.lbxDirectoryNames.Items = {"\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0"};  // Cyrillic
    std::wstring shownTitle, shownNext, userItem, folderItem;
    Show([&](TWizardDriver& d) {
        // The wide call is needed here: the ANSI one converts to the system's code page and would
        // lose these characters in the test itself.
        const auto wide = [](HWND control) {
            wchar_t text[256] = {};
            GetWindowTextW(control, text, 256);
            return std::wstring(text);
        };
        shownTitle = wide(d.Control(idLblIntroTitle));
        shownNext = wide(d.Control(idBtnNext));
        wchar_t text[64] = {};
        // Zeroed, so it asks for subitem 0, the user's name. The list writes into text directly,
        // which works because the driver runs in the same process.
        LVITEMW item{};
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(d.Control(idClbUserName), LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
        userItem = text;
        // LB_GETTEXT takes no buffer length; the five letters and their terminator fit into 64.
        // The user's name was copied out before the buffer is used again.
        SendMessageW(d.Control(idLbxDirectoryNames), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
        folderItem = text;
        // What the person types comes back to the model whole.
        SendMessageW(d.Control(idEdtShortcutDirectory), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Tools\\\x6D77"));
        d.Click(idBtnCancel);
    });
    EXPECT_EQ(shownTitle, wideTitle);
    EXPECT_EQ(shownNext, L"\x03A9 &Next");
    EXPECT_EQ(userItem, L"\x5C71\x7530");
    EXPECT_EQ(folderItem, L"\x041F\x0430\x043F\x043A\x0430");
    // The way back: the character 6D77 set in the edit arrives in the model as the three bytes E6
    // B5 B7.
    EXPECT_EQ(form_.edtShortcutDirectory.Caption, "Tools\\\xE6\xB5\xB7");
}

}  // namespace
}  // namespace tarvo::test
