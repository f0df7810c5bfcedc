// An IAccessible that answers names (and, for a list of its own items, the
// children) itself and hands every other question to the system's object.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <functional>
#include <string>

namespace tarvo {

struct TAccessibleAnswers {
    // The control's own name.
    std::function<std::wstring()> Name;
    // Simple children of its own (the tree's nodes), numbered from 1; none
    // when ChildCount is not set.
    std::function<long()> ChildCount;
    std::function<std::wstring(long child)> ChildName;
    std::function<long(long child)> ChildState;
    std::function<std::wstring(long child)> ChildValue;
    std::function<bool(long child, RECT& screen)> ChildPlace;
    std::function<long()> SelectedChild;  // 0: none
    std::function<long(POINT screen)> ChildAt;  // 0: none
    long ChildRole = 0;
};

// A new object with one reference, or none when inner is none.
IAccessible* CreateAccessibleProxy(IAccessible* inner, TAccessibleAnswers answers);

}  // namespace tarvo
