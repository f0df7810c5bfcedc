#include "wizardwindow/WizardAccessibility.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "base/CommonControls.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/Libraries.h"
#include "wizardwindow/AccessibleProxy.h"
#include "wizard/WizardControlIds.h"
#include "wizardwindow/WizardTreeWindow.h"
#include "wizard/installationWizardForm.h"

namespace tarvo {
namespace {

constexpr UINT_PTR kNameSubclass = 0x7a4c;

// Controls whose own text does not name them, and what does: the label before
// them, or a fixed name.
struct TNamedBy {
    int control;
    int label;
    TTextId name;  // CaptionEmpty: named by the label
};
constexpr TTextId kByLabel = TTextId::CaptionEmpty;
constexpr TNamedBy kNames[] = {
    {idEdtInstallationDirectory, idLblFolder, kByLabel},
    {idBtnLookup, idNone, TTextId::SpokenBrowse},
    {idEdtShortcutDirectory, idLblShortcuts, kByLabel},
    {idLbxDirectoryNames, idLblShortcutFolders, kByLabel},
    {idClbUserName, idLblInstallFor, kByLabel},
    {idCbxCurrentUser, idLblCurrentUser, kByLabel},
    {idTvwFileGroups, idLabel1, kByLabel},
    {idRtfMessage, idLblTitle, kByLabel},
    {idPbrInstallation, idLabel2, kByLabel},
};

// oleacc is no library Windows always takes from its own directory: loaded
// from there when a screen reader first asks.
class TOleAcc {
public:
    using TCreateStd = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using TLresultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, IUnknown*);
    static TOleAcc& Get() {
        static TOleAcc library;
        return library;
    }
    TCreateStd CreateStd = nullptr;
    TLresultFromObject LresultFromObject = nullptr;

private:
    TOleAcc() : library_(LoadSystemLibrary("oleacc.dll")) {
        if (!library_) return;
        CreateStd = GetEntryPoint<TCreateStd>(library_.get(), "CreateStdAccessibleObject");
        LresultFromObject = GetEntryPoint<TLresultFromObject>(library_.get(), "LresultFromObject");
    }
    TLibraryHandle library_;
};

// A label's text as it is spoken: no access-key mark, as the system's own objects do.
std::wstring SpokenLabel(HWND label) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(label, text.data(), static_cast<int>(text.size()))));
    std::wstring spoken;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size() && text[i + 1] != L'&') continue;
        spoken += text[i];
    }
    while (!spoken.empty() && spoken.back() == L' ') spoken.pop_back();
    return spoken;
}

std::vector<HTREEITEM> TreeItems(HWND tree) {
    std::vector<HTREEITEM> items;
    const auto walk = [&](auto& self, HTREEITEM item) -> void {
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            items.push_back(item);
            self(self, TreeView_GetChild(tree, item));
        }
    };
    walk(walk, TreeView_GetRoot(tree));
    return items;
}

using TNamingData = TAccessibleNaming;

// A control named by its label or by a fixed name.
class TNamedAnswers : public TAccessibleAnswers {
public:
    explicit TNamedAnswers(const TNamingData& data) : data_(data) {}
    bool Name(std::wstring& name) const override {
        if (!data_.fixedName.empty())
            name = data_.fixedName;
        else if (data_.label)
            name = SpokenLabel(data_.label);
        else
            return false;
        return true;
    }

protected:
    const TNamingData data_;  // a copy: a screen reader may hold the object after the window
};

