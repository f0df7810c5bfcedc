// The wizard's controls as a form file lists them: kind, parent, place, caption
// and initial state. The control model and the window both read this table, so
// each caption stands here once.
#pragma once

#include <span>
#include <string>

#include "base/TextCatalogue.h"

namespace tarvo {

enum class TControlKind {
    Button,
    DefaultButton,
    Label,
    KeyLabel,  // names the control after it, with that control's access key
    BoldLabel,
    BoldKeyLabel,  // a bold heading that names the control after it, with its access key
    TitleLabel,    // the welcome page's large bold title
    Panel,
    WhitePanel,
    Picture,
    Separator,  // an etched line
    CheckListBox,
    RichText,
    Memo,  // a read-only text of several lines
    RadioButton,
    Edit,
    ListBox,
    DropDownList,
    CheckBox,
    ProgressBar,
    TreeView,
};

// Initial state flags; a control starts visible, enabled and unchecked.
enum : unsigned {
    kShown = 0,
    kHidden = 1,
    kDisabled = 2,
    kChecked = 4,
};

// Left, top, width, height in 96-DPI pixels of the parent's client area.
struct TLayoutRect {
    int left, top, width, height;
    int bottom() const { return top + height; }
};

struct TControlLayout {
    int id;
    TControlKind kind;
    int parent;  // idNone: the form itself
    TLayoutRect rect;
    TTextId text;  // the caption; CaptionEmpty for none
    unsigned state = kShown;
    unsigned long style = 0;  // window styles beyond those of the kind
    // A sibling below this control: while it is visible, this control ends
    // above it; while it is hidden, this control takes its place.
    int yieldsTo = 0;
};

constexpr int kClientWidth = 493;
constexpr int kClientHeight = 351;
constexpr int kYieldGap = 6;  // between a control and the sibling it yields to

// Every control, parents before their children, in tab order.
std::span<const TControlLayout> WizardLayout();
const TControlLayout* FindLayout(int id);

// The caption of a control in a language; a placeholder in it stays empty.
std::string LayoutCaption(const TControlLayout& entry, TLanguage language);

// Where a control stands in a language: the table's place, or a roomier one
// where the translations need more than the English text.
TLayoutRect PlaceOf(const TControlLayout& entry, TLanguage language);

// Which model type a kind's control has: checks, item lists, or neither.
bool HasCheckState(TControlKind kind);
bool HasItems(TControlKind kind);

}  // namespace tarvo
