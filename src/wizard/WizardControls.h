// The model of the wizard's controls: what the page logic sets, and what the
// window renders. The logic never needs a window.
#pragma once

#include <string>
#include <vector>

namespace tarvo {

struct TControl {
    int Id = 0;  // the control's id in the layout table and the window
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    int ZOrder = 0;  // raised by BringToFront; the highest is in front
};

struct TCheckControl : TControl {
    bool Checked = false;
};

struct TProgressBar : TControl {
    int Max = 100;
    int Position = 0;
    int Step = 1;
    void StepIt() { Position = Position + Step > Max ? Max : Position + Step; }
};

// A read-only rich-text view; the window loads the file.
struct TRichTextControl : TControl {
    std::string FileName;
};

struct TListControl : TControl {
    std::vector<std::string> Items;
    std::vector<bool> Checked;  // check-box lists only
    int ItemIndex = -1;
};

}  // namespace tarvo
