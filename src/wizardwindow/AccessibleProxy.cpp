#include "wizardwindow/AccessibleProxy.h"

#include <utility>

namespace tarvo {
namespace {

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT AnswerText(const std::wstring& text, BSTR* answer) {
    if (!answer) return E_POINTER;
    *answer = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *answer ? S_OK : E_OUTOFMEMORY;
}

void AnswerChild(long child, VARIANT* answer) {
    VariantInit(answer);
    if (child == 0) return;
    answer->vt = VT_I4;
    answer->lVal = child;
}

class TAccessibleProxy final : public IAccessible {
public:
    TAccessibleProxy(IAccessible* inner, std::unique_ptr<TAccessibleAnswers> answers)
        : inner_(inner), answers_(std::move(answers)) {
        inner_->AddRef();
    }
    TAccessibleProxy(const TAccessibleProxy&) = delete;
    TAccessibleProxy& operator=(const TAccessibleProxy&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: the system object's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return inner_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return inner_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return inner_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
        return inner_->Invoke(id, iid, locale, flags, params, result, exception, argument);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!HasOwnChildren()) return inner_->get_accChildCount(count);
        if (!count) return E_POINTER;
        *count = answers_->ChildCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (!HasOwnChildren()) return inner_->get_accChild(child, object);
        if (!object) return E_POINTER;
        *object = nullptr;
        return IsOwnChild(child) ? S_FALSE : E_INVALIDARG;  // simple elements
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        std::wstring own;
        if (IsSelf(child) && answers_->Name(own)) return AnswerText(own, name);
        if (IsOwnChild(child)) return AnswerText(answers_->ChildName(child.lVal), name);
        return inner_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (IsOwnChild(child)) return AnswerText(answers_->ChildValue(child.lVal), value);
        return inner_->get_accValue(IsOwnChild(child) ? Self() : child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        if (IsOwnChild(child)) return NoText(text);
        return inner_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsOwnChild(child)) return inner_->get_accRole(child, role);
        if (!role) return E_POINTER;
        role->vt = VT_I4;
        role->lVal = answers_->ChildRole();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!IsOwnChild(child)) return inner_->get_accState(child, state);
        if (!state) return E_POINTER;
        state->vt = VT_I4;
        state->lVal = answers_->ChildState(child.lVal);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        if (IsOwnChild(child)) return NoText(help);
        return inner_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        if (IsOwnChild(child)) return S_FALSE;
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        if (IsOwnChild(child)) return NoText(shortcut);
        return inner_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!HasOwnChildren()) return inner_->get_accFocus(focus);
        if (!focus) return E_POINTER;
        if (GetFocus() == nullptr) return inner_->get_accFocus(focus);
        AnswerChild(answers_->SelectedChild(), focus);
        return focus->vt == VT_EMPTY ? inner_->get_accFocus(focus) : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!HasOwnChildren()) return inner_->get_accSelection(selection);
        if (!selection) return E_POINTER;
        AnswerChild(answers_->SelectedChild(), selection);
        return selection->vt == VT_EMPTY ? S_FALSE : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (IsOwnChild(child)) return NoText(action);
        return inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        if (IsOwnChild(child)) return E_NOTIMPL;
        return inner_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        if (!IsOwnChild(child)) return inner_->accLocation(left, top, width, height, child);
        RECT place{};
        if (!left || !top || !width || !height) return E_POINTER;
        if (!answers_->ChildPlace(child.lVal, place)) return S_FALSE;
        *left = place.left;
        *top = place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return inner_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        const HRESULT result = inner_->accHitTest(x, y, child);
        if (!HasOwnChildren() || result != S_OK || !child) return result;
        if (child->vt == VT_I4 && child->lVal == CHILDID_SELF) {
            if (const long hit = answers_->ChildAt({x, y})) child->lVal = hit;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (IsOwnChild(child)) return DISP_E_MEMBERNOTFOUND;
        return inner_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return inner_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return inner_->put_accValue(child, value);
    }

private:
    ~TAccessibleProxy() { inner_->Release(); }
    bool HasOwnChildren() const { return answers_->HasChildren(); }
    bool IsOwnChild(const VARIANT& child) const {
        return HasOwnChildren() && child.vt == VT_I4 && child.lVal > 0 && child.lVal <= answers_->ChildCount();
    }
    static VARIANT Self() {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return self;
    }
    static HRESULT NoText(BSTR* text) {
        if (!text) return E_POINTER;
        *text = nullptr;
        return S_FALSE;
    }

    IAccessible* inner_;
    std::unique_ptr<TAccessibleAnswers> answers_;
    LONG references_ = 1;
};

}  // namespace

IAccessible* CreateAccessibleProxy(IAccessible* inner, std::unique_ptr<TAccessibleAnswers> answers) {
    return inner ? new TAccessibleProxy(inner, std::move(answers)) : nullptr;
}

}  // namespace tarvo
