// An IAccessible that answers names (and, for a list of its own items, the
// children) itself and hands every other question to the system's object.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <memory>
#include <string>

namespace tarvo {

class TAccessibleAnswers {
public:
    virtual ~TAccessibleAnswers() = default;
    // The control's own name; false: the system's object names it.
    virtual bool Name(std::wstring& name) const = 0;
    // Simple children of its own (the tree's nodes), numbered from 1; none when
    // it has no children of its own.
    virtual bool HasChildren() const { return false; }
    virtual long ChildCount() const { return 0; }
    virtual std::wstring ChildName(long) const { return {}; }
    virtual long ChildState(long) const { return 0; }
    virtual std::wstring ChildValue(long) const { return {}; }
    virtual bool ChildPlace(long, RECT&) const { return false; }
    virtual long SelectedChild() const { return 0; }  // 0: none
    virtual long ChildAt(POINT) const { return 0; }   // 0: none
    virtual long ChildRole() const { return 0; }
};

// A new object with one reference, or none when inner is none.
IAccessible* CreateAccessibleProxy(IAccessible* inner, std::unique_ptr<TAccessibleAnswers> answers);

}  // namespace tarvo
