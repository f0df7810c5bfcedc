/*
 * Reads accessible names through the IAccessible object that oleacc.dll gives for a window's
 * client area. Both public functions fetch a new object on each call and ask it for names by child
 * number, with "(none)" standing for a name that is missing.
 */
#include "support/AccessibleNames.h"

#include <oleacc.h>

#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/Libraries.h"

namespace tarvo::test {
namespace {

using TAccessibleObjectFromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);

// The caller's thread joins the free apartment, so that a window of this
// process's own user-interface thread can answer through COM.
TComPtr<IAccessible> ObjectOf(HWND window) {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    static const HMODULE oleacc = LoadSystemLibrary("oleacc.dll");
    const auto fromWindow = GetEntryPoint<TAccessibleObjectFromWindow>(oleacc, "AccessibleObjectFromWindow");
    TComPtr<IAccessible> object;
    // Without the entry point the object stays empty, which the callers check before using it.
    if (fromWindow)
        fromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                   reinterpret_cast<void**>(object.receive()));
    return object;
}

// Child 0 (CHILDID_SELF) means the object itself, so one function serves the window and its
// children. The BSTR belongs to this function, which frees it after copying.
std::string NameOf(IAccessible& object, long child) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    BSTR name = nullptr;
    if (object.get_accName(id, &name) != S_OK || !name) return "(none)";
    const std::string text = FromWide(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
}

}  // namespace

std::string AccessibleName(HWND window) {
    const TComPtr<IAccessible> object = ObjectOf(window);
    return object ? NameOf(*object.get(), CHILDID_SELF) : "(none)";
}

std::vector<std::string> AccessibleChildNames(HWND window) {
    const TComPtr<IAccessible> object = ObjectOf(window);
    std::vector<std::string> names;
    long count = 0;
    // No object or no count gives an empty list.
    if (!object || object->get_accChildCount(&count) != S_OK) return names;
    for (long child = 1; child <= count; ++child) names.push_back(NameOf(*object.get(), child));
    return names;
}

}  // namespace tarvo::test