// The feature tree: its nodes, in tree order, with their choices in words.
class TTreeAnswers : public TNamedAnswers {
public:
    TTreeAnswers(HWND tree, const TNamingData& data) : TNamedAnswers(data), tree_(tree) {}
    bool HasChildren() const override { return true; }
    long ChildCount() const override { return static_cast<long>(TreeItems(tree_).size()); }
    long ChildRole() const override { return ROLE_SYSTEM_OUTLINEITEM; }
    std::wstring ChildName(long child) const override {
        const TTreeNode* node = data_.tree->NodeOf(ItemOf(child));
        return node ? Utf8ToWide(data_.form->SpokenNode(*node)) : std::wstring();
    }
    long ChildState(long child) const override {
        const HTREEITEM item = ItemOf(child);
        long state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        if (item == TreeView_GetSelection(tree_)) {
            state |= STATE_SYSTEM_SELECTED;
            if (GetFocus() == tree_) state |= STATE_SYSTEM_FOCUSED;
        }
        if (TreeView_GetChild(tree_, item))
            state |= (TreeView_GetItemState(tree_, item, TVIS_EXPANDED) & TVIS_EXPANDED) ? STATE_SYSTEM_EXPANDED
                                                                                         : STATE_SYSTEM_COLLAPSED;
        RECT place{};
        if (!TreeView_GetItemRect(tree_, item, &place, TRUE)) state |= STATE_SYSTEM_INVISIBLE;
        return state;
    }
    long SelectedChild() const override { return ChildOf(TreeView_GetSelection(tree_)); }

private:
    HTREEITEM ItemOf(long child) const {
        const auto items = TreeItems(tree_);
        return child > 0 && static_cast<size_t>(child) <= items.size() ? items[static_cast<size_t>(child) - 1]
                                                                       : nullptr;
    }
    long ChildOf(HTREEITEM item) const {
        const auto items = TreeItems(tree_);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) return static_cast<long>(i) + 1;
        return 0;
    }
    HWND tree_;
};

LRESULT AnswerGetObject(HWND control, WPARAM wParam, const TNamingData& data) {
    auto& oleacc = TOleAcc::Get();
    if (!oleacc.CreateStd || !oleacc.LresultFromObject)
        return CommonControls().DefSubclassProc(control, WM_GETOBJECT, wParam, OBJID_CLIENT);
    IAccessible* system = nullptr;
    if (FAILED(oleacc.CreateStd(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&system))))
        return 0;
    std::unique_ptr<TAccessibleAnswers> answers;
    if (data.tree)
        answers = std::make_unique<TTreeAnswers>(control, data);
    else
        answers = std::make_unique<TNamedAnswers>(data);
    IAccessible* proxy = CreateAccessibleProxy(system, std::move(answers));
    system->Release();
    const LRESULT result = oleacc.LresultFromObject(__uuidof(IAccessible), wParam, proxy);
    proxy->Release();
    return result;
}

LRESULT CALLBACK NamingProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
    auto* data = reinterpret_cast<TNamingData*>(ref);
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT)
        return AnswerGetObject(control, wParam, *data);
    if (message == WM_NCDESTROY) CommonControls().RemoveWindowSubclass(control, NamingProc, kNameSubclass);
    return CommonControls().DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

std::vector<std::unique_ptr<TAccessibleNaming>> AttachAccessibleNames(std::vector<TControlWindow>& controls,
                                                                      const TFeatureTreeWindow& tree,
                                                                      const TfrmInstallationWizard& form) {
    std::vector<std::unique_ptr<TAccessibleNaming>> namings;
    for (const auto& entry : kNames) {
        const TControlWindow* control = FindControlWindow(controls, entry.control);
        if (!control) continue;
        auto& data = namings.emplace_back(std::make_unique<TAccessibleNaming>());
        if (const TControlWindow* label = FindControlWindow(controls, entry.label)) data->label = label->hwnd;
        if (entry.name != kByLabel) data->fixedName = Text(form.Language(), entry.name);
        if (entry.control == idTvwFileGroups) {
            data->tree = &tree;
            data->form = &form;
        }
        CommonControls().SetWindowSubclass(control->hwnd, NamingProc, kNameSubclass,
                                           reinterpret_cast<DWORD_PTR>(data.get()));
    }
    return namings;
}

}  // namespace tarvo
