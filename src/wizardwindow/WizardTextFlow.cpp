#include "wizardwindow/WizardTextFlow.h"

#include <algorithm>
#include <string>

#include "base/GuiHandles.h"
#include "wizard/WizardControlIds.h"
#include "wizardwindow/WizardControlWindows.h"

namespace tarvo {
namespace {

// The height a text takes in the label's font when it wraps within width, as the label draws it.
int TextHeight(HWND label, const std::wstring& text, int width) {
    if (text.empty()) return 0;
    TWindowDc dc(label);
    const TSelectedObject font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT box{0, 0, width, 0};
    DrawTextW(dc.get(), text.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    return box.bottom - box.top;
}

void Place(HWND control, const RECT& place) {
    RECT now{};
    GetWindowRect(control, &now);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&now), 2);
    if (EqualRect(&now, &place)) return;
    SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(GetParent(control), &now, TRUE);
}

struct TLabel {
    HWND hwnd;
    RECT table;  // the layout table's place, in pixels
    int needed;  // the height its text takes
    int line;    // the height of one line
};

TLabel LabelOf(std::vector<TControlWindow>& controls, int id, TLanguage language, int dpi) {
    const TControlWindow* c = FindControlWindow(controls, id);
    if (!c) return {nullptr, {}, 0, 0};
    const RECT table = ScaledRect(PlaceOf(*c->layout, language), dpi);
    const int width = table.right - table.left;
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(c->hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(c->hwnd, text.data(), static_cast<int>(text.size()))));
    return {c->hwnd, table, TextHeight(c->hwnd, text, width), TextHeight(c->hwnd, L"Ag", width)};
}

// Whether the text fits its place in the table, or takes no more lines than it was made for.
bool Fits(const TLabel& label, int lines) {
    return label.needed <= std::max<int>(label.table.bottom - label.table.top, lines * label.line);
}

void FlowWelcome(std::vector<TControlWindow>& controls, TLanguage language, int dpi) {
    const TLabel title = LabelOf(controls, idLblIntroTitle, language, dpi);
    const TLabel details = LabelOf(controls, idLblIntroDetails, language, dpi);
    if (!title.hwnd || !details.hwnd) return;
    const int gap = details.table.top - title.table.bottom;
    const int titleBottom = Fits(title, 0) ? title.table.bottom : title.table.top + title.needed;
    const int detailsTop = std::max<int>(details.table.top, titleBottom + gap);
    Place(title.hwnd, {title.table.left, title.table.top, title.table.right, titleBottom});
    Place(details.hwnd, {details.table.left, detailsTop, details.table.right, details.table.bottom});
}

void FlowHeader(std::vector<TControlWindow>& controls, TLanguage language, int dpi) {
    const TLabel title = LabelOf(controls, idLblTitle, language, dpi);
    const TLabel question = LabelOf(controls, idLblQuestion, language, dpi);
    const TControlWindow* band = FindControlWindow(controls, idPnlHeader);
    if (!title.hwnd || !question.hwnd || !band) return;
    const int titleHeight = title.table.bottom - title.table.top;
    if (Fits(title, 1) && Fits(question, 2)) {
        Place(title.hwnd, title.table);
        Place(question.hwnd, question.table);
        return;
    }
    // Both lines as one block, centred in the band where the margins allow it.
    RECT all{};
    GetClientRect(band->hwnd, &all);
    const int gap = question.table.top - title.table.bottom;
    const int titleTaken = std::max(titleHeight, title.needed);
    const int block = titleTaken + gap + question.needed;
    const int top = std::clamp<int>((all.bottom - block) / 2, MulDiv(2, dpi, 96), title.table.top);
    const int questionTop = top + titleTaken + gap;
    Place(title.hwnd, {title.table.left, top, title.table.right, top + titleTaken});
    Place(question.hwnd, {question.table.left, questionTop, question.table.right,
                          std::min<int>(all.bottom, questionTop + question.needed)});
}

}  // namespace

void FlowLongTexts(std::vector<TControlWindow>& controls, TLanguage language, int dpi) {
    FlowWelcome(controls, language, dpi);
    FlowHeader(controls, language, dpi);
}

}  // namespace tarvo
